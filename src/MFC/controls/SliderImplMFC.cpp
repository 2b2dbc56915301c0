#include "MFC/controls/SliderImplMFC.h"

#include "core/Numbers.h"

namespace TeskLib {

bool SliderMFC::OnReflectedScroll(bool, UINT code, int)
{
    if (code != TB_THUMBPOSITION || Impl().Emit(&Slider::thumbReleased))
        Impl().Emit(&Slider::valueChanged, Impl().GetValue());
    return true;
}

Slider::impl::impl()
{
    GetCreateInfo().style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | TBS_DOWNISLEFT;
}

bool Slider::impl::Create(HWND parent)
{
    const WidgetCreateInfo& info = GetCreateInfo();
    if (!Window().Create(info.style, info.rect, parent, info.id))
        return false;
    SetSizePolicy(BarSizePolicy(IsVertical()));
    if (info.minimum)
        Window().SetRangeMin(SaturatingCast<int>(*info.minimum));
    if (info.maximum)
        Window().SetRangeMax(SaturatingCast<int>(*info.maximum));
    if (info.value)
        SetValue(SaturatingCast<int>(*info.value));
    else if (IsVertical())
        // A file leaves the value out where it is the minimum, which lies at the bottom.
        Window().SetPos(Window().GetRangeMax());
    return true;
}

void Slider::impl::UpdateColors()
{
    // The control paints from a cached picture, background included, which a new range makes it draw again.
    Window().SetRangeMax(Window().GetRangeMax());
}

void Slider::impl::SetRange(int minimum, int maximum)
{
    // The control keeps its position, which on a vertical track is another value in another range.
    const int before = GetValue();
    Window().SetRangeMin(minimum);
    Window().SetRangeMax(maximum);
    if (IsVertical())
        Window().SetPos(SaturatingCast<int>(Mirrored(before)));
    if (GetValue() != before)
        Emit(&Slider::valueChanged, GetValue());
}

void Slider::impl::SetValue(int value)
{
    Window().SetPos(SaturatingCast<int>(IsVertical() ? Mirrored(value) : value));
    Emit(&Slider::valueChanged, GetValue());
}

int Slider::impl::GetValue()
{
    const long long position = Window().GetPos();
    return SaturatingCast<int>(IsVertical() ? Mirrored(position) : position);
}

long long Slider::impl::Mirrored(long long number) const
{
    return static_cast<long long>(Window().GetRangeMin()) + Window().GetRangeMax() - number;
}

}  // namespace TeskLib
