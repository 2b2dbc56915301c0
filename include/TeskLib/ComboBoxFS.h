#pragma once

#include <TeskLib/BaseGUIObject.h>

namespace TeskLib {

/// A drop-down list of places to search in, each with its system icon; "QComboBoxFS" in a .ui file.
///
/// The list is empty until the host fills it, which needs the window.
class TESKLIB_API ComboBoxFS : public BaseGUIObject {
public:
    class impl;

    enum class ItemType {
        Folder = 0,  ///< A folder or a drive.
        WithoutIcon = 1,
        RecentFolder = 2,
        Computer = 3,
    };

    struct FSData {
        ItemType type = ItemType::Folder;
        int indent = 0;     ///< In levels of 20 logical pixels.
        std::wstring path;  ///< For the computer, its display name.
        std::wstring displayName;
        int iconIndex = 0;  ///< In the system's list of small icons.
    };

    Signal<int> currentIndexChanged;   ///< By the user or by SetCurSel; -1 for no item.
    Signal<std::wstring> textChanged;  ///< Never emitted: the box has no text of its own.

    ComboBoxFS();
    ~ComboBoxFS() override;

    /// Replaces the items by the documents folder, the desktop, the computer and, under that, every drive but A:. The
    /// first becomes current, without a signal.
    virtual void InitComboBoxFS();

    /// Both append an item and return -1 on failure; any other result is not the item's index. name is not used. The
    /// first form takes icon 0 and keeps the low 8 bits of indent.
    int AddSearchFolderItem(const std::wstring& name, ItemType type, int indent, std::wstring path,
                            std::wstring displayName);
    int AddSearchFolderItem(const std::wstring& name, const FSData& data);
    /// Returns the new item's index, or -1. An index of -1 appends; name is not used.
    int InsertSearchFolderItem(int index, const std::wstring& name, const FSData& data);

    /// The number of items.
    int Count();
    /// Both return false, and leave data alone, when there is no such item.
    bool GetCurSearchFolderItem(FSData& data);
    bool GetSearchFolderItem(FSData& data, int index);
    /// An index that names no item removes the selection.
    void SetCurSel(int index);

    /// Paints the box again in the colours of its palette.
    void UpdateCustomColors();
    /// Changes nothing: the list takes the width of its items whenever it opens.
    void AutoUpdateComboboxViewWidth();
};

}  // namespace TeskLib
