#pragma once

#include "MFC/controls/BarSizes.h"
#include "MFC/core/WidgetWindow.h"
#include "MFC/platform/SliderCtrl.h"

#include <TeskLib/Slider.h>

namespace TeskLib {

class SliderMFC : public WidgetWindow<CSliderCtrl, Slider::impl> {
public:
    using WidgetWindow::WidgetWindow;

protected:
    bool OnReflectedScroll(bool vertical, UINT code, int position) override;
};

class Slider::impl : public WidgetImpl<SliderMFC> {
public:
    impl();

    bool Create(HWND parent) override;
    Size IdealSize() override { return IdealBarSize(*this, IsVertical()); }
    Size MinimumIdealSize() override { return MinimumIdealBarSize(*this, IsVertical()); }
    void UpdateColors() override;

    void SetRange(int minimum, int maximum);
    void SetValue(int value);
    int GetValue();

private:
    /// A vertical track bar counts its positions downward, and a value grows upward: each is the other mirrored in the
    /// range.
    long long Mirrored(long long number) const;
    bool IsVertical() { return ((Handle() ? Window().GetStyle() : GetCreateInfo().style) & TBS_VERT) != 0; }
};

}  // namespace TeskLib
