#pragma once

#include <TeskLib/Enums.h>
#include <TeskLib/platform/Win32.h>

#include <string>

namespace TeskLib {

/// Has an edit control show the system's own balloon at its caret. False for null, and when the control declines.
bool ShowSystemBalloonTip(HWND edit, const std::wstring& title, const std::wstring& text, BalloonTipIconType icon);

}  // namespace TeskLib
