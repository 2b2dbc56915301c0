#include "MFC/controls/ButtonImplMFC.h"

#include "MFC/controls/PushButtonMFC.h"
#include "MFC/platform/FontMetrics.h"
#include "core/Dpi.h"
#include "core/HostCalls.h"
#include "core/Numbers.h"

#include <TeskLib/ContextMenu.h>
#include <TeskLib/Exception.h>

#include <algorithm>

namespace TeskLib {

namespace {

constexpr Size kSmallestSize(75, 23);

/// The widest line, and as many times the first line's height as there are lines.
Size MeasureLines(BaseImplMFC& button, std::wstring text)
{
    std::erase(text, L'\r');
    const std::vector<std::wstring> lines = TeskLibUtils::SplitWString(text, L'\n');
    if (lines.empty())
        return {};
    Size size(0, button.MeasureText(lines.front()).cy * static_cast<int>(lines.size()));
    for (const std::wstring& line : lines)
        size.width = std::max<int>(size.width, button.MeasureText(line).cx);
    return size;
}

FontData Completed(const FontData& change, FontData font)
{
    if (!change.faceName.empty())
        font.faceName = change.faceName.substr(0, LF_FACESIZE - 1);
    if (change.size > 0)
        font.size = change.size;
    for (const auto flag : {&FontData::bold, &FontData::italic, &FontData::underline}) {
        if (change.*flag != FontData::kNotSet)
            font.*flag = change.*flag;
    }
    return font;
}

}  // namespace

Button::impl::impl(const std::shared_ptr<CButton>& adopted)
    : window_(adopted ? adopted : std::make_shared<PushButtonMFC>(*this)),
      ownWindow_(adopted ? nullptr : static_cast<PushButtonMFC*>(window_.get()))
{
    if (adopted)
        return;
    GetCreateInfo().style = WS_VISIBLE | WS_TABSTOP | BS_MULTILINE;
    SetSizePolicy({SizePolicy::Policy::Minimum, SizePolicy::Policy::Fixed});
}

bool Button::impl::Create(HWND parent)
{
    const WidgetCreateInfo& info = GetCreateInfo();
    if (!Window().Create(info.text, info.style, info.rect, parent, info.id))
        return false;
    checkable_ = false;
    if (look_.style != ButtonStyle::Default)
        SetStyle(look_.style);
    UpdateNativePicture();
    return true;
}

Size Button::impl::IdealSize()
{
    if (!Handle())
        return MinimumSize();
    const int edge = GetSystemMetrics(SM_CXEDGE);
    const CSize padding = ButtonPadding();
    Size size(2 * (edge + padding.cx), 2 * (edge + padding.cy));
    size += MeasureLines(*this, Window().GetText());
    size += RoomForPicture();
    return size.GetInflated({Scaled(kSmallestSize.width), Scaled(kSmallestSize.height)}).GetInflated(MinimumSize());
}

Size Button::impl::RoomForPicture() const
{
    switch (look_.style) {
    case ButtonStyle::PictureLeft:
        return {pictureSize_, 0};
    case ButtonStyle::PictureAbove:
        return {0, pictureSize_};
    case ButtonStyle::Add:
        return {2 * ButtonPadding().cx + PlusSignLength(Window().GetClientRect().Height()), 0};
    default:
        return {};
    }
}

void Button::impl::UpdateColors()
{
    if (ownWindow_)
        ownWindow_->UpdateSkin();
}

void Button::impl::SetText(const std::wstring& text)
{
    Window().SetText(text);
    UpdateGeometry();
    // A button box measures its buttons itself, without a layout to tell it.
    if (const BaseGUIObject* parent = GetParentObject(); parent && parent->Type() == GuiType::ButtonBox)
        Of(parent)->UpdateGeometry();
}

void Button::impl::SetChecked(bool checked)
{
    if (!checkable_)
        MakeCheckable();
    Window().SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
    Window().Invalidate();
}

void Button::impl::MakeCheckable()
{
    checkable_ = RecreateWindow([this](const OldWindow& old) {
        const DWORD style = (old.style & ~BS_TYPEMASK) | BS_PUSHLIKE | BS_AUTOCHECKBOX;
        if (!Window().Create({}, style, old.rect, old.parent, old.id))
            return false;
        Window().ModifyStyleEx(0, old.exStyle);
        return true;
    });
    if (!checkable_)
        throw OrlaneUIException("include\\MFC\\ButtonImplMFC", 1617, "SetChecked re-create error");
    UpdateNativePicture();
}

void Button::impl::SetFont(const FontData& font)
{
    fontData_ = Completed(font, GetFont());
    LOGFONTW description{};
    description.lfHeight = SaturatingCast<LONG>(fontData_->size * 10);
    description.lfWeight = fontData_->bold > 0 ? FW_BOLD : FW_NORMAL;
    description.lfItalic = fontData_->italic > 0;
    description.lfUnderline = fontData_->underline > 0;
    description.lfCharSet = DEFAULT_CHARSET;
    SetFaceName(description, fontData_->faceName);

    if (CFont made; made.CreatePointFontIndirect(description)) {
        Window().SetFont(made);
        font_ = std::move(made);
    }
    UpdateGeometry();
}

FontData Button::impl::GetFont() const
{
    if (fontData_)
        return *fontData_;
    const LOGFONTW font = GetLogFont(Window().GetFont());
    const int points = PixelsToPoints(-font.lfHeight);
    return {font.lfFaceName, static_cast<double>(points), font.lfWeight == FW_BOLD, font.lfItalic != 0,
            font.lfUnderline != 0};
}

void Button::impl::SetMenu(std::shared_ptr<ContextMenu> menu, bool showArrow)
{
    menu_ = std::move(menu);
    look_.menuArrow = showArrow;
    if (showArrow)
        TakeOverPainting();
    Window().Invalidate();
}

bool Button::impl::DropMenuDown()
{
    const KeepAlive alive(*this);
    // A copy, because an item's callback may take the menu off the button.
    if (const std::shared_ptr<ContextMenu> menu = menu_) {
        const CRect rect = Window().GetWindowRect();
        CallHost([&] { menu->Show(IsRightToLeft() ? rect.right : rect.left, rect.bottom); });
    }
    return static_cast<bool>(alive);
}

}  // namespace TeskLib
