#pragma once

// The system headers, in the order that they need. A host may or may not have defined UNICODE and NOMINMAX, so the
// public headers name the wide functions explicitly and keep clear of the min and max macros.

#include <windows.h>

#include <commctrl.h>
