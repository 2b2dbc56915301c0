#include <TeskLib/Edit.h>

#include "MFC/editors/EditImplMFC.h"
#include "core/Dpi.h"

namespace TeskLib {

Edit::Edit() : BaseGUIObject(GuiType::Edit, MakeImpl<impl>()) {}

Edit::~Edit()
{
    ReleaseImpl();
}

void Edit::SetText(const std::wstring& text)
{
    Impl<impl>()->SetText(text);
}

std::wstring Edit::GetText() const
{
    return Impl<impl>()->GetText();
}

std::wstring Edit::GetTextRaw() const
{
    return Impl<impl>()->Window().GetText();
}

void Edit::SetSuffix(std::wstring suffix)
{
    Impl<impl>()->SetSuffix(std::move(suffix));
}

void Edit::SetPlaceHolderText(std::wstring text)
{
    Impl<impl>()->SetPlaceholder(std::move(text));
}

void Edit::SetTextAlign(TextAlign align)
{
    Impl<impl>()->SetTextAlign(align);
}

void Edit::SetLimitText(int length)
{
    Impl<impl>()->Window().LimitText(length);
}

void Edit::SetReadOnly(bool readOnly)
{
    Impl<impl>()->Window().SetReadOnly(readOnly);
}

bool Edit::IsReadOnly()
{
    return Impl<impl>()->Window().IsReadOnly();
}

void Edit::SetPasswordMode(PasswordMode mode)
{
    Impl<impl>()->SetPasswordMode(mode);
}

Edit::PasswordMode Edit::GetPasswordMode()
{
    return Impl<impl>()->GetPasswordMode();
}

void Edit::SetFrameMode(bool framed)
{
    Impl<impl>()->SetFrameMode(framed);
}

bool Edit::GetFrameMode()
{
    return Impl<impl>()->Window().HasFrame();
}

void Edit::SetFocus()
{
    Impl<impl>()->Window().SetFocus();
}

void Edit::SetCursorPosition(int position)
{
    Impl<impl>()->SetCursorPosition(position);
}

int Edit::GetCursorPosition()
{
    return Impl<impl>()->Window().GetSel().end;
}

void Edit::SetSelection(int start, int length)
{
    Impl<impl>()->SetSelection(start, length);
}

void Edit::SetSelectAll()
{
    Impl<impl>()->Select(0, -1);
}

int Edit::SelectionStart() const
{
    const auto [start, end] = Impl<impl>()->Window().GetSel();
    return start == end ? -1 : start;
}

int Edit::SelectionLength() const
{
    const auto [start, end] = Impl<impl>()->Window().GetSel();
    return end - start;
}

void Edit::OnlyNumbers(bool enable, double minimum, double maximum, std::shared_ptr<PromptsPopup> invalidCharPrompt,
                       std::shared_ptr<PromptsPopup> rangePrompt, int decimals)
{
    OnlyNumbersSettings& settings = Impl<impl>()->numbersOnly;
    settings.SetDecimalMode(enable, minimum, maximum, decimals);
    settings.invalidCharPrompt = std::move(invalidCharPrompt);
    settings.rangePrompt = std::move(rangePrompt);
}

void Edit::OnlyNumbers(bool enable, double minimum, double maximum, std::shared_ptr<PromptsPopup> invalidCharPrompt,
                       int decimals)
{
    Edit::OnlyNumbers(enable, minimum, maximum, std::move(invalidCharPrompt), nullptr, decimals);
}

void Edit::OnlyNumbers(bool enable, int minimum, int maximum, std::shared_ptr<PromptsPopup> invalidCharPrompt,
                       std::shared_ptr<PromptsPopup> rangePrompt)
{
    OnlyNumbersSettings& settings = Impl<impl>()->numbersOnly;
    settings.SetIntegerMode(enable, minimum, maximum);
    settings.invalidCharPrompt = std::move(invalidCharPrompt);
    settings.rangePrompt = std::move(rangePrompt);
}

int Edit::IsSetOnlyNumbers()
{
    const OnlyNumbersSettings& settings = Impl<impl>()->numbersOnly;
    if (!settings.enabled)
        return 0;
    return settings.integerOnly ? 1 : 2;
}

void Edit::SetAutoComplete(const std::vector<std::wstring>& suggestions)
{
    Impl<impl>()->SetAutoComplete(suggestions);
}

void Edit::EnableAutoComplete(bool enable)
{
    Impl<impl>()->EnableAutoComplete(enable);
}

void Edit::InsertContextMenu(const std::shared_ptr<ContextMenu>& menu)
{
    Impl<impl>()->contextMenu = menu;
}

void Edit::RemoveContextMenu()
{
    Impl<impl>()->contextMenu.reset();
}

std::shared_ptr<ContextMenu> Edit::GetContextMenu()
{
    return Impl<impl>()->contextMenu;
}

bool Edit::ShowBalloonTip(const std::wstring& title, const std::wstring& text, BalloonTipIconType icon)
{
    return Impl<impl>()->ShowBalloonTip(title, text, icon);
}

bool Edit::HideBalloonTip()
{
    return Impl<impl>()->Window().Send(EM_HIDEBALLOONTIP) != 0;
}

void Edit::EnableExtendedButton(std::wstring normalImage, std::wstring hotImage)
{
    ExtendedButtonSetImage(std::move(normalImage), std::move(hotImage));
}

void Edit::ExtendedButtonSetImage(std::wstring normalImage, std::wstring hotImage)
{
    Impl<impl>()->Window().LoadButtonPictures(normalImage, hotImage);
}

void Edit::ExtendedButtonSetImage(const unsigned char* data, int size, ImageTypes type, bool hot)
{
    Impl<impl>()->Window().SetButtonPicture(data, size, type, hot);
}

void Edit::SetBorderRadius(int radius)
{
    if (radius >= 0)
        Impl<impl>()->Window().SetRadius(Scaled(radius));
}

void Edit::SetBorderColor(RGBColor normal, RGBColor hover, RGBColor focused, RGBColor disabled)
{
    const auto edit = Impl<impl>();
    edit->AssignColor(Palette::EditBorder, normal.GetPlatformColor());
    edit->AssignColor(Palette::EditHoverBorder, hover.GetPlatformColor());
    edit->AssignColor(Palette::EditFocusBorder, focused.GetPlatformColor());
    edit->AssignColor(Palette::EditDisabledBorder, disabled.GetPlatformColor());
}

void Edit::SetBorderColor(SkinManagerColor normal)
{
    Impl<impl>()->AssignColor(Palette::EditBorder, normal);
}

void Edit::SetPlaceHolderTextColor(RGBColor color)
{
    Impl<impl>()->AssignColor(Palette::EditPlaceholderText, color.GetPlatformColor());
}

void Edit::SetBackgroundColor(int color)
{
    Impl<impl>()->ForceColor(Palette::EditBackground, color);
}

int Edit::GetBackgroundColor()
{
    return static_cast<int>(Impl()->Color(Palette::EditBackground));
}

void Edit::SetTextColor(int color)
{
    Impl<impl>()->ForceColor(Palette::EditText, color);
}

int Edit::GetTextColor()
{
    return static_cast<int>(Impl()->Color(Palette::EditText));
}

CWnd* Edit::GetWndPtr()
{
    return GetPlatformWindow();
}

}  // namespace TeskLib
