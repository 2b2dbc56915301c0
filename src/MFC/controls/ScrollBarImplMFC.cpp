/*
 * Creates the scroll bar with its initial page, range and value, and applies later changes from
 * the host, reporting the position that results.
 */
#include "MFC/controls/ScrollBarImplMFC.h"

#include "core/Numbers.h"
#include "core/Opaque.h"

#include <algorithm>

namespace TeskLib {

ScrollBar::impl::impl()
{
    GetCreateInfo().style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
}

bool ScrollBar::impl::Create(HWND parent)
{
    const WidgetCreateInfo& info = GetCreateInfo();
    if (!Window().Create(info.style, info.rect, parent, info.id))
        return false;
    SetSizePolicy(BarSizePolicy(IsVertical()));
    // The last reachable position is the maximum less the page plus 1, so a page of 1 lets the bar
    // reach its maximum.
    Window().SetScrollPage(1);
    // One bound is enough; the other keeps what the control already has.
    if (info.minimum || info.maximum) {
        const SCROLLINFO initial = Window().GetScrollInfo();
        Window().SetScrollRange(SaturatingCast<int>(info.minimum.value_or(initial.nMin)),
                                SaturatingCast<int>(info.maximum.value_or(initial.nMax)));
    }
    // The value comes last because the control clamps a position to the range in force.
    if (info.value)
        SetValue(SaturatingCast<int>(*info.value));
    return true;
}

void ScrollBar::impl::UpdateColors()
{
    background_ = CBrush(Color(Palette::ScrollBarBackground));
}

void ScrollBar::impl::SetPageSize(int size)
{
    ReportMove([&] { Window().SetScrollPage(std::max(size, 0)); });
}

void ScrollBar::impl::SetRange(int minimum, int maximum)
{
    ReportMove([&] { Window().SetScrollRange(minimum, maximum); });
}

void ScrollBar::impl::SetValue(int value)
{
    Window().SetScrollPos(value);
    // Read back, since the control may have clamped the value.
    Emit(&ScrollBar::valueChanged, Window().GetScrollPos());
}

void ScrollBar::impl::SetBackgroundColor(COLORREF color)
{
    GetSkinManager()[Palette::ScrollBarBackground] = Opaque(color);
    UpdateColors();
    Window().Invalidate();
}

}  // namespace TeskLib
