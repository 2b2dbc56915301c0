#include <TeskLib/FileDialog.h>

#include "MFC/dialogs/FileDialogSupport.h"
#include "core/ReadingDirection.h"

#include <TeskLib/platform/Dialog.h>
#include <TeskLib/platform/Handles.h>
#include <TeskLib/platform/Wnd.h>

namespace TeskLib {

namespace {

/// Mirrors a window at its first message of creation, when it has no children yet, and then lets go of it.
LRESULT CALLBACK MirrorOnCreation(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                  DWORD_PTR) noexcept
{
    if (message == WM_NCCREATE) {
        constexpr DWORD kMirrored = WS_EX_LAYOUTRTL | WS_EX_RTLREADING | WS_EX_RIGHT;
        ::SetWindowLongPtrW(window, GWL_EXSTYLE, ::GetWindowLongPtrW(window, GWL_EXSTYLE) | kMirrored);
        ::RemoveWindowSubclass(window, MirrorOnCreation, id);
    }
    return ::DefSubclassProc(window, message, wParam, lParam);
}

/// Mirrors every standard dialog that the thread makes: the file dialog, and the boxes that it opens.
LRESULT CALLBACK DialogMirrorHookProc(int code, WPARAM wParam, LPARAM lParam) noexcept
{
    // Wine overwrites a style that is set in the hook itself.
    const auto window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_CREATEWND && HasWindowClass(window, L"#32770"))
        ::SetWindowSubclass(window, MirrorOnCreation, 0, 0);
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

UniqueHook MirrorDialogsWhenRightToLeft()
{
    if (!IsRightToLeft())
        return {};
    return UniqueHook(::SetWindowsHookExW(WH_CBT, DialogMirrorHookProc, nullptr, ::GetCurrentThreadId()));
}

CFileDialog::Kind SaveUnlessTold(FileDialogType type)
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
    CFileDialog dialog(SaveUnlessTold(type));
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
