/*
 * Paints the scroll bar itself when a skin is active and otherwise leaves the drawing to the
 * control. One geometry serves the whole pass, in which background, thumb and both arrows are
 * filled in that order into a buffered device context. The colours depend on hovered_, pressed_
 * and drag_, which are only read here, so code that changes them has to cause a repaint.
 */
#include "MFC/controls/ScrollBarMFC.h"

#include "core/Dpi.h"

#include <algorithm>
#include <array>

namespace TeskLib {

namespace {

constexpr int kArrowHalfWidth = 4;
constexpr int kArrowHalfHeight = 2;
constexpr int kHoveredArrowGlow = 60;
constexpr int kHoveredThumbGlow = 10;

COLORREF Lightened(COLORREF color, int amount)
{
    // The cap keeps a bright channel within a byte: 230 raised by 60 would be 290 and becomes 255.
    const auto channel = [amount](int value) { return std::min(value + amount, 255); };
    return RGB(channel(GetRValue(color)), channel(GetGValue(color)), channel(GetBValue(color)));
}

}  // namespace

void ScrollBarMFC::OnPaint()
{
    GetSkinManager().UpdateCustomColors();
    if (!IsSkinned()) {
        Default();
        return;
    }
    // The control marks the focus with a caret over the place where its own thumb would be.
    if (HasFocus())
        DestroyCaret();
    // Opened only after the unskinned case has returned, because it validates the update region
    // and Default would then find nothing left to draw.
    const CPaintDC target(this);
    CBufferedDC dc(target, GetClientRect());
    const ScrollBarGeometry geometry = Geometry();
    dc.FillSolidRect(GetClientRect(), Color(Palette::ScrollBarBackground));
    dc.FillSolidRect(RectOf(geometry.SpanOf(ScrollPart::Thumb)), ThumbColor());
    for (const ScrollPart arrow : {ScrollPart::FirstArrow, ScrollPart::SecondArrow})
        PaintArrow(dc, arrow, RectOf(geometry.SpanOf(arrow)));
}

void ScrollBarMFC::PaintArrow(CDC& dc, ScrollPart arrow, const CRect& rect) const
{
    const int across = Scaled(kArrowHalfWidth);
    // A negative offset points up or left. Unscaled, the first arrow of a vertical bar has its tip
    // 2 above the centre and its base corners 2 below it, 4 to either side.
    const int toTip = arrow == ScrollPart::FirstArrow ? -Scaled(kArrowHalfHeight) : Scaled(kArrowHalfHeight);
    const auto corner = [&](int along, int aside) {
        return rect.CenterPoint() + (IsVertical() ? CSize(aside, along) : CSize(along, aside));
    };
    dc.FillPolygon(std::array<POINT, 3>{corner(toTip, 0), corner(-toTip, -across), corner(-toTip, across)},
                   ArrowColor(arrow));
}

COLORREF ScrollBarMFC::ArrowColor(ScrollPart arrow) const
{
    const COLORREF normal = Color(Palette::ScrollBarArrow);
    // Hovering is tested first, so an arrow that is still pressed loses its pressed colour once
    // the pointer is off it.
    if (hovered_ != arrow)
        return normal;
    return pressed_ == arrow ? Color(Palette::ScrollBarPressedArrow) : Lightened(normal, kHoveredArrowGlow);
}

COLORREF ScrollBarMFC::ThumbColor() const
{
    if (drag_)
        return Color(Palette::ScrollBarDraggedThumb);
    const COLORREF normal = Color(Palette::ScrollBarThumb);
    return hovered_ == ScrollPart::Thumb ? Lightened(normal, kHoveredThumbGlow) : normal;
}

}  // namespace TeskLib
