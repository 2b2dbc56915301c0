/*
 * Creates the progress bar, derives its sizes from the measured size of a digit, and announces
 * accepted values through valueChanged.
 */
#include "MFC/controls/ProgressBarImplMFC.h"

#include "core/Dpi.h"

namespace TeskLib {

namespace {

constexpr int kExtraWidth = 63;
constexpr int kIdealExtraHeight = 8;
constexpr int kMinimumExtraHeight = 2;

}  // namespace

bool ProgressBar::impl::Create(HWND parent)
{
    const WidgetCreateInfo& info = GetCreateInfo();
    return Window().Create(info.style, info.rect, parent, info.id);
}

Size ProgressBar::impl::IdealSize()
{
    return SizeAroundDigit(kIdealExtraHeight);
}

Size ProgressBar::impl::MinimumIdealSize()
{
    return SizeAroundDigit(kMinimumExtraHeight);
}

// The margins are added before scaling: a digit of 7 by 15 gives 70 by 23 as the ideal size and 70
// by 17 as the minimum, both then scaled.
Size ProgressBar::impl::SizeAroundDigit(int extraHeight)
{
    if (!Handle())
        return {0, 0};
    const CSize digit = MeasureText(L"0");
    return {Scaled(digit.cx + kExtraWidth), Scaled(digit.cy + extraHeight)};
}

void ProgressBar::impl::UpdateColors()
{
    Window().Invalidate();
}

void ProgressBar::impl::SetRange(int minimum, int maximum)
{
    const int value = Window().GetPos();
    if (value < minimum || value > maximum)
        SetValue(minimum);
    Window().SetRange(minimum, maximum);
}

// A value outside the range is refused, not clamped: with 0 to 100, 100 is accepted and 101
// returns false without a signal.
bool ProgressBar::impl::SetValue(int value)
{
    const PBRANGE range = Window().GetRange();
    if (!Handle() || value < range.iLow || value > range.iHigh)
        return false;
    Window().SetPos(value);
    Emit(&ProgressBar::valueChanged, Window().GetPos());
    return true;
}

}  // namespace TeskLib
