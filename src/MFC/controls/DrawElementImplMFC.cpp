#include "MFC/controls/DrawElementImplMFC.h"

namespace TeskLib {

DrawElement::impl::impl()
{
    GetCreateInfo().style = WS_VISIBLE | WS_BORDER;
}

bool DrawElement::impl::Create(HWND parent)
{
    const WidgetCreateInfo& info = GetCreateInfo();
    return Window().CreateChild(AfxRegisterWndClass(0), info.text, info.style, info.rect, parent, info.id);
}

void DrawElement::impl::SetBorder(bool border)
{
    Window().ModifyStyle(WS_BORDER, border ? WS_BORDER : 0, SWP_FRAMECHANGED);
}

}  // namespace TeskLib
