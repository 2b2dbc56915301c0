#pragma once

#include <TeskLib/platform/Win32.h>

#include <string>

namespace TeskLib::Platform {

/// The text on the clipboard; empty when there is none, or when another program holds the clipboard open.
std::wstring ReadClipboardText(HWND window);

}  // namespace TeskLib::Platform
