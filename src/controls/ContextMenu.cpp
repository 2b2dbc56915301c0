#include <TeskLib/ContextMenu.h>

#include "MFC/controls/ContextMenuImplMFC.h"
#include "MFC/core/BaseImplMFC.h"
#include "MFC/core/ImageFile.h"

#include <TeskLib/TeskLibUtils.h>

namespace TeskLib {

namespace {

constexpr int kAtEnd = -1;

/// Brings back the cursor that the menu loop, or a callback, has replaced.
class CursorGuard {
public:
    CursorGuard() = default;
    CursorGuard(const CursorGuard&) = delete;
    CursorGuard& operator=(const CursorGuard&) = delete;
    ~CursorGuard() { ::SetCursor(cursor_); }

private:
    HCURSOR cursor_ = ::GetCursor();
};

/// Null when there is no such item.
std::shared_ptr<std::function<void(int)>> CallbackOf(const std::shared_ptr<ContextMenu::impl>& menu, int id)
{
    const MenuItemRecord* record = menu ? menu->Find(id).record : nullptr;
    return record ? record->onClick : nullptr;
}

}  // namespace

ContextMenu::ContextMenu() = default;

ContextMenu::~ContextMenu() = default;

bool ContextMenu::Create(HWND parent)
{
    if (!parent)
        return false;
    impl_ = std::make_shared<impl>(parent);
    return impl_->Handle() != nullptr;
}

void ContextMenu::Show(int x, int y)
{
    if (!impl_)
        return;

    // The host may destroy this object while the menu is open, and again in the callback.
    const CursorGuard cursor;
    const std::weak_ptr<impl> menu = impl_;
    const int id = menu.lock()->Track(x, y);
    if (const auto callback = CallbackOf(menu.lock(), id))
        (*callback)(id);
    if (const auto survivor = menu.lock())
        survivor->CheckItem(id, !survivor->HasState(id, MF_CHECKED));
}

void ContextMenu::Show(bool show)
{
    if (CPoint cursor; show && ::GetCursorPos(&cursor))
        Show(cursor.x, cursor.y);
}

int ContextMenu::AddItem(const std::wstring& text, const std::function<void(int)>& callback, int flags)
{
    return InsertItem(kAtEnd, text, callback, flags);
}

int ContextMenu::AddItem(const std::wstring& text, const std::function<void()>& callback, int flags)
{
    return InsertItem(kAtEnd, text, callback, flags);
}

int ContextMenu::InsertItem(int position, const std::wstring& text, const std::function<void(int)>& callback, int flags)
{
    return impl_ ? impl_->InsertItem(position, text, callback, flags) : -1;
}

int ContextMenu::InsertItem(int position, const std::wstring& text, const std::function<void()>& callback, int flags)
{
    const auto withoutId = [callback](int) { callback(); };
    return impl_ && callback ? impl_->InsertItem(position, text, withoutId, flags) : -1;
}

int ContextMenu::AddSeparator()
{
    return InsertSeparator(kAtEnd);
}

int ContextMenu::InsertSeparator(int position)
{
    return impl_ ? impl_->InsertSeparator(position) : -1;
}

std::shared_ptr<ContextMenu> ContextMenu::AddSubmenu(const std::wstring& text, const std::wstring& toolTip)
{
    return InsertSubmenu(kAtEnd, text, toolTip);
}

std::shared_ptr<ContextMenu> ContextMenu::InsertSubmenu(int position, const std::wstring& text,
                                                        const std::wstring& toolTip)
{
    return impl_ ? impl_->InsertSubmenu(position, text, toolTip) : nullptr;
}

bool ContextMenu::RemoveItem(int id)
{
    return impl_ && impl_->RemoveItem(id);
}

bool ContextMenu::EnableItem(int id, bool enable)
{
    const UINT state = enable ? MF_ENABLED : MF_GRAYED | MF_DISABLED;
    return impl_ && ::EnableMenuItem(impl_->Handle(), id, MF_BYCOMMAND | state) != -1;
}

bool ContextMenu::CheckItem(int id, bool check)
{
    return impl_ && impl_->CheckItem(id, check);
}

bool ContextMenu::IsCheckedItem(int id)
{
    return impl_ && impl_->HasState(id, MF_CHECKED);
}

int ContextMenu::GetItemFlags(int id)
{
    const MenuItemRecord* record = impl_ ? impl_->Find(id).record : nullptr;
    return record ? record->flags : 0;
}

bool ContextMenu::IsEnabledItem(int id)
{
    const MenuItemRecord* record = impl_ ? impl_->FindHere(id) : nullptr;
    return record && !record->text.empty() && !impl_->HasState(id, MF_GRAYED | MF_DISABLED);
}

int ContextMenu::Count()
{
    return impl_ ? impl_->Count() : -1;
}

int ContextMenu::GetMenuItemIndex(int id)
{
    return impl_ ? impl_->IndexOf(id) : -1;
}

int ContextMenu::GetMenuItemID(int position)
{
    return impl_ ? static_cast<int>(::GetMenuItemID(impl_->Handle(), position)) : -1;
}

std::list<int> ContextMenu::ItemsDisabledIfReadOnly()
{
    return impl_ ? impl_->ItemsWithFlag(kDisabledIfReadOnly) : std::list<int>();
}

std::list<int> ContextMenu::ItemsDisabledIfEmptyClipBoard()
{
    return impl_ ? impl_->ItemsWithFlag(kDisabledIfEmptyClipboard) : std::list<int>();
}

std::list<int> ContextMenu::ItemsCheckable()
{
    return impl_ ? impl_->ItemsWithFlag(kCheckable) : std::list<int>();
}

std::list<int> ContextMenu::ItemsChecked()
{
    std::list<int> ids = ItemsCheckable();
    ids.remove_if([this](int id) { return !IsCheckedItem(id); });
    return ids;
}

void ContextMenu::AddPictureToItem(int id, const unsigned char* data, int size, ImageTypes type, int iconSize,
                                   BitmapType, bool checked)
{
    MenuItemRecord* record = impl_ && data ? impl_->FindHere(id) : nullptr;
    if (!record)
        return;
    MenuPicture& picture = checked ? record->checkedPicture : record->picture;
    if (picture.icon)
        return;

    if (const CBitmap bitmap(TeskLibUtils::GetBitmap(data, size, type, iconSize)); bitmap) {
        const BITMAP format = GetBitmapInfo(bitmap);
        picture = {UniqueIcon(TeskLibUtils::HBitmatToHIcon(bitmap)), CSize(format.bmWidth, format.bmHeight)};
    }
}

void ContextMenu::AddPictureToItem(int id, const std::wstring& path, bool checked, int iconSize, BitmapType depth)
{
    if (const auto file = ImageFile::Read(path))
        AddPictureToItem(id, file->Data(), file->Size(), file->type, iconSize, depth, checked);
}

void ContextMenu::SetItemToolTip(int id, const std::wstring& text)
{
    if (impl_)
        impl_->SetItemToolTip(id, text);
}

void ContextMenu::SetToolTipMaxWidth(int width)
{
    if (impl_)
        impl_->SetToolTipMaxWidth(width);
}

SkinManager& ContextMenu::GetSkinManager()
{
    if (!impl_)
        ThrowControlNotValid();
    return impl_->GetSkinManager();
}

ContextMenu::impl* ContextMenu::GetImpl()
{
    return impl_.get();
}

}  // namespace TeskLib
