#pragma once

#include <TeskLib/Enums.h>

#include <optional>

namespace TeskLib {

/// The properties of a .ui file that only one widget class understands. The builder hands them to
/// BaseImplMFC::ApplyUiSettings once, before the window exists, and fills only those of the widget's own class. A
/// member that keeps its default asks for no change.
struct UiSettings {
    std::optional<TextAlign> textAlign;  ///< Label and line edit.

    bool alignTop = false;  ///< Label: no vertical centring.
    bool wordWrap = false;  ///< Label.

    bool readOnly = false;   ///< Line edit.
    bool password = false;   ///< Line edit: the echo mode.
    bool frameless = false;  ///< Line edit.

    std::optional<int> minimumContentsLength;  ///< Combo box, in characters.

    bool extendedSelection = false;  ///< List box: several rows can be selected.
    bool headerVisible = true;       ///< Tree view; always applied.

    std::optional<int> currentIndex;  ///< Tab view: the tab that is shown first.

    bool vertical = false;         ///< Button box.
    unsigned standardButtons = 0;  ///< Button box: a mask of StandardButton values.
};

}  // namespace TeskLib
