/*
 * Scales sizes and combines rectangles. Scaled sides are rounded and kept within int, and an empty
 * intersection or a union of two empty rectangles comes out as a plain Rect().
 */
#include <TeskLib/Geometry.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace TeskLib {

namespace {

// Rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3. The clamp precedes the cast
// because converting a double outside int is undefined: a side of 5 divided by 0.0 is infinite and
// gives INT_MAX. NaN, as from 0 / 0.0, gives 0.
int RoundToInt(double value)
{
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(std::round(value), INT_MIN, INT_MAX));
}

}  // namespace

Size operator*(const Size& size, double factor)
{
    return {RoundToInt(size.width * factor), RoundToInt(size.height * factor)};
}

Size operator/(const Size& size, double divisor)
{
    return {RoundToInt(size.width / divisor), RoundToInt(size.height / divisor)};
}

Rect Rect::Intersected(const Rect& other) const
{
    // Rectangles that lie apart give crossed edges: 0 to 10 and 20 to 30 yield left 20 and right
    // 10.
    const Rect common(Point(std::max(left, other.left), std::max(top, other.top)),
                      Point(std::min(right, other.right), std::min(bottom, other.bottom)));
    return common.IsEmpty() ? Rect() : common;
}

Rect Rect::Union(const Rect& first, const Rect& second)
{
    // An empty rectangle is left out, since its position would otherwise stretch the result.
    if (first.IsEmpty())
        return second.IsEmpty() ? Rect() : second;
    if (second.IsEmpty())
        return first;
    return {Point(std::min(first.left, second.left), std::min(first.top, second.top)),
            Point(std::max(first.right, second.right), std::max(first.bottom, second.bottom))};
}

// Swaps crossed edges on each axis by itself: left 10 and right 2 become 2 and 10.
Rect Rect::Normalize(const Rect& rect)
{
    const auto [left, right] = std::minmax(rect.left, rect.right);
    const auto [top, bottom] = std::minmax(rect.top, rect.bottom);
    return {Point(left, top), Point(right, bottom)};
}

}  // namespace TeskLib
