#include <TeskLib/Button.h>

#include "MFC/controls/ButtonImplMFC.h"
#include "MFC/core/ImageFile.h"

namespace TeskLib {

// Defined, and so exported, for a host that takes a reference to it.
const int Button::ROUNDED_BUTTON_DEFAULT_RADIUS;

Button::Button() : BaseGUIObject(GuiType::Button, MakeImpl<impl>()) {}

Button::Button(std::shared_ptr<CButton> window) : BaseGUIObject(GuiType::Button, MakeImpl<impl>(std::move(window))) {}

Button::~Button()
{
    ReleaseImpl();
}

void Button::SetText(const std::wstring& text)
{
    Impl<impl>()->SetText(text);
}

std::wstring Button::GetText() const
{
    return Impl<impl>()->Window().GetText();
}

void Button::SetChecked(bool checked)
{
    Impl<impl>()->SetChecked(checked);
}

bool Button::GetCheck()
{
    return Impl<impl>()->Window().GetCheck() == BST_CHECKED;
}

void Button::LoadPicture(const unsigned char* data, int size, ImageTypes type, ScalePicture scale, int iconSize,
                         bool recolour)
{
    Impl<impl>()->LoadPicture(impl::PictureSlot::Normal, data, size, type, scale, iconSize, recolour);
}

void Button::LoadPicture(const std::wstring& path, ScalePicture scale, int iconSize, bool recolour)
{
    if (const auto file = ImageFile::Read(path))
        LoadPicture(file->Data(), file->Size(), file->type, scale, iconSize, recolour);
}

void Button::LoadPictureDisabled(const unsigned char* data, int size, ImageTypes type, ScalePicture scale, int iconSize,
                                 bool recolour)
{
    Impl<impl>()->LoadPicture(impl::PictureSlot::Disabled, data, size, type, scale, iconSize, recolour);
}

void Button::LoadPictureDisabled(const std::wstring& path, ScalePicture scale, int iconSize, bool recolour)
{
    if (const auto file = ImageFile::Read(path))
        LoadPictureDisabled(file->Data(), file->Size(), file->type, scale, iconSize, recolour);
}

void Button::GeneratePictureDisabled(bool recolour)
{
    Impl<impl>()->GeneratePictureDisabled(recolour);
}

void Button::SetStyle(ButtonStyle style)
{
    Impl<impl>()->SetStyle(style);
}

void Button::UseTextAndIcon(ButtonStyle style)
{
    SetStyle(style);
}

Button::ButtonStyle Button::GetStyle()
{
    return Impl<impl>()->Look().style;
}

void Button::SetTextColor(int colour)
{
    Impl<impl>()->SetTextColor(static_cast<COLORREF>(colour));
}

void Button::SetTextColor(RGBColor normal, RGBColor disabled)
{
    Impl<impl>()->SetTextColor(normal, disabled);
}

void Button::SetBackgroundColor(unsigned colour, bool borderByStyle)
{
    Impl<impl>()->SetBackgroundColor(colour, borderByStyle);
}

void Button::SetBackgroundColor(RGBColor normal, RGBColor hover, RGBColor disabled, RGBColor focused, RGBColor pressed)
{
    Impl<impl>()->SetBackgroundColor(normal, hover, disabled, focused, pressed);
}

void Button::SetBorderColor(RGBColor normal, RGBColor active, RGBColor disabled)
{
    Impl<impl>()->SetBorderColor(normal, active, disabled);
}

void Button::Use3dStyle()
{
    Impl<impl>()->Use3dStyle();
}

void Button::SetRoundedButtonCornerRadius(int radius)
{
    Impl<impl>()->SetCornerRadius(radius);
}

int Button::GetRoundedButtonCornerRadius()
{
    return Impl<impl>()->Look().cornerRadius;
}

void Button::DisableFocusRect(bool disable)
{
    Impl<impl>()->DisableFocusMark(disable);
}

bool Button::IsDisableFocusRect()
{
    return Impl<impl>()->Look().focusMarkDisabled;
}

void Button::SetFont(const FontData& font)
{
    Impl<impl>()->SetFont(font);
}

FontData Button::GetFont()
{
    return Impl<impl>()->GetFont();
}

void Button::InsertMenuBar(std::shared_ptr<ContextMenu> menu, bool showArrow)
{
    Impl<impl>()->SetMenu(std::move(menu), showArrow);
}

void Button::RemoveMenuBar()
{
    Impl<impl>()->SetMenu(nullptr, false);
}

}  // namespace TeskLib
