/*
 * Runs a modal dialog from a template built in memory. DialogBoxIndirectParamW hands the address
 * of setUp to HostDialogProc, which makes the two buttons first and then calls it. Drive runs the
 * dialog together with the user's actions, and the id given to EndDialog comes back as the result.
 */
#include "support/HostDialog.h"

#include "support/Wait.h"

#include <cstring>
#include <vector>

namespace TeskLib::Testing {

namespace {

INT_PTR CALLBACK HostDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        CreateWindowExW(0, L"BUTTON", L"OK", kButton | BS_DEFPUSHBUTTON, 330, 240, 80, 24, dialog,
                        reinterpret_cast<HMENU>(IDOK), instance, nullptr);
        CreateWindowExW(0, L"BUTTON", L"Cancel", kButton | BS_PUSHBUTTON, 420, 240, 80, 24, dialog,
                        reinterpret_cast<HMENU>(IDCANCEL), instance, nullptr);
        (*reinterpret_cast<const std::function<void(HWND)>*>(lParam))(dialog);
        // TRUE lets the system focus the first control in the tab order, the OK button.
        return TRUE;
    }
    // The dialog loop turns Enter and Escape into these commands too, so keys and clicks end the
    // dialog here.
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

}  // namespace

int RunHostDialog(const std::function<void(HWND dialog)>& setUp, const std::function<void()>& user)
{
    // Dialog units of the system font, which leave room for a list of 300 x 200 pixels and the buttons below it.
    const DLGTEMPLATE header{WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU, 0, 0, 10, 10, 340, 180};
    // No menu, class or title follow it.
    std::vector<WORD> units(sizeof header / sizeof(WORD) + 4);
    std::memcpy(units.data(), &header, sizeof header);

    INT_PTR result = 0;
    Drive(
        [&] {
            // Passing the address of setUp is sound because the call returns only after the dialog
            // has ended.
            result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<DLGTEMPLATE*>(units.data()),
                                             nullptr, HostDialogProc, reinterpret_cast<LPARAM>(&setUp));
        },
        user);
    return static_cast<int>(result);
}

}  // namespace TeskLib::Testing
