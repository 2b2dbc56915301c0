#pragma once

#include "MFC/core/WidgetWindow.h"
#include "MFC/platform/ScrollBar.h"
#include "controls/ScrollBarGeometry.h"

#include <TeskLib/ScrollBar.h>

#include <optional>

namespace TeskLib {

/// In the light and high-contrast skins the control paints itself and handles the mouse; in the others this class
/// does. Either way the control holds the range, page and position, so they survive a change of skin, and the bar
/// reports to its parent, which sees each notification after the bar has answered it with OnScroll.
class ScrollBarMFC : public WidgetWindow<CScrollBar, ScrollBar::impl> {
public:
    using WidgetWindow::WidgetWindow;

    void SetLineSize(int size) { lineSize_ = size; }
    bool IsDragging() const { return drag_.has_value(); }

    /// Moves the thumb as the scroll code says, and emits valueChanged.
    void OnScroll(UINT code, int position);

    /// The whole position of which a thumb notification carries the low 16 bits.
    int ThumbPosition(int notified) const;

protected:
    LRESULT FilterMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnReflectedScroll(bool vertical, UINT code, int position) override;
    HBRUSH CtlColor(CDC& dc, UINT kind) override;
    void OnPaint() override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnLButtonUp(UINT keys, CPoint point) override;
    void OnLButtonDblClk(UINT keys, CPoint point) override;
    void OnTimer(UINT_PTR id) override;

private:
    struct Drag {
        int grabbedAt;  ///< In pixels along the bar.
        int startPosition;
        int position;
    };

    bool IsSkinned() const;
    ScrollValues Values() const;
    ScrollBarGeometry Geometry() const;
    int Along(CPoint point) const { return IsVertical() ? point.y : point.x; }
    CRect RectOf(ScrollBarGeometry::Span span) const;
    LRESULT StoreScrollInfo(SCROLLINFO info, bool redraw);
    void NotifyParent(UINT code, int position = 0);

    void Press(CPoint point);
    void DragTo(CPoint point);
    void Release();
    void SetHovered(ScrollPart part);
    void StopRepeating();
    bool CanRepeat() const;

    // ScrollBarPainting.cpp
    void PaintArrow(CDC& dc, ScrollPart arrow, const CRect& rect) const;
    COLORREF ArrowColor(ScrollPart arrow) const;
    COLORREF ThumbColor() const;

    int lineSize_ = 1;
    UINT page_ = 0;  ///< As it was given; the control cuts it to the range of the moment.
    std::optional<Drag> drag_;
    ScrollPart pressed_ = ScrollPart::None;
    ScrollPart hovered_ = ScrollPart::None;  ///< During a press: the pressed part, or none while the mouse is off it.
    bool tracking_ = false;
};

}  // namespace TeskLib
