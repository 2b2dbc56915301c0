#pragma once

#include <windows.h>

#include <functional>

namespace TeskLib::Testing {

/// Runs a modal dialog of the host's own, with a procedure of its own and the system's dialog loop, as DialogBox
/// does, while the user acts as in Drive; returns the id that ended it.
///
/// The dialog holds an OK button, which is its default one, and a Cancel button; each ends it with its id (IDOK,
/// IDCANCEL), as do Enter and Escape. setUp runs when the dialog initialises, and whatever it makes there follows the
/// two buttons in the tab order.
///
///     RunHostDialog([&](HWND dialog) { list.Create(dialog); }, [&] { Press(VK_ESCAPE); });
int RunHostDialog(const std::function<void(HWND dialog)>& setUp, const std::function<void()>& user);

}  // namespace TeskLib::Testing
