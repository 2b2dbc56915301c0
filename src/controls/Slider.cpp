/*
 * Forwards a slider's range and value to its MFC implementation, and its page and line sizes
 * straight to the window. No value is checked or stored here.
 */
#include <TeskLib/Slider.h>

#include "MFC/controls/SliderImplMFC.h"

namespace TeskLib {

Slider::Slider() : BaseGUIObject(GuiType::Slider, MakeImpl<impl>()) {}

Slider::~Slider()
{
    ReleaseImpl();
}

void Slider::SetPageSize(int size)
{
    Impl<impl>()->Window().SetPageSize(size);
}

void Slider::SetLineSize(int size)
{
    Impl<impl>()->Window().SetLineSize(size);
}

void Slider::SetRange(int minimum, int maximum)
{
    Impl<impl>()->SetRange(minimum, maximum);
}

void Slider::SetValue(int value)
{
    Impl<impl>()->SetValue(value);
}

int Slider::GetValue()
{
    return Impl<impl>()->GetValue();
}

}  // namespace TeskLib
