#include "MFC/controls/LineImplMFC.h"

namespace TeskLib {

Line::impl::impl()
{
    GetCreateInfo().style = WS_VISIBLE | SS_SUNKEN;
}

bool Line::impl::Create(HWND parent)
{
    const WidgetCreateInfo& info = GetCreateInfo();
    const bool vertical = IsVertical();
    CRect middle = info.rect;
    middle.DeflateRect(vertical ? middle.Width() / 2 : 0, vertical ? 0 : middle.Height() / 2);
    if (!Window().CreateChild(WC_STATICW, L"", info.style, middle, parent, info.id))
        return false;

    using enum SizePolicy::Policy;
    SetSizePolicy(vertical ? SizePolicy(Fixed, Minimum) : SizePolicy(Minimum, Fixed));
    return true;
}

Size Line::impl::IdealSize()
{
    return IsVertical() ? Size(1, -1) : Size(-1, 1);
}

void Line::impl::UpdateColors()
{
    // RDW_FRAME does not reach a window without a client area.
    Window().SetWindowPos(nullptr, 0, 0, 0, 0,
                          SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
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
