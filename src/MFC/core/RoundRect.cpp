#include "MFC/core/RoundRect.h"

#include "MFC/Platform.h"

#include <TeskLib/platform/Gdi.h>

#include <algorithm>
#include <climits>

namespace TeskLib {

namespace {

/// A rounded rectangle by its outermost pixels and the diameters that fit into it.
struct Outline {
    Outline(const Gdiplus::Rect& rect, int topLeftWish, int topRightWish, int bottomRightWish, int bottomLeftWish)
        : left(rect.X),
          top(rect.Y),
          right(rect.GetRight() - 1),
          bottom(rect.GetBottom() - 1),
          topLeft(Fit(topLeftWish)),
          topRight(Fit(topRightWish)),
          bottomRight(Fit(bottomRightWish)),
          bottomLeft(Fit(bottomLeftWish))
    {
    }

    int Fit(int diameter) const { return std::max(0, std::min({diameter, right - left, bottom - top})); }

    int left, top, right, bottom;
    int topLeft, topRight, bottomRight, bottomLeft;
};

/// Goes round clockwise. An edge gets a line when needsLine says so of the diameters at its start and its end and of
/// its full length; the path joins whatever is left apart.
template <typename NeedsLine>
void AddOutline(Gdiplus::GraphicsPath& path, const Outline& outline, NeedsLine needsLine)
{
    const auto [left, top, right, bottom, topLeft, topRight, bottomRight, bottomLeft] = outline;
    const auto addCorner = [&path](int x, int y, int diameter, float startAngle) {
        if (diameter > 0)
            path.AddArc(x, y, diameter, diameter, startAngle, 90);
    };

    if (needsLine(topLeft, topRight, right - left))
        path.AddLine(left + topLeft / 2, top, right - topRight / 2, top);
    addCorner(right - topRight, top, topRight, 270);
    if (needsLine(topRight, bottomRight, bottom - top))
        path.AddLine(right, top + topRight / 2, right, bottom - bottomRight / 2);
    addCorner(right - bottomRight, bottom - bottomRight, bottomRight, 0);
    if (needsLine(bottomRight, bottomLeft, right - left))
        path.AddLine(right - bottomRight / 2, bottom, left + bottomLeft / 2, bottom);
    addCorner(left, bottom - bottomLeft, bottomLeft, 90);
    if (needsLine(bottomLeft, topLeft, bottom - top))
        path.AddLine(left, bottom - bottomLeft / 2, left, top + topLeft / 2);
    addCorner(left, top, topLeft, 180);
    path.CloseFigure();
}

int Diameter(int radius)
{
    return 2 * std::clamp(radius, 0, INT_MAX / 2);
}

void Stroke(Gdiplus::Graphics& graphics, const Gdiplus::GraphicsPath& path, Gdiplus::ARGB color, float width = 1)
{
    const Gdiplus::Pen pen(color, width);
    graphics.DrawPath(&pen, &path);
}

void FrameWithGdi(HDC dc, const Gdiplus::Rect& rect, Gdiplus::Color color)
{
    CDC(dc).FrameRect(CRect(rect.X, rect.Y, rect.GetRight(), rect.GetBottom()), CBrush(color.ToCOLORREF()));
}

/// Draws in anti-aliased pixels for a scope.
class PixelDrawing {
public:
    explicit PixelDrawing(Gdiplus::Graphics& graphics) : graphics_(graphics), previousUnit_(graphics.GetPageUnit())
    {
        graphics.SetPageUnit(Gdiplus::UnitPixel);
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    }
    PixelDrawing(const PixelDrawing&) = delete;
    PixelDrawing& operator=(const PixelDrawing&) = delete;
    ~PixelDrawing() { graphics_.SetPageUnit(previousUnit_); }

private:
    Gdiplus::Graphics& graphics_;
    Gdiplus::Unit previousUnit_;
};

}  // namespace

void AddRoundRectPath(Gdiplus::GraphicsPath& path, Gdiplus::Rect rect, int topLeftDiameter, int topRightDiameter,
                      int bottomRightDiameter, int bottomLeftDiameter)
{
    AddOutline(path, {rect, topLeftDiameter, topRightDiameter, bottomRightDiameter, bottomLeftDiameter},
               [](int start, int, int) { return start == 0; });
}

void AddDashedRoundRectPath(Gdiplus::GraphicsPath& path, Gdiplus::Rect rect, int topLeftDiameter, int topRightDiameter,
                            int bottomRightDiameter, int bottomLeftDiameter)
{
    AddOutline(path, {rect, topLeftDiameter, topRightDiameter, bottomRightDiameter, bottomLeftDiameter},
               [](int start, int end, int length) { return start / 2 + end / 2 < length; });
}

void DrawRoundRect(Gdiplus::Graphics& graphics, Gdiplus::Rect rect, Gdiplus::ARGB color, int topLeftRadius,
                   int topRightRadius, int bottomRightRadius, int bottomLeftRadius, bool dashed, float penWidth)
{
    const PixelDrawing drawing(graphics);
    Gdiplus::GraphicsPath path;
    const auto addPath = dashed ? AddDashedRoundRectPath : AddRoundRectPath;
    addPath(path, rect, Diameter(topLeftRadius), Diameter(topRightRadius), Diameter(bottomRightRadius),
            Diameter(bottomLeftRadius));
    Gdiplus::Pen pen(color, penWidth);
    if (dashed)
        pen.SetDashStyle(Gdiplus::DashStyleDot);
    graphics.DrawPath(&pen, &path);
}

void FillRoundRect(Gdiplus::Graphics& graphics, const Gdiplus::Brush& brush, Gdiplus::Rect rect, Gdiplus::ARGB penColor,
                   int topLeftRadius, int topRightRadius, int bottomRightRadius, int bottomLeftRadius)
{
    const PixelDrawing drawing(graphics);
    Gdiplus::GraphicsPath path;
    AddRoundRectPath(path, rect, Diameter(topLeftRadius), Diameter(topRightRadius), Diameter(bottomRightRadius),
                     Diameter(bottomLeftRadius));
    graphics.FillPath(&brush, &path);
    Stroke(graphics, path, penColor);
}

void DrawRoundRectBorder(Gdiplus::Rect& rect, Gdiplus::ARGB edgeColor, Gdiplus::ARGB innerColor, int radius, HDC dc)
{
    // Most frames are square and opaque, and GDI is many times faster at those.
    if (radius == 0 && Gdiplus::Color(edgeColor & innerColor).GetAlpha() == UCHAR_MAX) {
        FrameWithGdi(dc, rect, edgeColor);
        rect.Inflate(-1, -1);
        FrameWithGdi(dc, rect, innerColor);
        return;
    }

    const int diameter = Diameter(radius);
    Gdiplus::GraphicsPath outer;
    AddRoundRectPath(outer, rect, diameter, diameter, diameter, diameter);
    rect.Inflate(-1, -1);
    Gdiplus::GraphicsPath inner;
    AddRoundRectPath(inner, rect, diameter, diameter, diameter, diameter);

    Gdiplus::Graphics graphics(dc);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    // The wide stroke covers the pixels that the rounded corners leave free.
    if (radius != 0)
        Stroke(graphics, outer, innerColor, 3);
    Stroke(graphics, outer, edgeColor);
    Stroke(graphics, inner, innerColor);
}

}  // namespace TeskLib
