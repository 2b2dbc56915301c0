#pragma once

#include <TeskLib/platform/Win32.h>

namespace TeskLib::Platform {

/// The module that holds the library's code.
HINSTANCE AfxGetInstanceHandle();

}  // namespace TeskLib::Platform
