#pragma once

#include <TeskLib/platform/Win32.h>

namespace TeskLib {

/// The hook that translates the system's colour dialog into Arabic, mirrors it and shows Arabic-Indic digits in it.
UINT_PTR CALLBACK ColorDialogHookProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace TeskLib
