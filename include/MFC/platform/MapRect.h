#pragma once

#include <TeskLib/platform/Geometry.h>

namespace TeskLib::Platform {

/// Converts a rectangle from the client coordinates of one window to those of another; HWND_DESKTOP is the screen.
inline CRect MapRect(RECT rect, HWND from, HWND to)
{
    // Given two points, MapWindowPoints keeps left and right in order across a mirrored window.
    MapWindowPoints(from, to, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}  // namespace TeskLib::Platform
