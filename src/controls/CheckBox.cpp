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
    Impl<impl>()->SetTextColor(colour);
}

void CheckBox::SetBtnBorderColor(RGBColor normal, RGBColor disabled)
{
    Impl<impl>()->SetColor({Palette::ButtonBorder, Palette::ButtonActiveBorder, Palette::ControlFrame}, normal);
    Impl<impl>()->SetColor({Palette::ButtonDisabledBorder}, disabled);
}

void CheckBox::SetBtnBackgroundColor(RGBColor checked, RGBColor disabledChecked)
{
    Impl<impl>()->SetColor({Palette::CheckFill, Palette::ButtonHoverBackground}, checked);
    Impl<impl>()->SetColor({Palette::CheckDisabledFill}, disabledChecked);
}

void CheckBox::SetBtnCheckmarkColor(RGBColor colour)
{
    Impl<impl>()->SetColor({Palette::CheckMark}, colour);
}

void CheckBox::SetBorderRadius(int radius)
{
    Impl<impl>()->SetBorderRadius(radius);
}

void CheckBox::SetMinimumHeight(unsigned) {}

void CheckBox::SetWrap(bool) {}

}  // namespace TeskLib
