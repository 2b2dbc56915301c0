#include "MFC/controls/ContextMenuImplMFC.h"

#include "MFC/core/EventSubclass.h"
#include "MFC/core/OwnerDialog.h"
#include "MFC/platform/InputState.h"
#include "core/ReadingDirection.h"

#include <TeskLib/platform/Module.h>

#include <algorithm>

namespace TeskLib {

namespace {

constexpr int kMinToolTipWidth = 51;
constexpr int kMaxToolTipWidth = 32766;
constexpr int kToolTipGap = 5;

/// The system's menu loop ignores Tab, so it is given an arrow key instead.
LRESULT CALLBACK KeyboardHookProc(int code, WPARAM message, LPARAM data)
{
    if (code != HC_ACTION || message != WM_KEYDOWN || reinterpret_cast<KBDLLHOOKSTRUCT*>(data)->vkCode != VK_TAB)
        return ::CallNextHookEx(nullptr, code, message, data);

    const BYTE arrow = IsKeyDown(VK_SHIFT) ? VK_UP : VK_DOWN;
    // Without the extended flag this would be the numeric pad's arrow, for which the system lifts Shift.
    ::keybd_event(arrow, 0, KEYEVENTF_EXTENDEDKEY, 0);
    ::keybd_event(arrow, 0, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
    return 1;
}

bool InsertEntry(HMENU menu, int position, MenuItemRecord& record)
{
    constexpr int kStartsChecked = ContextMenu::kCheckable | ContextMenu::kChecked;
    MENUITEMINFOW entry{.cbSize = sizeof(MENUITEMINFOW), .fMask = MIIM_FTYPE | MIIM_ID, .fType = MFT_OWNERDRAW};
    entry.wID = record.id;
    if (record.IsSeparator()) {
        entry.fType |= MFT_SEPARATOR;
    } else {
        // The system does not draw the text, but needs it for mnemonics and screen readers.
        entry.fMask |= MIIM_STRING | MIIM_STATE | MIIM_SUBMENU;
        entry.dwTypeData = record.text.data();
        entry.fState = (record.flags & kStartsChecked) == kStartsChecked ? MFS_CHECKED : MFS_UNCHECKED;
        entry.hSubMenu = record.subLevel ? record.subLevel->Handle() : nullptr;
    }
    return ::InsertMenuItemW(menu, position, TRUE, &entry) != FALSE;
}

}  // namespace

ContextMenu::impl::impl(HWND parent)
{
    ownerWindow_.Create(parent);
    if (OwnerDialog* dialog = OwnerDialog::Around(parent)) {
        BaseImplMFC& dialogImpl = dialog->DialogImpl();
        InstallEventSubclass(ownerWindow_.GetSafeHwnd(), dialogImpl.Owner());
        skin_.InitSkinManager(&dialogImpl.GetSkinManager(), dialogImpl.GetSkinManager().GetSkinMode());
    }
}

ContextMenu::impl::~impl()
{
    CutLinks();
    // Destroying a system menu destroys its sub-menus, but those have owners of their own.
    while (!items_.empty())
        RemoveAt(Count() - 1);
}

int ContextMenu::impl::AllocateId()
{
    return (*nextId_)++;
}

bool ContextMenu::impl::Insert(int position, MenuItemRecord record)
{
    if (position < 0 || position > Count())
        position = Count();
    const auto inserted = items_.insert(items_.begin() + position, std::move(record));
    if (InsertEntry(menu_, position, *inserted))
        return true;
    items_.erase(inserted);
    return false;
}

int ContextMenu::impl::InsertItem(int position, const std::wstring& text, std::function<void(int)> onClick, int flags)
{
    if (!onClick || std::ranges::count(items_, text, &MenuItemRecord::text) > 0)
        return -1;
    const int id = AllocateId();
    const auto shared = std::make_shared<std::function<void(int)>>(std::move(onClick));
    return Insert(position, {.id = id, .text = text, .flags = flags, .onClick = shared}) ? id : -1;
}

int ContextMenu::impl::InsertSeparator(int position)
{
    const int id = AllocateId();
    return Insert(position, {.id = id}) ? id : -1;
}

std::shared_ptr<ContextMenu> ContextMenu::impl::InsertSubmenu(int position, const std::wstring& text,
                                                              const std::wstring& toolTip)
{
    auto subMenu = std::make_shared<ContextMenu>();
    if (!subMenu->Create(ownerWindow_.GetSafeHwnd()))
        return nullptr;

    const int id = HandleToLong(subMenu->impl_->Handle());
    if (!Insert(position, {.id = id, .text = text, .subMenu = subMenu, .subLevel = subMenu->impl_}))
        return nullptr;
    subMenu->impl_->parent_ = this;
    subMenu->impl_->nextId_ = nextId_;
    SetItemToolTip(id, toolTip);
    // Hosts count on every entry using up one id.
    AllocateId();
    return subMenu;
}

void ContextMenu::impl::RemoveAt(int position)
{
    // Kept until the list is whole again, because the destructor of a callback may use the menu.
    const MenuItemRecord removed = std::move(items_[position]);
    items_.erase(items_.begin() + position);
    ::RemoveMenu(menu_, position, MF_BYPOSITION);
    itemToolTips_.erase(removed.id);
    if (removed.subLevel)
        removed.subLevel->parent_ = nullptr;
}

bool ContextMenu::impl::RemoveItem(int id)
{
    impl* level = Find(id).level;
    if (level)
        level->RemoveAt(level->IndexOf(id));
    return level != nullptr;
}

int ContextMenu::impl::IndexOf(int id) const
{
    const auto found = std::ranges::find(items_, id, &MenuItemRecord::id);
    return found != items_.end() ? static_cast<int>(found - items_.begin()) : -1;
}

MenuItemRecord* ContextMenu::impl::FindHere(int id)
{
    const int index = IndexOf(id);
    return index >= 0 ? &items_[index] : nullptr;
}

ContextMenu::impl::Found ContextMenu::impl::Find(int id)
{
    if (MenuItemRecord* record = FindHere(id))
        return {this, record};
    for (const MenuItemRecord& item : items_) {
        if (const Found found = item.subLevel ? item.subLevel->Find(id) : Found(); found.record)
            return found;
    }
    return {};
}

bool ContextMenu::impl::HasState(int id, UINT bits) const
{
    const UINT state = ::GetMenuState(menu_, id, MF_BYCOMMAND);
    return state != static_cast<UINT>(-1) && (state & bits) != 0;
}

bool ContextMenu::impl::CheckItem(int id, bool check)
{
    const auto [level, record] = Find(id);
    return record && (record->flags & kCheckable) &&
           ::CheckMenuItem(level->menu_, id, MF_BYCOMMAND | (check ? MF_CHECKED : MF_UNCHECKED)) !=
               static_cast<DWORD>(-1);
}

std::list<int> ContextMenu::impl::ItemsWithFlag(int flag) const
{
    std::list<int> ids;
    for (const MenuItemRecord& item : items_) {
        if (item.subLevel)
            ids.splice(ids.end(), item.subLevel->ItemsWithFlag(flag));
        else if (item.flags & flag)
            ids.push_back(item.id);
    }
    return ids;
}

void ContextMenu::impl::SetItemToolTip(int id, const std::wstring& text)
{
    if (!text.empty())
        itemToolTips_[id] = text;
}

void ContextMenu::impl::SetToolTipMaxWidth(int width)
{
    if (width < kMinToolTipWidth || width > kMaxToolTipWidth)
        return;
    toolTipMaxWidth_ = width;
    toolTip_.SetMaxWidth(width);
}

void ContextMenu::impl::UpdateToolTip(int id, bool highlighted)
{
    toolTip_.Hide();
    if (!highlighted)
        return;
    if (parent_)
        parent_->toolTip_.Hide();

    const auto tip = itemToolTips_.find(id);
    CPoint cursor;
    CRect item;
    if (tip != itemToolTips_.end() && ::GetCursorPos(&cursor) &&
        ::GetMenuItemRect(nullptr, menu_, IndexOf(id), &item) && item.PtInRect(cursor))
        ShowToolTip(tip->second, {cursor.x, item.bottom + kToolTipGap});
}

void ContextMenu::impl::ShowToolTip(const std::wstring& text, POINT screenPoint)
{
    if (!toolTip_.GetSafeHwnd()) {
        toolTip_.Create(ownerWindow_.GetParent(), IsRightToLeft() ? WS_EX_RTLREADING : 0, 0, TTF_ABSOLUTE);
        toolTip_.SetMaxWidth(toolTipMaxWidth_);
    }
    toolTip_.SetToolText(text);
    toolTip_.ShowAt(screenPoint);
    // The menu is topmost too.
    toolTip_.SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void ContextMenu::impl::HideAllToolTips()
{
    toolTip_.Hide();
    for (const MenuItemRecord& item : items_) {
        if (item.subLevel)
            item.subLevel->HideAllToolTips();
    }
}

void ContextMenu::impl::RemoveRedundantSeparators()
{
    for (int position = 0; position < Count();) {
        if (items_[position].IsSeparator() && (position == 0 || items_[position - 1].IsSeparator()))
            RemoveAt(position);
        else
            ++position;
    }
    if (!items_.empty() && items_.back().IsSeparator())
        RemoveAt(Count() - 1);
}

void ContextMenu::impl::PassSkinDown()
{
    for (const MenuItemRecord& item : items_) {
        if (item.subLevel) {
            item.subLevel->skin_.InitSkinManager(&skin_, skin_.GetSkinMode());
            item.subLevel->PassSkinDown();
        }
    }
}

int ContextMenu::impl::Track(int x, int y)
{
    const HWND owner = ownerWindow_.GetSafeHwnd();
    if (!owner)
        return 0;

    PassSkinDown();
    background_ = CBrush(skin_.GetColor(Palette::MenuBackground));
    const MENUINFO look{
        .cbSize = sizeof(MENUINFO), .fMask = MIM_APPLYTOSUBMENUS | MIM_STYLE | MIM_BACKGROUND, .hbrBack = background_};
    ::SetMenuInfo(menu_, &look);
    RemoveRedundantSeparators();

    const bool mirrored = IsRightToLeft() || (ownerWindow_.GetExStyle() & WS_EX_LAYOUTRTL);
    UniqueHook hook(::SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardHookProc, AfxGetInstanceHandle(), 0));
    const int chosen = ::TrackPopupMenu(menu_, TPM_RETURNCMD | TPM_RIGHTBUTTON | (mirrored ? TPM_LAYOUTRTL : 0), x, y,
                                        0, owner, nullptr);
    hook.Reset();
    HideAllToolTips();

    // The menu swallowed the Alt key that closed it, so the window has not shown its mnemonics.
    if (chosen == 0 && ::GetAsyncKeyState(VK_MENU) < 0) {
        ownerWindow_.Send(WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL));
        ownerWindow_.Send(WM_CHANGEUISTATE, MAKEWPARAM(UIS_INITIALIZE, UISF_HIDEACCEL));
    }
    return chosen;
}

}  // namespace TeskLib
