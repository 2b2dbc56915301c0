#pragma once

#include "MFC/Platform.h"
#include "MFC/platform/GdiplusSession.h"

#include <TeskLib/platform/Gdi.h>

namespace TeskLib {

/// Lets draw paint anti-aliased shapes within area, in the coordinates of dc. GDI+ does not follow the layout of a
/// mirrored context, so it gets plain coordinates and a mirror of its own.
template <typename Draw>
void DrawSmoothly(CDC& dc, const CRect& area, Draw&& draw)
{
    const bool mirrored = dc.IsMirrored();
    const UnmirroredScope unmirrored(dc, area);
    const CRect& place = unmirrored.Place();
    Gdiplus::Graphics graphics(dc.GetSafeHdc());
    graphics.SetClip(ToGdiplusRect(place));
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.TranslateTransform(static_cast<float>(mirrored ? place.right - 1 + area.left : place.left - area.left),
                                static_cast<float>(place.top - area.top));
    if (mirrored)
        graphics.ScaleTransform(-1, 1);
    draw(graphics);
}

}  // namespace TeskLib
