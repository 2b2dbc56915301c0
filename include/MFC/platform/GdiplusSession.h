#pragma once

#include <TeskLib/platform/Win32.h>

#include <objidl.h>

#include <algorithm>

// Some versions of the GDI+ headers count on the min and max macros.
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus

#include <gdiplus.h>

namespace TeskLib::Platform {

/// Keeps GDI+ started for its lifetime. Sessions may overlap, with the host's too. A failure to start is ignored: GDI+
/// calls then fail and draw nothing.
class GdiplusSession {
public:
    GdiplusSession();
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;
    ~GdiplusSession();

private:
    ULONG_PTR token_ = 0;
    bool started_ = false;
};

/// The opaque GDI+ colour of a GDI colour.
constexpr Gdiplus::ARGB ToArgb(COLORREF color)
{
    return 0xFF000000 | (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

/// The GDI+ colour of a palette colour, which keeps 255 minus its alpha in the top byte.
constexpr Gdiplus::ARGB ToTranslucentArgb(COLORREF color)
{
    return ToArgb(color) ^ (color & 0xFF000000);
}

inline Gdiplus::Rect ToGdiplusRect(const RECT& rect)
{
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace TeskLib::Platform
