/*
 * Wraps the shell's dialogs for opening files, saving files and picking folders. The constructor
 * creates the dialog for one kind, the setters configure it, and DoModal shows it and turns the
 * chosen shell items into paths. An empty result means that the user cancelled or that no path
 * could be had.
 */
#include "MFC/platform/FileDialog.h"

#include <TeskLib/platform/Handles.h>
#include <TeskLib/platform/Module.h>

namespace TeskLib::Platform {

namespace {

void AppendPath(IShellItem& item, std::vector<std::wstring>& paths)
{
    UniqueTaskMemory<PWSTR> path;
    // An item without a file system path is left out, so there may be fewer paths than chosen
    // items.
    if (SUCCEEDED(item.GetDisplayName(SIGDN_FILESYSPATH, path.Put())) && path)
        paths.emplace_back(path.Get());
}

void AppendPaths(IShellItemArray& items, std::vector<std::wstring>& paths)
{
    DWORD count = 0;
    items.GetCount(&count);
    for (DWORD index = 0; index < count; ++index) {
        if (CComPtr<IShellItem> item; SUCCEEDED(items.GetItemAt(index, item.Put())))
            AppendPath(*item, paths);
    }
}

}  // namespace

CFileDialog::CFileDialog(Kind kind)
{
    const ActivationScope commonControls;
    // Picking a folder is the open dialog with one more option.
    if (SUCCEEDED(dialog_.CoCreateInstance(kind == Kind::Save ? CLSID_FileSaveDialog : CLSID_FileOpenDialog)))
        ModifyOptions(0, FOS_FORCEFILESYSTEM | (kind == Kind::Folder ? DWORD{FOS_PICKFOLDERS} : 0));
}

void CFileDialog::ModifyOptions(FILEOPENDIALOGOPTIONS remove, FILEOPENDIALOGOPTIONS add)
{
    FILEOPENDIALOGOPTIONS options = 0;
    dialog_->GetOptions(&options);
    // Starting from the current options keeps the defaults of the shell. A bit named in both
    // arguments ends up set.
    dialog_->SetOptions((options & ~remove) | add);
}

void CFileDialog::SetFolder(const std::wstring& path)
{
    // The shell would take an empty path for the desktop.
    if (path.empty())
        return;
    CComPtr<IShellItem> folder;
    // A path that the shell cannot resolve leaves the folder of the dialog as it was.
    if (SUCCEEDED(::SHCreateItemFromParsingName(path.c_str(), nullptr, IID_PPV_ARGS(folder.Put()))))
        dialog_->SetFolder(folder);
}

void CFileDialog::SetFileTypes(std::span<const FileType> types)
{
    std::vector<COMDLG_FILTERSPEC> specs;
    // The specs only point into the strings of types, which must outlive the call below.
    for (const FileType& type : types)
        specs.push_back({type.description.c_str(), type.patterns.c_str()});
    dialog_->SetFileTypes(static_cast<UINT>(specs.size()), specs.data());
}

std::vector<std::wstring> CFileDialog::DoModal(HWND owner)
{
    const ActivationScope commonControls;
    std::vector<std::wstring> paths;
    // A control as the owner would leave the rest of its window enabled.
    if (FAILED(dialog_->Show(::GetAncestor(owner, GA_ROOT))))
        return paths;

    FILEOPENDIALOGOPTIONS options = 0;
    dialog_->GetOptions(&options);
    // Only the open dialog has GetResults for several items. A save dialog lacks that interface
    // and, like a single selection, takes the other branch.
    if (const auto open = dialog_.As<IFileOpenDialog>(); open && (options & FOS_ALLOWMULTISELECT)) {
        if (CComPtr<IShellItemArray> items; SUCCEEDED(open->GetResults(items.Put())))
            AppendPaths(*items, paths);
    } else if (CComPtr<IShellItem> item; SUCCEEDED(dialog_->GetResult(item.Put()))) {
        AppendPath(*item, paths);
    }
    return paths;
}

}  // namespace TeskLib::Platform
