#include <TeskLib/Geometry.h>

#include <TeskLib/platform/Geometry.h>

namespace TeskLib {

static_assert(sizeof(Point) == sizeof(POINT) && sizeof(Size) == sizeof(SIZE) && sizeof(Rect) == sizeof(RECT));

Point::Point(const POINT& point) : x(point.x), y(point.y) {}

Size::Size(const SIZE& size) : width(size.cx), height(size.cy) {}

Rect::Rect(const RECT& rect) : left(rect.left), top(rect.top), right(rect.right), bottom(rect.bottom) {}

Platform::CRect Rect::PlatformRect() const
{
    return {left, top, right, bottom};
}

}  // namespace TeskLib
