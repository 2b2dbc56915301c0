#pragma once

#include <chrono>
#include <functional>

namespace TeskLib::Testing {

/// Lets the thread handle its messages, as a host's loop does, until none is left: input is delivered, layouts have
/// run and windows are painted.
void Settle();

/// Handles messages until the condition holds; false when it still does not after the limit.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition,
                           std::chrono::milliseconds limit = std::chrono::seconds(10));

/// Makes a blocking call, such as DoModal or TrackPopupMenu, and plays the user meanwhile. The user starts when the
/// call's message loop is first idle, and runs on this thread. Whenever the user waits (Settle, WaitFor, any input),
/// that loop goes on, so it is the real loop that handles the input.
///
///     Drive([&] { result = dialog.DoModal(); }, [&] { Type(L"name"); Press(VK_ESCAPE); });
///
/// A loop that the user leaves running fails the test and is broken off.
void Drive(const std::function<void()>& blockingCall, const std::function<void()>& user);

/// The same, where it is the user's own input that starts a modal loop.
///
///     Drive([&] { RightClick(*edit); Press(VK_DOWN); Press(VK_RETURN); });
void Drive(const std::function<void()>& user);

}  // namespace TeskLib::Testing
