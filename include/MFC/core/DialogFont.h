#pragma once

#include "MFC/Platform.h"

#include <TeskLib/platform/Gdi.h>

namespace TeskLib {

/// A new font as GetFontInfo describes it.
CFont MakeDialogFont();

}  // namespace TeskLib
