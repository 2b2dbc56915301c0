#pragma once

#include <TeskLib/platform/Win32.h>

namespace TeskLib {

namespace Platform {
}

// Only the library's own code sees the platform classes unqualified; a host may have other classes of these names.
using namespace Platform;

}  // namespace TeskLib
