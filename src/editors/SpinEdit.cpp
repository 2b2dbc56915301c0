/*
 * Forwards a spin edit's operations to its implementation: number, range, step and suffix go to
 * the rules, appearance and the balloon to the window.
 */
#include <TeskLib/SpinEdit.h>

#include "MFC/editors/SpinEditImplMFC.h"

namespace TeskLib {

SpinEdit::SpinEdit() : BaseGUIObject(GuiType::SpinEdit, MakeImpl<impl>()) {}

SpinEdit::~SpinEdit()
{
    ReleaseImpl();
}

void SpinEdit::SetRange(long long minimum, long long maximum)
{
    // May change the value at once, as a value outside the new range moves to the bound it passed;
    // set the range before the value.
    Impl<impl>()->Rules().SetRange(minimum, maximum);
}

long long SpinEdit::GetValue()
{
    return Impl<impl>()->Rules().Value();
}

void SpinEdit::SetValue(long long value)
{
    Impl<impl>()->Rules().SetValue(value);
}

void SpinEdit::SetStep(long long step)
{
    Impl<impl>()->Rules().SetStep(step);
}

void SpinEdit::SetSuffix(std::wstring suffix)
{
    Impl<impl>()->Rules().SetSuffix(std::move(suffix));
}

std::wstring SpinEdit::GetSuffix() const
{
    return Impl<impl>()->Rules().Suffix();
}

void SpinEdit::SetBalloonNaNtext(const std::wstring& title, const std::wstring& text)
{
    Impl<impl>()->Window().EditPart().SetRefusalBalloon(title, text);
}

void SpinEdit::LastValidValueCorrection(bool on)
{
    // When off, a finished number above the range becomes the maximum, and leaving the field
    // raises one that is too low.
    Impl<impl>()->Rules().KeepLastValidValue(on);
}

void SpinEdit::SetBorderRadius(int radius)
{
    Impl<impl>()->Window().SetBorderRadius(radius);
}

}  // namespace TeskLib
