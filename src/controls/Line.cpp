/*
 * Creates a line control's MFC implementation, passes the line colour to it and releases it on
 * destruction.
 */
#include <TeskLib/Line.h>

#include "MFC/controls/LineImplMFC.h"

namespace TeskLib {

Line::Line() : BaseGUIObject(GuiType::Line, MakeImpl<impl>()) {}

Line::~Line()
{
    ReleaseImpl();
}

void Line::SetLineColor(SkinManagerColor color)
{
    Impl<impl>()->SetLineColor(color);
}

CWnd* Line::GetWndPtr() const
{
    return Impl<impl>()->GetPlatformWindow();
}

}  // namespace TeskLib
