#pragma once

#include <TeskLib/Export.h>
#include <TeskLib/StandardButton.h>
#include <TeskLib/platform/Win32.h>

#include <string>

namespace TeskLib {

namespace Platform {
class CWnd;
}

/// The icon of a message box.
enum class MessageBoxTypes { Information = 0, Warning = 1, Error = 2, Question = 3 };

/// The buttons of a message box, as the sum of their StandardButton values. Any other value shows OK alone.
enum class MessageBoxButtonTypes {
    OK = 0x400,
    OKCancel = 0x400400,
    YesNo = 0x14000,
    YesNoCancel = 0x414000,
    AbortRetryIgnore = 0x1C0000,
    RetryCancel = 0x480000,
};

/// The button that ended a message box; None when the box could not be shown.
enum class MessageBoxReturnVal { None = 0, Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

/// What MessageBoxExW shows.
struct MessageBoxConfig {
    Platform::CWnd* owner = nullptr;
    std::wstring text;
    std::wstring caption;
    MessageBoxTypes type = MessageBoxTypes::Information;
    MessageBoxButtonTypes buttons = MessageBoxButtonTypes::OK;
    /// The first button is the default when the box lacks this one.
    StandardButton defaultButton = StandardButton::OK;
    std::wstring verificationText;  ///< The label of the check box; empty for none.
    bool verificationChecked = false;
};

/// Shows the system's message box, mirrored when the reading direction is right to left. The first button is the
/// default when the box lacks defaultButton. Write the W: without UNICODE, windows.h makes the plain name MessageBoxA.
TESKLIB_API MessageBoxReturnVal MessageBoxW(HWND owner, const std::wstring& text, const std::wstring& caption,
                                            MessageBoxTypes type = MessageBoxTypes::Information,
                                            MessageBoxButtonTypes buttons = MessageBoxButtonTypes::OK,
                                            StandardButton defaultButton = StandardButton::OK);

/// Shows a task dialog, which Escape always ends with Cancel. verificationChecked receives the last state of the check
/// box, or false when the dialog could not be shown; without it the system disables the check box.
TESKLIB_API MessageBoxReturnVal MessageBoxExW(MessageBoxConfig config, bool* verificationChecked = nullptr);

}  // namespace TeskLib
