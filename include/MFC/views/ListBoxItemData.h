#pragma once

#include <TeskLib/ListBox.h>

namespace TeskLib {

/// What a list box keeps for a cell. The record of column 0 is also that of the row, and only there do the last five
/// members count.
struct ListBoxItemData {
    any data;
    ListBox::EditMode editMode = ListBox::EditMode::NotSet;

    COLORREF textColor = kUnsetColor;
    ListBoxTreeItem* treeItem = nullptr;
    int textHeight = 0;  ///< Of the row's tallest wrapped text; 0 while the row is hidden or has not been measured.
    bool dataRemoved = false;
    bool checked = false;  ///< Kept for a tree row while it is hidden; the control holds it while the row is shown.
};

}  // namespace TeskLib
