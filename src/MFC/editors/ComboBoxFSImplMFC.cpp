/*
 * Fills a drop-down list with two personal folders, the computer and its drives, and keeps a
 * record for each item. The window holds the text, and as item data the id under which the record
 * is stored; lookups go from index to id to record. An item is therefore inserted in two steps,
 * first the string and then the record, and the string is taken out again when the second step
 * fails.
 */
#include "MFC/editors/ComboBoxFSImplMFC.h"

#include "MFC/editors/ComboBoxRules.h"

#include <TeskLib/platform/ComPtr.h>

#include <shellapi.h>
#include <shlobj.h>

namespace TeskLib {

namespace {

constexpr UINT kNameAndSmallIcon = SHGFI_SYSICONINDEX | SHGFI_DISPLAYNAME | SHGFI_SMALLICON;

using ShellLocation = std::unique_ptr<std::remove_pointer_t<PIDLIST_ABSOLUTE>, decltype(&CoTaskMemFree)>;

// The result owns the ID list and frees it with CoTaskMemFree; it is null when the folder cannot
// be located.
ShellLocation LocateSpecialFolder(int folder)
{
    PIDLIST_ABSOLUTE location = nullptr;
    return {SUCCEEDED(SHGetSpecialFolderLocation(nullptr, folder, &location)) ? location : nullptr, CoTaskMemFree};
}

}  // namespace

ComboBoxFS::impl::impl()
{
    GetCreateInfo().style =
        WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS;
    BaseImplMFC::SetSizePolicy({SizePolicy::Policy::Minimum, SizePolicy::Policy::Fixed});
}

bool ComboBoxFS::impl::Create(HWND parent)
{
    const WidgetCreateInfo& info = GetCreateInfo();
    return Window().Create(info.style, info.rect, parent, info.id);
}

Size ComboBoxFS::impl::IdealSize()
{
    return ComboIdealSize(*this, Window(), 0);
}

Size ComboBoxFS::impl::MinimumIdealSize()
{
    return ComboLeastSize(*this, Window());
}

void ComboBoxFS::impl::UpdateColors()
{
    Window().Invalidate();
}

void ComboBoxFS::impl::FillWithSystemFolders()
{
    if (!Handle())
        return;
    // The control reports each item it drops, and the window class removes the record in answer;
    // Clear takes whatever is left.
    Window().ResetContent();
    records.Clear();

    // The shell needs COM for names and icons.
    const ComScope com;
    for (const int folder : {CSIDL_PERSONAL, CSIDL_DESKTOPDIRECTORY}) {
        std::array<wchar_t, MAX_PATH> path{};
        if (const auto location = LocateSpecialFolder(folder);
            location && SHGetPathFromIDListW(location.get(), path.data()))
            AddPath(path.data(), 0);
    }
    AddComputer();
    AddDrives();
    // This goes to the window and not to the SetCurSel below, so filling the box emits no signal.
    Window().SetCurSel(0);
}

void ComboBoxFS::impl::AddPath(const std::wstring& path, int indent)
{
    SHFILEINFOW info{};
    SHGetFileInfoW(path.c_str(), 0, &info, sizeof info, kNameAndSmallIcon);
    // When the shell gives no name, info is still zeroed and the path itself is shown.
    AddItem({ItemType::Folder, indent, path, info.szDisplayName[0] ? info.szDisplayName : path, info.iIcon});
}

void ComboBoxFS::impl::AddComputer()
{
    const auto location = LocateSpecialFolder(CSIDL_DRIVES);
    if (!location)
        return;
    SHFILEINFOW info{};
    // The computer has no path in the file system, so its ID list is passed in place of one, which
    // SHGFI_PIDL announces. The record's path is the display name.
    SHGetFileInfoW(reinterpret_cast<LPCWSTR>(location.get()), 0, &info, sizeof info, SHGFI_PIDL | kNameAndSmallIcon);
    AddItem({ItemType::Computer, 0, info.szDisplayName, info.szDisplayName, info.iIcon});
}

void ComboBoxFS::impl::AddDrives()
{
    // Asking about A: would start a floppy drive.
    const DWORD drives = GetLogicalDrives();
    for (wchar_t letter = L'B'; letter <= L'Z'; ++letter) {
        const std::wstring root{letter, L':', L'\\'};
        // Bit 0 stands for A:, so D: is tested by a shift of 3. The indent of 1 puts the drives
        // below the computer.
        if ((drives >> (letter - L'A') & 1) && GetDriveTypeW(root.c_str()) != DRIVE_UNKNOWN)
            AddPath(root, 1);
    }
}

int ComboBoxFS::impl::AddItem(const FSData& data)
{
    const int index = Window().InsertString(CComboBox::kEnd, data.displayName);
    return index < 0 ? CB_ERR : AttachRecord(index, data);
}

int ComboBoxFS::impl::InsertItem(int index, const FSData& data)
{
    index = Window().InsertString(index, data.displayName);
    return index < 0 || AttachRecord(index, data) == CB_ERR ? CB_ERR : index;
}

// Either the item has its record afterwards or both are gone, so a failed insertion leaves nothing
// behind.
int ComboBoxFS::impl::AttachRecord(int index, const FSData& data)
{
    const int id = records.Add(data, 0);
    const int answer = Window().SetItemData(index, id);
    if (answer == CB_ERR) {
        records.Remove(id);
        Window().DeleteString(index);
    }
    return answer;
}

const ComboBoxFS::FSData* ComboBoxFS::impl::GetItemRecord(int index) const
{
    // The pointer leads into records and must not be kept across a change of the list.
    return any_cast<FSData>(records.Find(Window().GetItemData(index), 0));
}

// An index without an item clears the selection. The signal follows the real change: with item 1
// of 4 current, a call with 9 emits -1, and a second such call emits nothing.
void ComboBoxFS::impl::SetCurSel(int index)
{
    const int before = Window().GetCurSel();
    Window().SetCurSel(Window().HasItem(index) ? index : -1);
    if (const int current = Window().GetCurSel(); current != before)
        Emit(&ComboBoxFS::currentIndexChanged, current);
}

}  // namespace TeskLib
