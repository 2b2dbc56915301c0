#pragma once

#include <TeskLib/platform/Win32.h>

namespace TeskLib {

/// How the library asks whether high contrast and animations are on. Tests that are linked with the library's objects
/// replace it, because neither can be switched for one process.
inline decltype(&SystemParametersInfoW) querySystemSetting = &SystemParametersInfoW;

}  // namespace TeskLib
