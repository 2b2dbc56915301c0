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

    void SetValue(int value);
    void SetBackgroundColor(COLORREF color);
    HBRUSH Background() const { return background_; }

private:
    bool IsVertical() { return Handle() ? Window().IsVertical() : (GetCreateInfo().style & SBS_VERT) != 0; }

    CBrush background_{Color(Palette::ScrollBarBackground)};
};

}  // namespace TeskLib
