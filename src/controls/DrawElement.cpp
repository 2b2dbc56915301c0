/*
 * Forwards image, border and line colour calls to the window kept by the MFC implementation.
 * Nothing is cached here, so the getters report the window's present state, and colours are
 * converted to and from RGBColor at this boundary.
 */
#include <TeskLib/DrawElement.h>

#include "MFC/controls/DrawElementImplMFC.h"

namespace TeskLib {

DrawElement::DrawElement() : BaseGUIObject(GuiType::DrawElement, MakeImpl<impl>()) {}

DrawElement::~DrawElement()
{
    ReleaseImpl();
}

const CImage* DrawElement::GetImage() const
{
    return &Impl<impl>()->Window().GetImage();
}

void DrawElement::ResetImage()
{
    Impl<impl>()->Window().ResetImage();
}

void DrawElement::DrawImage(const CImage* image, int x, int y)
{
    // The window's method takes a reference, so a null image is ignored here and nothing is drawn.
    if (image)
        Impl<impl>()->Window().DrawImage(*image, {x, y});
}

void DrawElement::SetBorder(bool border)
{
    Impl<impl>()->SetBorder(border);
}

bool DrawElement::IsSetBorder() const
{
    // Reads the window's style bits, not a flag stored by SetBorder.
    return (Impl<impl>()->Window().GetStyle() & WS_BORDER) != 0;
}

void DrawElement::SetLineColor(RGBColor color)
{
    Impl<impl>()->Window().SetLineColor(color.GetPlatformColor());
}

RGBColor DrawElement::GetLineColor() const
{
    return RGBColor(static_cast<int>(Impl<impl>()->Window().GetLineColor()));
}

void DrawElement::UpdateLinesColor(RGBColor color)
{
    Impl<impl>()->Window().UpdateLinesColor(color.GetPlatformColor());
}

}  // namespace TeskLib
