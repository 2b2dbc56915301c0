#pragma once

#include <TeskLib/platform/Win32.h>

namespace TeskLib {

/// Posted to the window of a queued slot's receiver. wParam is the ticket of the call.
inline constexpr UINT WM_SIGNAL_QUEUED_CALL = WM_APP + 1;

/// Runs the call once and frees it. A ticket that names no waiting call is ignored, and the slot's exception dropped.
void RunQueuedCall(WPARAM ticket) noexcept;

}  // namespace TeskLib
