/*
 * Shows message boxes in two ways: MessageBoxW uses the plain system box, and MessageBoxExW a task
 * dialog that can carry a check box. Both look up their buttons in kButtonSets, which holds the
 * flags for either kind, and both turn the id of the pressed button into the return value through
 * ToReturnValue. A button type that the table lacks gives a box with OK alone.
 */
#include <TeskLib/MessageBox.h>

#include "MFC/Platform.h"
#include "core/ReadingDirection.h"

#include <TeskLib/platform/Module.h>
#include <TeskLib/platform/Wnd.h>

#include <algorithm>
#include <array>
#include <optional>

namespace TeskLib {

namespace {

// One row for each combination of buttons. Only the second and third button are named, because the
// first is the default whenever neither of them is asked for.
struct ButtonSet {
    MessageBoxButtonTypes type;
    UINT messageBoxFlag;
    TASKDIALOG_COMMON_BUTTON_FLAGS commonButtons;
    StandardButton second;
    // Empty for a set of two buttons, and an empty value equals no button in the comparisons
    // below.
    std::optional<StandardButton> third;
};

constexpr ButtonSet kButtonSets[] = {
    {MessageBoxButtonTypes::OKCancel, MB_OKCANCEL, TDCBF_OK_BUTTON | TDCBF_CANCEL_BUTTON, StandardButton::Cancel},
    {MessageBoxButtonTypes::YesNo, MB_YESNO, TDCBF_YES_BUTTON | TDCBF_NO_BUTTON, StandardButton::No},
    {MessageBoxButtonTypes::YesNoCancel, MB_YESNOCANCEL, TDCBF_YES_BUTTON | TDCBF_NO_BUTTON | TDCBF_CANCEL_BUTTON,
     StandardButton::No, StandardButton::Cancel},
    {MessageBoxButtonTypes::AbortRetryIgnore, MB_ABORTRETRYIGNORE, 0, StandardButton::Retry, StandardButton::Ignore},
    {MessageBoxButtonTypes::RetryCancel, MB_RETRYCANCEL, TDCBF_RETRY_BUTTON | TDCBF_CANCEL_BUTTON,
     StandardButton::Cancel},
};

// A task dialog has no common buttons for Abort and Ignore.
constexpr std::array<TASKDIALOG_BUTTON, 3> kAbortRetryIgnore = {
    {{IDABORT, L"Abort"}, {IDRETRY, L"Retry"}, {IDIGNORE, L"Ignore"}}};

constexpr UINT kTaskDialogWidth = 100;  // dialog units

/// Null for a box with OK alone.
const ButtonSet* FindButtonSet(MessageBoxButtonTypes type)
{
    const auto found = std::ranges::find(kButtonSets, type, &ButtonSet::type);
    return found != std::end(kButtonSets) ? found : nullptr;
}

// Relies on the enum having the numbers of the system's ids, from IDOK (1) to IDNO (7). Anything
// else, such as the 0 of a box that failed to show, becomes None.
MessageBoxReturnVal ToReturnValue(int id)
{
    return id >= IDOK && id <= IDNO ? static_cast<MessageBoxReturnVal>(id) : MessageBoxReturnVal::None;
}

UINT IconFlag(MessageBoxTypes type)
{
    switch (type) {
    case MessageBoxTypes::Information:
        return MB_ICONINFORMATION;
    case MessageBoxTypes::Warning:
        return MB_ICONWARNING;
    case MessageBoxTypes::Error:
        return MB_ICONERROR;
    case MessageBoxTypes::Question:
        return MB_ICONQUESTION;
    }
    return 0;
}

// YesNo with No as default gives MB_YESNO | MB_DEFBUTTON2. A default button that isn't in the set
// falls back to the first.
UINT ButtonFlags(MessageBoxButtonTypes buttons, StandardButton defaultButton)
{
    const ButtonSet* set = FindButtonSet(buttons);
    if (!set)
        return MB_OK;
    if (defaultButton == set->second)
        return set->messageBoxFlag | MB_DEFBUTTON2;
    return set->messageBoxFlag | (defaultButton == set->third ? MB_DEFBUTTON3 : MB_DEFBUTTON1);
}

PCWSTR TaskDialogIcon(MessageBoxTypes type)
{
    switch (type) {
    case MessageBoxTypes::Warning:
        return TD_WARNING_ICON;
    case MessageBoxTypes::Error:
        return TD_ERROR_ICON;
    case MessageBoxTypes::Question:
        // The task dialog's own icons include no question mark, so this one is the system's stock
        // icon.
        return IDI_QUESTION;
    default:
        return TD_INFORMATION_ICON;
    }
}

/// For a button that stands second or third in a box.
int TaskDialogButtonId(StandardButton button)
{
    switch (button) {
    case StandardButton::No:
        return IDNO;
    case StandardButton::Retry:
        return IDRETRY;
    case StandardButton::Ignore:
        return IDIGNORE;
    default:
        return IDCANCEL;
    }
}

// Fills only the button fields. With nDefaultButton left at zero, the dialog takes its first
// button as default.
void SetButtons(TASKDIALOGCONFIG& dialog, MessageBoxButtonTypes buttons, StandardButton defaultButton)
{
    const ButtonSet* set = FindButtonSet(buttons);
    if (!set) {
        dialog.dwCommonButtons = TDCBF_OK_BUTTON;
        return;
    }
    dialog.dwCommonButtons = set->commonButtons;
    if (buttons == MessageBoxButtonTypes::AbortRetryIgnore) {
        // The dialog keeps only a pointer, which stays valid because the array is a constant at
        // namespace scope. Its ids are the usual ones, so ToReturnValue needs no special case.
        dialog.pButtons = kAbortRetryIgnore.data();
        dialog.cButtons = static_cast<UINT>(kAbortRetryIgnore.size());
    }
    if (defaultButton == set->second || defaultButton == set->third)
        dialog.nDefaultButton = TaskDialogButtonId(defaultButton);
}

/// Wine ignores Escape in a task dialog that has no Cancel button. On Windows the dialog has ended by itself.
LRESULT CALLBACK EndOnEscape(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) noexcept
{
    if (message == WM_NCDESTROY)
        ::RemoveWindowSubclass(window, EndOnEscape, id);
    // The dialog handles the message first, and its result is kept, since EndDialog comes on top
    // of the normal handling.
    const LRESULT result = ::DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_COMMAND && wParam == IDCANCEL)
        ::EndDialog(window, IDCANCEL);
    return result;
}

HRESULT CALLBACK OnTaskDialogEvent(HWND window, UINT event, WPARAM, LPARAM, LONG_PTR) noexcept
{
    // The first event at which the finished window can be subclassed, before the user can press a
    // key in it.
    if (event == TDN_CREATED)
        ::SetWindowSubclass(window, EndOnEscape, 0, 0);
    return S_OK;
}

}  // namespace

MessageBoxReturnVal MessageBoxW(HWND owner, const std::wstring& text, const std::wstring& caption, MessageBoxTypes type,
                                MessageBoxButtonTypes buttons, StandardButton defaultButton)
{
    UINT flags = IconFlag(type) | ButtonFlags(buttons, defaultButton);
    if (IsRightToLeft())
        flags |= MB_RIGHT | MB_RTLREADING;
    // Must be alive while the box is shown, so it is declared before the call and lasts to the end
    // of the function.
    const ActivationScope commonControls;
    return ToReturnValue(::MessageBoxW(owner, text.c_str(), caption.c_str(), flags));
}

MessageBoxReturnVal MessageBoxExW(MessageBoxConfig config, bool* verificationChecked)
{
    const ActivationScope commonControls;
    // Sets the structure's size and zeroes all other fields, so whatever isn't assigned below
    // keeps the system's default.
    TASKDIALOGCONFIG dialog{sizeof(dialog)};
    dialog.hwndParent = config.owner ? config.owner->GetSafeHwnd() : nullptr;
    // Cancellation lets Escape and the close button end a box without a Cancel button. The caller
    // then gets the value for IDCANCEL, even from a YesNo box.
    dialog.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_SIZE_TO_CONTENT;
    if (IsRightToLeft())
        dialog.dwFlags |= TDF_RTL_LAYOUT;
    if (config.verificationChecked)
        dialog.dwFlags |= TDF_VERIFICATION_FLAG_CHECKED;
    // These fields point into the strings of config, which is the function's own copy and so
    // outlives the dialog.
    dialog.pszWindowTitle = config.caption.c_str();
    dialog.pszMainIcon = TaskDialogIcon(config.type);
    dialog.pszContent = config.text.c_str();
    // Null leaves the check box out altogether.
    dialog.pszVerificationText = config.verificationText.empty() ? nullptr : config.verificationText.c_str();
    dialog.cxWidth = kTaskDialogWidth;
    dialog.pfCallback = OnTaskDialogEvent;
    SetButtons(dialog, config.buttons, config.defaultButton);

    int button = 0;
    BOOL checked = FALSE;
    const bool shown =
        SUCCEEDED(TaskDialogIndirect(&dialog, &button, nullptr, verificationChecked ? &checked : nullptr));
    // Written on failure too, so the caller's variable never keeps an old value: a dialog that
    // didn't show counts as unchecked.
    if (verificationChecked)
        *verificationChecked = shown && checked;
    return shown ? ToReturnValue(button) : MessageBoxReturnVal::None;
}

}  // namespace TeskLib
