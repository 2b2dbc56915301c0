/*
 * Forwards a radio button's text, picture, check state and group to its MFC implementation. The
 * text goes straight to the window, while check and group changes pass through the implementation.
 */
#include <TeskLib/RadioButton.h>

#include "MFC/controls/RadioButtonImplMFC.h"
#include "MFC/core/ImageFile.h"

namespace TeskLib {

RadioButton::RadioButton() : BaseGUIObject(GuiType::RadioButton, MakeImpl<impl>()) {}

RadioButton::~RadioButton()
{
    ReleaseImpl();
}

void RadioButton::SetText(const std::wstring& text)
{
    Impl<impl>()->Window().SetText(text);
}

std::wstring RadioButton::GetText() const
{
    return Impl<impl>()->Window().GetText();
}

void RadioButton::SetGroupInfo(std::shared_ptr<GroupInfo> group)
{
    // The parameter is already this call's own share of the group, so it is moved on.
    Impl<impl>()->JoinRadioGroup(std::move(group));
}

std::shared_ptr<GroupInfo> RadioButton::GetGroupInfo()
{
    return Impl<impl>()->Group();
}

void RadioButton::SetCheck(bool check)
{
    Impl<impl>()->SetCheck(check);
}

bool RadioButton::Checked()
{
    return Impl<impl>()->Checked();
}

void RadioButton::LoadPicture(const unsigned char* data, int size, ImageTypes type, ScalePicture scale, int iconSize)
{
    Impl<impl>()->LoadPicture(data, size, type, scale, iconSize);
}

void RadioButton::LoadPicture(const std::wstring& path, ScalePicture scale, int iconSize)
{
    // An unreadable file leaves the picture unchanged, and the bytes stay valid only while file
    // lives.
    if (const auto file = ImageFile::Read(path))
        LoadPicture(file->Data(), file->Size(), file->type, scale, iconSize);
}

}  // namespace TeskLib
