#pragma once

#include "MFC/Platform.h"

#include <TeskLib/platform/Gdi.h>

#include <string_view>

namespace TeskLib {

/// By how much a line of text is wider when drawn than when measured; 0 unless the reading direction is right to left.
/// Wine measures letters one by one, and then draws them joined.
int ShapingCorrection(CDC dc, std::wstring_view text);

/// The rectangle in which DT_CENTER puts a line of text where it should be in rect.
CRect CorrectedForCentring(const CDC& dc, std::wstring_view text, CRect rect);

}  // namespace TeskLib
