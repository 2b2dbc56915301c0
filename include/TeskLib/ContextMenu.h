#pragma once

#include <TeskLib/Enums.h>
#include <TeskLib/Export.h>
#include <TeskLib/platform/Win32.h>

#include <functional>
#include <list>
#include <memory>
#include <string>

namespace TeskLib {

class SkinManager;

/// A pop-up menu in the skin of its dialog. It is no widget: attach it with BaseGUIObject::InsertContextMenu, or call
/// Show. Items are named by ids, which count up from 3000 through a menu and all its sub-menus. Before Create the
/// operations do nothing and answer -1, false or empty.
class TESKLIB_API ContextMenu {
public:
    class impl;

    /// The flags of an item. An Edit applies the first two to its own menu.
    enum : int {
        kDisabledIfReadOnly = 0x1,
        kDisabledIfEmptyClipboard = 0x2,
        kCheckable = 0x4,  ///< Choosing the item toggles its check mark, after its callback has run.
        kChecked = 0x8,    ///< With kCheckable: it starts checked.
    };

    ContextMenu();
    ContextMenu(const ContextMenu&) = delete;
    ContextMenu& operator=(const ContextMenu&) = delete;
    virtual ~ContextMenu();

    /// Makes an empty menu for a window, in place of any earlier one. False, and no change, for a null window.
    virtual bool Create(HWND parent);

    /// Opens the menu at a point of the screen and returns when it has closed and the chosen item's callback has run.
    /// The callback may destroy the menu; its exception reaches the caller, and where the library shows the menu (a
    /// right click on its widget, a button's arrow, an edit's menu) it is written to the log. Separators at either end
    /// or after another are removed for good. Does nothing once the menu's window is gone.
    virtual void Show(int x, int y);
    /// With true, opens the menu at the cursor.
    virtual void Show(bool show);

    /// Return the item's id, which the first kind of callback is given; -1 for an empty callback and for a text that
    /// this level has already. A position outside the menu appends.
    virtual int AddItem(const std::wstring& text, const std::function<void(int)>& callback, int flags = 0);
    virtual int AddItem(const std::wstring& text, const std::function<void()>& callback, int flags = 0);
    virtual int InsertItem(int position, const std::wstring& text, const std::function<void(int)>& callback,
                           int flags = 0);
    virtual int InsertItem(int position, const std::wstring& text, const std::function<void()>& callback,
                           int flags = 0);
    virtual int AddSeparator();
    virtual int InsertSeparator(int position);

    /// Return the new sub-menu, ready to be filled, which this menu also keeps; null on failure.
    std::shared_ptr<ContextMenu> AddSubmenu(const std::wstring& text, const std::wstring& toolTip = {});
    std::shared_ptr<ContextMenu> InsertSubmenu(int position, const std::wstring& text,
                                               const std::wstring& toolTip = {});

    /// These also find the items of sub-menus. They answer false, or 0, for an unknown id.
    virtual bool RemoveItem(int id);
    virtual bool EnableItem(int id, bool enable);
    /// False also for an item that is not checkable.
    virtual bool CheckItem(int id, bool check);
    virtual bool IsCheckedItem(int id);
    int GetItemFlags(int id);

    /// These know this level only. A separator is not enabled.
    virtual bool IsEnabledItem(int id);
    virtual int Count();
    /// The item's position, or -1.
    virtual int GetMenuItemIndex(int id);
    /// The id at a position; -1 for a sub-menu and outside the menu.
    virtual int GetMenuItemID(int position);

    /// The ids of the items with a flag, or with a check mark, in menu order and through all sub-menus.
    std::list<int> ItemsDisabledIfReadOnly();
    std::list<int> ItemsDisabledIfEmptyClipBoard();
    std::list<int> ItemsCheckable();
    std::list<int> ItemsChecked();

    /// Gives an item of this level the picture for its checked or its unchecked state, unless it has that already.
    /// iconSize chooses among the images of an icon file; depth is not used. What cannot be decoded is ignored.
    virtual void AddPictureToItem(int id, const unsigned char* data, int size, ImageTypes type, int iconSize,
                                  BitmapType depth, bool checked);
    virtual void AddPictureToItem(int id, const std::wstring& path, bool checked, int iconSize, BitmapType depth);

    /// The tip that shows while the cursor is on an item of this level. An empty text is ignored.
    void SetItemToolTip(int id, const std::wstring& text);
    /// The width in pixels at which tips wrap. Ignored unless it is from 51 to 32766.
    void SetToolTipMaxWidth(int width);

    /// The menu's colours; a sub-menu takes its parent's when that opens. Throws OrlaneUIException before Create.
    SkinManager& GetSkinManager();

    /// For the library's own use; null before Create.
    impl* GetImpl();

private:
    std::shared_ptr<impl> impl_;
};

}  // namespace TeskLib
