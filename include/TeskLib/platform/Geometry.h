#pragma once

#include <TeskLib/platform/Win32.h>

namespace TeskLib::Platform {

/// A SIZE that starts at zero.
struct CSize : SIZE {
    constexpr CSize() : SIZE{} {}
    constexpr CSize(int width, int height) : SIZE{width, height} {}
    constexpr CSize(SIZE size) : SIZE(size) {}

    friend constexpr bool operator==(const CSize& a, const CSize& b) { return a.cx == b.cx && a.cy == b.cy; }
};

/// A POINT that starts at the origin.
struct CPoint : POINT {
    constexpr CPoint() : POINT{} {}
    constexpr CPoint(int left, int top) : POINT{left, top} {}
    constexpr CPoint(POINT point) : POINT(point) {}
    /// The signed coordinates that a mouse message packs into its parameter.
    constexpr explicit CPoint(LPARAM packed) : POINT{static_cast<short>(packed), static_cast<short>(packed >> 16)} {}

    constexpr void Offset(int dx, int dy) { *this = {x + dx, y + dy}; }

    friend constexpr bool operator==(const CPoint& a, const CPoint& b) { return a.x == b.x && a.y == b.y; }
    friend constexpr CPoint operator+(CPoint point, SIZE by) { return {point.x + by.cx, point.y + by.cy}; }
    friend constexpr CPoint operator-(CPoint point, SIZE by) { return {point.x - by.cx, point.y - by.cy}; }
    friend constexpr CSize operator-(CPoint to, POINT from) { return {to.x - from.x, to.y - from.y}; }
};

/// A RECT that starts empty. The right and bottom edges lie outside it.
struct CRect : RECT {
    constexpr CRect() : RECT{} {}
    constexpr CRect(int x1, int y1, int x2, int y2) : RECT{x1, y1, x2, y2} {}
    constexpr CRect(const RECT& rect) : RECT(rect) {}
    constexpr CRect(POINT origin, SIZE size) : RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy} {}

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool PtInRect(POINT point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    constexpr void OffsetRect(int dx, int dy) { *this = {left + dx, top + dy, right + dx, bottom + dy}; }
    constexpr void MoveToXY(int x, int y) { OffsetRect(x - left, y - top); }
    constexpr void InflateRect(int dx, int dy) { DeflateRect(-dx, -dy); }
    constexpr void DeflateRect(int dx, int dy) { DeflateRect(dx, dy, dx, dy); }
    constexpr void DeflateRect(int byLeft, int byTop, int byRight, int byBottom)
    {
        *this = {left + byLeft, top + byTop, right - byRight, bottom - byBottom};
    }

    friend constexpr bool operator==(const CRect& a, const CRect& b)
    {
        return a.TopLeft() == b.TopLeft() && a.BottomRight() == b.BottomRight();
    }
    /// The intersection; all zero when there is none.
    friend CRect operator&(const CRect& a, const CRect& b)
    {
        CRect result;
        ::IntersectRect(&result, &a, &b);
        return result;
    }
    /// The smallest rectangle that holds both.
    friend CRect operator|(const CRect& a, const CRect& b)
    {
        CRect result;
        ::UnionRect(&result, &a, &b);
        return result;
    }
};

}  // namespace TeskLib::Platform
