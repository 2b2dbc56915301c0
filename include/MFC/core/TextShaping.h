#pragma once

#include "MFC/Platform.h"

#include <TeskLib/platform/Gdi.h>

#include <string_view>

namespace TeskLib {

/// By how much a line of text is wider when drawn than when measured; 0 unless the reading direction is right to left.
/// Wine measures letters one by one, and then draws them joined.
int ShapingCorrection(CDC dc, std::wstring_view text);

/// Where the ink of a line of text that DrawTextW draws from x = 0 in dc's font and mirroring ends, from its start. A
/// font can draw some letters a pixel wider than it measures them, and mirrored a Latin line lies further on.
int InkEnd(const CDC& dc, std::wstring_view text, UINT format);

/// The rectangle in which DT_CENTER puts a line of text where it should be in rect.
CRect CorrectedForCentring(const CDC& dc, std::wstring_view text, CRect rect);

}  // namespace TeskLib
