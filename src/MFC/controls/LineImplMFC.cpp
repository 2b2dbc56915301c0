#include "MFC/controls/LineImplMFC.h"

#include "core/Dpi.h"

namespace TeskLib {

Line::impl::impl()
{
    GetCreateInfo().style = WS_VISIBLE | SS_SUNKEN;
}

bool Line::impl::Create(HWND parent)
{
    const WidgetCreateInfo& info = GetCreateInfo();
    const bool vertical = IsVertical();
    const CRect room = info.rect;
    const CRect middle = vertical ? CRect(CPoint(room.left + room.Width() / 2, room.top), CSize(1, room.Height()))
                                  : CRect(CPoint(room.left, room.top + room.Height() / 2), CSize(room.Width(), 1));
    if (!Window().CreateChild(WC_STATICW, L"", info.style, middle, parent, info.id))
        return false;
    // An etched static gives itself a size of its own when it is created.
    Window().MoveWindow(middle);

    using enum SizePolicy::Policy;
    SetSizePolicy(vertical ? SizePolicy(Fixed, Minimum) : SizePolicy(Minimum, Fixed));
    return true;
}

Size Line::impl::IdealSize()
{
    return IsVertical() ? Size(1, -1) : Size(-1, 1);
}

Size Line::impl::MinimumIdealSize()
{
    // Enough length to be seen as a line.
    constexpr int kLeastLength = 8;
    const int length = Scaled(kLeastLength);
    return IsVertical() ? Size(1, length) : Size(length, 1);
}

void Line::impl::UpdateColors()
{
    // RDW_FRAME does not reach a window without a client area.
    Window().RecalculateFrame();
}

bool Line::impl::IsVertical()
{
    return (GetCreateInfo().style & SS_ETCHEDVERT) == SS_ETCHEDVERT;
}

void Line::impl::SetLineColor(const SkinManagerColor& color)
{
    GetSkinManager()[Palette::Separator] = color;
    UpdateColors();
}

}  // namespace TeskLib
