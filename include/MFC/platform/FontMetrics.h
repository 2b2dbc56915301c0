#pragma once

#include <TeskLib/platform/Gdi.h>

namespace TeskLib::Platform {

constexpr int kPointsPerInch = 72;

/// A font's height in pixels as whole points, rounded.
inline int PixelsToPoints(int height)
{
    return MulDiv(height, kPointsPerInch, CClientDC().GetDeviceCaps(LOGPIXELSY));
}

/// The size of one line of text on a window, or on the screen for null.
inline CSize TextExtentIn(const CWnd* window, HFONT font, std::wstring_view text)
{
    const CClientDC dc(window);
    const SelectObjectGuard selected(dc, font);
    return dc.GetTextExtent(text);
}

}  // namespace TeskLib::Platform
