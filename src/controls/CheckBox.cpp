#include <TeskLib/CheckBox.h>

#include "MFC/controls/CheckBoxImplMFC.h"

namespace TeskLib {

CheckBox::CheckBox() : BaseGUIObject(GuiType::CheckBox, MakeImpl<impl>()) {}

CheckBox::~CheckBox()
{
    ReleaseImpl();
}

void CheckBox::SetText(const std::wstring& text)
{
    Impl<impl>()->Window().SetText(text);
}

std::wstring CheckBox::GetText() const
{
    return Impl<impl>()->Window().GetText();
}

void CheckBox::SetCheck(CheckBoxStates state)
{
    Impl<impl>()->Window().SetCheck(TeskLibUtils::ChBStateToMFCChBState(state));
}

CheckBoxStates CheckBox::GetCheck()
{
    return TeskLibUtils::MFCChBStateToChBState(Impl<impl>()->Window().GetCheck());
}

void CheckBox::SetTristate(bool tristate)
{
    Impl<impl>()->Window().SetButtonStyle(tristate ? BS_AUTO3STATE : BS_AUTOCHECKBOX);
}

void CheckBox::SetTextColor(RGBColor colour)
{
    SetTextColor(colour.GetPlatformColor());
}

void CheckBox::SetTextColor(SkinManagerColor colour)
{
    // A colour that is taken from a palette counts as assigned here, whether or not it was there.
    Impl<impl>()->SetColor({Palette::LabelText}, static_cast<COLORREF>(colour));
}

void CheckBox::SetBtnBorderColor(RGBColor normal, RGBColor disabled)
{
    Impl<impl>()->SetColor({Palette::ButtonBorder, Palette::ButtonActiveBorder, Palette::ControlFrame},
                           normal.GetPlatformColor());
    Impl<impl>()->SetColor({Palette::ButtonDisabledBorder}, disabled.GetPlatformColor());
}

void CheckBox::SetBtnBackgroundColor(RGBColor checked, RGBColor disabledChecked)
{
    Impl<impl>()->SetColor({Palette::CheckFill, Palette::ButtonHoverBackground}, checked.GetPlatformColor());
    Impl<impl>()->SetColor({Palette::CheckDisabledFill}, disabledChecked.GetPlatformColor());
}

void CheckBox::SetBtnCheckmarkColor(RGBColor colour)
{
    Impl<impl>()->SetColor({Palette::CheckMark}, colour.GetPlatformColor());
}

void CheckBox::SetBorderRadius(int radius)
{
    Impl<impl>()->SetBorderRadius(radius);
}

void CheckBox::SetMinimumHeight(unsigned) {}

void CheckBox::SetWrap(bool) {}

}  // namespace TeskLib
