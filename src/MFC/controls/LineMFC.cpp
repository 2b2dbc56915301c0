#include "MFC/controls/LineMFC.h"

#include "MFC/controls/LineImplMFC.h"

namespace TeskLib {

void LineMFC::OnNcPaint()
{
    GetSkinManager().UpdateCustomColors();

    // A sunken static one pixel thick has no client area, so the line is drawn on the window's own context.
    CWindowDC dc(this);
    const CSize size = GetWindowRect().Size();
    dc.DrawLine({0, 0}, Impl().IsVertical() ? CPoint(0, size.cy) : CPoint(size.cx, 0), Color(Palette::Separator));
}

}  // namespace TeskLib
