#include <TeskLib/FileDialog.h>

#include "MFC/dialogs/FileDialogSupport.h"
#include "core/ReadingDirection.h"

#include <TeskLib/platform/Handles.h>
#include <TeskLib/platform/Wnd.h>

namespace TeskLib {

namespace {

/// Mirrors every standard dialog that the thread makes: the file dialog, and the boxes that it opens.
LRESULT CALLBACK DialogMirrorHookProc(int code, WPARAM wParam, LPARAM lParam) noexcept
{
    const auto window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_CREATEWND && ::GetClassWord(window, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG)) {
        ::SetWindowLongPtrW(window, GWL_EXSTYLE,
                            ::GetWindowLongPtrW(window, GWL_EXSTYLE) | WS_EX_LAYOUTRTL | WS_EX_RTLREADING |
                                WS_EX_RIGHT);
        ::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

UniqueHook MirrorDialogsWhenRightToLeft()
{
    if (!IsRightToLeft())
        return {};
    return UniqueHook(::SetWindowsHookExW(WH_CBT, DialogMirrorHookProc, nullptr, ::GetCurrentThreadId()));
}

CFileDialog::Kind KindOf(FileDialogType type)
{
    if (type == FileDialogType::Open)
        return CFileDialog::Kind::Open;
    return type == FileDialogType::Folder ? CFileDialog::Kind::Folder : CFileDialog::Kind::Save;
}

void PrepareForFiles(CFileDialog& dialog, const std::wstring& filter, bool severalFiles)
{
    dialog.ModifyOptions(FOS_FILEMUSTEXIST | FOS_PATHMUSTEXIST | FOS_NOREADONLYRETURN,
                         FOS_OVERWRITEPROMPT | (severalFiles ? DWORD{FOS_ALLOWMULTISELECT} : 0));
    if (const FileTypes types = ReadFilter(filter); !types.empty()) {
        dialog.SetFileTypes(types);
        // Any default extension, even an empty one, makes the dialog add that of the selected type to a bare name.
        dialog->SetDefaultExtension(L"");
    }
}

}  // namespace

zqkit::base_path<wchar_t> FileDialog(CWnd* parent, FileDialogType type, std::wstring initialDir, std::wstring fileName,
                                     std::wstring filter)
{
    return FileDialogEx(parent, type, std::move(initialDir), std::move(fileName), std::move(filter)).front();
}

std::vector<zqkit::base_path<wchar_t>> FileDialogEx(CWnd* parent, FileDialogType type, std::wstring initialDir,
                                                    std::wstring fileName, std::wstring filter, FileDialogFlags flags)
{
    const ComScope com;
    const UniqueHook mirror = MirrorDialogsWhenRightToLeft();
    CFileDialog dialog(KindOf(type));
    if (!dialog.Get())
        return ToDialogResult({});

    if (type == FileDialogType::Folder) {
        dialog.SetFolder(fileName);
    } else {
        // A save dialog refuses all of its options when one of them asks for several files.
        PrepareForFiles(dialog, filter, type == FileDialogType::Open && AllowsSeveralFiles(flags));
    }
    dialog.SetFolder(initialDir);
    if (!fileName.empty())
        dialog->SetFileName(fileName.c_str());
    return ToDialogResult(dialog.DoModal(parent ? parent->GetSafeHwnd() : ::GetActiveWindow()));
}

}  // namespace TeskLib
