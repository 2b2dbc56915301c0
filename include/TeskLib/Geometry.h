#pragma once

#include <TeskLib/Export.h>

#include <cstdint>

// The system's POINT, SIZE and RECT, declared so that this header needs no Windows header.
struct tagPOINT;
struct tagSIZE;
struct tagRECT;

namespace TeskLib {

namespace Platform {
struct CRect;
}

/// A position in pixels, laid out like the system's POINT.
struct Point {
    int x = 0;
    int y = 0;

    constexpr Point() = default;
    constexpr Point(int x, int y) : x(x), y(y) {}
    /// From a POINT or a CPoint.
    TESKLIB_API Point(const tagPOINT& point);

    friend constexpr bool operator==(const Point&, const Point&) = default;
};

/// An extent in pixels, laid out like the system's SIZE.
struct Size {
    int width = 0;
    int height = 0;

    constexpr Size() = default;
    constexpr Size(int width, int height) : width(width), height(height) {}
    /// From a SIZE or a CSize.
    TESKLIB_API Size(const tagSIZE& size);

    constexpr int Width() const { return width; }
    constexpr int Height() const { return height; }
    constexpr void SetWidth(int value) { width = value; }
    constexpr void SetHeight(int value) { height = value; }

    /// The larger of the two widths with the larger of the two heights.
    constexpr Size GetInflated(const Size& other) const
    {
        return {width > other.width ? width : other.width, height > other.height ? height : other.height};
    }

    /// The smaller of the two widths with the smaller of the two heights.
    constexpr Size GetDeflated(const Size& other) const
    {
        return {width < other.width ? width : other.width, height < other.height ? height : other.height};
    }

    constexpr Size& operator+=(const Size& other)
    {
        width += other.width;
        height += other.height;
        return *this;
    }

    friend constexpr bool operator==(const Size&, const Size&) = default;
};

/// Scale both components, rounding halves away from zero. A result beyond the range of int stops at its limit.
TESKLIB_API Size operator*(const Size& size, double factor);
TESKLIB_API Size operator/(const Size& size, double divisor);

/// A rectangle in pixels, laid out like the system's RECT. The right and bottom edges lie just outside it.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr Rect() = default;
    /// Note that the last two arguments are extents, not edges.
    constexpr Rect(int x, int y, int width, int height) : left(x), top(y), right(x + width), bottom(y + height) {}
    constexpr Rect(const Point& topLeft, const Point& bottomRight)
        : left(topLeft.x), top(topLeft.y), right(bottomRight.x), bottom(bottomRight.y)
    {
    }
    /// From a RECT or a CRect.
    TESKLIB_API Rect(const tagRECT& rect);

    constexpr int Left() const { return left; }
    constexpr int Top() const { return top; }
    constexpr int Right() const { return right; }
    constexpr int Bottom() const { return bottom; }
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr Size GetSize() const { return {Width(), Height()}; }
    constexpr Point CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }

    /// Each setter moves one edge and leaves the other three where they are.
    constexpr void SetLeft(int value) { left = value; }
    constexpr void SetTop(int value) { top = value; }
    constexpr void SetRight(int value) { right = value; }
    constexpr void SetBottom(int value) { bottom = value; }
    constexpr void SetWidth(int width) { right = left + width; }
    constexpr void SetHeight(int height) { bottom = top + height; }

    /// Adds an amount to each edge.
    constexpr void Adjust(int dLeft, int dTop, int dRight, int dBottom)
    {
        left += dLeft;
        top += dTop;
        right += dRight;
        bottom += dBottom;
    }

    /// Moves the edges outwards.
    constexpr void Inflate(int dx, int dy) { Inflate(dx, dy, dx, dy); }
    constexpr void Inflate(int dLeft, int dTop, int dRight, int dBottom) { Adjust(-dLeft, -dTop, dRight, dBottom); }

    /// A copy with its edges moved outwards.
    constexpr Rect MarginsAdded(int dLeft, int dTop, int dRight, int dBottom) const
    {
        return {Point(left - dLeft, top - dTop), Point(right + dRight, bottom + dBottom)};
    }

    /// A moved copy; this rectangle stays where it is.
    constexpr Rect OffsetRect(int dx, int dy) const { return MarginsAdded(-dx, -dy, dx, dy); }

    /// Whether the rectangle covers no pixel.
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    /// Whether all four edges are 0.
    constexpr bool IsNull() const { return *this == Rect(); }
    constexpr void SetNull() { *this = Rect(); }

    constexpr bool Contains(const Point& point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    /// The pixels that both cover; a null rectangle when there are none.
    TESKLIB_API Rect Intersected(const Rect& other) const;
    bool Intersects(const Rect& other) const { return !Intersected(other).IsEmpty(); }

    /// The smallest rectangle that holds both. An empty one is ignored; two empty ones give a null rectangle.
    TESKLIB_API static Rect Union(const Rect& first, const Rect& second);
    Rect Union(const Rect& other) const { return Union(*this, other); }
    Rect operator|(const Rect& other) const { return Union(*this, other); }

    /// A copy whose edges are exchanged where needed to make width and height non-negative.
    TESKLIB_API static Rect Normalize(const Rect& rect);
    Rect Normalize() const { return Normalize(*this); }

    /// The same edges as the platform's rectangle.
    TESKLIB_API Platform::CRect PlatformRect() const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// A typographic length, at 12 points to the pica. Either part may carry the sign.
struct PicaPoint {
    std::int64_t picas = 0;
    double points = 0.0;

    friend constexpr bool operator==(const PicaPoint&, const PicaPoint&) = default;
};

}  // namespace TeskLib
