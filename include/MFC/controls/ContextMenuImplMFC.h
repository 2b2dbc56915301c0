#pragma once

#include "MFC/Platform.h"
#include "MFC/controls/ConextMenuMFC.h"
#include "MFC/controls/TrackingToolTip.h"

#include <TeskLib/ContextMenu.h>
#include <TeskLib/SkinManager.h>
#include <TeskLib/platform/Gdi.h>

#include <unordered_map>
#include <vector>

namespace TeskLib {

struct MenuPicture {
    UniqueIcon icon;
    CSize size;
};

/// One entry of a menu: an item, which has a callback, a sub-menu, or a separator.
struct MenuItemRecord {
    int id = -1;  ///< For a sub-menu, its handle.
    std::wstring text;
    int flags = 0;
    std::shared_ptr<std::function<void(int)>> onClick;  ///< Shared with a call that may remove the item.
    std::shared_ptr<ContextMenu> subMenu;
    /// What subMenu held when it was inserted. It stays, with its handle, even if the host creates subMenu anew.
    std::shared_ptr<ContextMenu::impl> subLevel;
    MenuPicture picture;
    MenuPicture checkedPicture;

    bool IsSeparator() const { return !onClick && !subLevel; }
};

/// One level of a menu. Its records and the entries of its system menu always match, position by position.
class ContextMenu::impl : public Linkable {
public:
    /// An entry and the level that holds it; both null when there is none.
    struct Found {
        impl* level = nullptr;
        MenuItemRecord* record = nullptr;
    };

    explicit impl(HWND parent);
    ~impl();

    HMENU Handle() const { return menu_; }
    SkinManager& GetSkinManager() { return skin_; }
    int Count() const { return static_cast<int>(items_.size()); }

    int InsertItem(int position, const std::wstring& text, std::function<void(int)> onClick, int flags);
    int InsertSeparator(int position);
    std::shared_ptr<ContextMenu> InsertSubmenu(int position, const std::wstring& text, const std::wstring& toolTip);
    bool RemoveItem(int id);

    /// In this level only; -1 or null when absent.
    int IndexOf(int id) const;
    MenuItemRecord* FindHere(int id);
    /// In this level, then depth first in the sub-menus.
    Found Find(int id);

    /// Whether the system knows the entry, and its state has any of these MF_ bits.
    bool HasState(int id, UINT bits) const;
    bool CheckItem(int id, bool check);
    std::list<int> ItemsWithFlag(int flag) const;

    void SetItemToolTip(int id, const std::wstring& text);
    void SetToolTipMaxWidth(int width);
    /// Shows the tip of a highlighted item while the cursor is on it, and hides those that it replaces.
    void UpdateToolTip(int id, bool highlighted);

    /// Runs the open menu; returns the chosen id, or 0.
    int Track(int x, int y);

private:
    int AllocateId();
    bool Insert(int position, MenuItemRecord record);
    void RemoveAt(int position);
    void RemoveRedundantSeparators();
    void PassSkinDown();
    void ShowToolTip(const std::wstring& text, POINT screenPoint);
    void HideAllToolTips();

    static constexpr int kFirstId = 3000;

    UniqueMenu menu_{::CreatePopupMenu()};
    std::vector<MenuItemRecord> items_;
    WeakLink<impl> parent_;
    std::shared_ptr<int> nextId_ = std::make_shared<int>(kFirstId);  ///< One for all levels.
    SkinManager skin_;
    CBrush background_;
    std::unordered_map<int, std::wstring> itemToolTips_;
    int toolTipMaxWidth_ = -1;
    TrackingToolTip toolTip_;
    ConextMenuMFC ownerWindow_{*this};
};

}  // namespace TeskLib
