#include <TeskLib/DoubleSpinEdit.h>

#include "MFC/editors/SpinEditImplMFC.h"

namespace TeskLib {

DoubleSpinEdit::DoubleSpinEdit() : BaseGUIObject(GuiType::DoubleSpinEdit, MakeImpl<impl>()) {}

DoubleSpinEdit::~DoubleSpinEdit()
{
    ReleaseImpl();
}

void DoubleSpinEdit::SetRange(double minimum, double maximum)
{
    Impl<impl>()->Rules().SetRange(minimum, maximum);
}

double DoubleSpinEdit::GetValue()
{
    return Impl<impl>()->Rules().Value();
}

void DoubleSpinEdit::SetValue(double value)
{
    Impl<impl>()->Rules().SetValue(value);
}

void DoubleSpinEdit::SetStep(double step)
{
    Impl<impl>()->Rules().SetStep(step);
}

void DoubleSpinEdit::SetPrecision(int precision)
{
    Impl<impl>()->Rules().SetPrecision(precision);
}

void DoubleSpinEdit::SetDecimalChar(char decimal)
{
    Impl<impl>()->Rules().SetDecimalChar(decimal);
}

void DoubleSpinEdit::SupportPicaPoints(bool on)
{
    Impl<impl>()->Rules().SetPicaMode(on);
}

void DoubleSpinEdit::SetRange(PicaPoint minimum, PicaPoint maximum)
{
    Impl<impl>()->Rules().SetRange(minimum, maximum);
}

PicaPoint DoubleSpinEdit::GetPicaPointValue()
{
    return Impl<impl>()->Rules().PicaValue();
}

void DoubleSpinEdit::SetValue(PicaPoint value)
{
    Impl<impl>()->Rules().SetValue(value);
}

void DoubleSpinEdit::SetStep(PicaPoint step)
{
    Impl<impl>()->Rules().SetStep(step);
}

void DoubleSpinEdit::SetSuffix(std::wstring suffix)
{
    Impl<impl>()->Rules().SetSuffix(std::move(suffix));
}

std::wstring DoubleSpinEdit::GetSuffix() const
{
    return Impl<impl>()->Rules().Suffix();
}

void DoubleSpinEdit::SetBalloonNaNtext(const std::wstring& title, const std::wstring& text)
{
    Impl<impl>()->Window().EditPart().SetRefusalBalloon(title, text);
}

void DoubleSpinEdit::LastValidValueCorrection(bool on)
{
    Impl<impl>()->Rules().KeepLastValidValue(on);
}

void DoubleSpinEdit::SetBorderRadius(int radius)
{
    Impl<impl>()->Window().SetBorderRadius(radius);
}

}  // namespace TeskLib
