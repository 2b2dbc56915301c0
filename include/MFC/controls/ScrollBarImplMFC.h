/*
 * Connects a scroll bar widget to its window, which holds the range, page and position; this class
 * adds sizes, colours and the report of moved values.
 */
#pragma once

#include "MFC/controls/BarSizes.h"
#include "MFC/controls/ScrollBarMFC.h"

#include <TeskLib/ScrollBar.h>

namespace TeskLib {

class ScrollBar::impl : public WidgetImpl<ScrollBarMFC> {
public:
    impl();

    bool Create(HWND parent) override;
    Size IdealSize() override { return IdealBarSize(*this, IsVertical()); }
    Size MinimumIdealSize() override { return MinimumIdealBarSize(*this, IsVertical()); }
    void UpdateColors() override;

    void SetPageSize(int size);
    void SetRange(int minimum, int maximum);
    void SetValue(int value);
    void SetBackgroundColor(COLORREF color);
    HBRUSH Background() const { return background_; }

private:
    /// Makes a change that may move the value, and reports a move.
    template <typename Change>
    void ReportMove(const Change& change)
    {
        // Compares positions because the control clamps: at 80 with no page, cutting the range to
        // 0..50 emits 50.
        const int before = Window().GetScrollPos();
        change();
        if (const int after = Window().GetScrollPos(); after != before)
            Emit(&ScrollBar::valueChanged, after);
    }

    // Before the window exists, the style it will be created with decides, so sizes can be asked
    // early.
    bool IsVertical() { return Handle() ? Window().IsVertical() : (GetCreateInfo().style & SBS_VERT) != 0; }

    CBrush background_{Color(Palette::ScrollBarBackground)};
};

}  // namespace TeskLib
