#include "MFC/controls/ButtonImplMFC.h"

#include "MFC/controls/ButtonPictures.h"
#include "core/Opaque.h"

#include <TeskLib/TeskLibUtils.h>

#include <utility>

namespace TeskLib {

namespace {

SkinManagerColor OpaqueEntry(const RGBColor& color)
{
    return Opaque(color.GetPlatformColor());
}

const RGBColor& OrElse(const RGBColor& color, const RGBColor& substitute)
{
    return color.GetPlatformColor() == kUnsetColor ? substitute : color;
}

}  // namespace

void Button::impl::SetStyle(ButtonStyle style)
{
    look_.style = style;
    if (style != ButtonStyle::Default) {
        Window().ModifyStyle(BS_BITMAP | BS_CENTER, 0);
        MakeOwnerDrawn();
    } else if (Window().GetButtonType() == BS_OWNERDRAW) {
        Window().SetButtonType(checkable_ ? BS_AUTOCHECKBOX : BS_PUSHBUTTON);
    }
    if (style == ButtonStyle::Add)
        UpdateGeometry();
}

void Button::impl::MakeOwnerDrawn()
{
    Window().SetButtonType(BS_OWNERDRAW);
    Window().Invalidate();
}

/// False, with nothing changed, when there is no window or the library cannot paint it.
bool Button::impl::TakeOverPainting()
{
    if (!ownWindow_ || !Handle())
        return false;
    MakeOwnerDrawn();
    return true;
}

void Button::impl::Use3dStyle()
{
    look_.frame3d = true;
    MakeOwnerDrawn();
}

void Button::impl::SetCornerRadius(int radius)
{
    if (ownWindow_)
        look_.cornerRadius = radius;
    Window().Invalidate();
}

void Button::impl::DisableFocusMark(bool disable)
{
    if (ownWindow_)
        look_.focusMarkDisabled = disable;
    Window().Invalidate();
}

void Button::impl::SetTextColor(COLORREF color)
{
    if (!TakeOverPainting())
        return;
    SkinManager& skin = GetSkinManager();
    skin[Palette::ButtonText] = Opaque(color);
    skin[Palette::ButtonFocusOutline] = Opaque(color);
}

void Button::impl::SetTextColor(const RGBColor& normal, const RGBColor& disabled)
{
    if (!TakeOverPainting())
        return;
    SkinManager& skin = GetSkinManager();
    skin[Palette::ButtonText] = OpaqueEntry(normal);
    skin[Palette::ButtonFocusOutline] = OpaqueEntry(normal);
    skin[Palette::ButtonDisabledText] = OpaqueEntry(disabled);
    look_.borderByWindowStyle = false;
}

void Button::impl::SetBackgroundColor(COLORREF color, bool borderByStyle)
{
    if (!TakeOverPainting())
        return;
    look_.background = Opaque(color);
    look_.borderByWindowStyle = borderByStyle;
}

void Button::impl::SetBackgroundColor(const RGBColor& normal, const RGBColor& hover, const RGBColor& disabled,
                                      const RGBColor& focused, const RGBColor& pressed)
{
    if (!TakeOverPainting())
        return;
    SkinManager& skin = GetSkinManager();
    look_.background = static_cast<COLORREF>(FillColor(normal));
    skin[Palette::ButtonHoverBackground] = FillColor(hover);
    skin[Palette::ButtonDisabledBackground] = FillColor(disabled);
    skin[Palette::ButtonFocusedBackground] = FillColor(OrElse(focused, hover));
    skin[Palette::ButtonPressedBackground] = FillColor(OrElse(pressed, hover));
    look_.fillsByState = true;
    look_.borderByWindowStyle = false;
}

void Button::impl::SetBorderColor(const RGBColor& normal, const RGBColor& active, const RGBColor& disabled)
{
    if (!TakeOverPainting())
        return;
    SkinManager& skin = GetSkinManager();
    skin[Palette::ButtonBorder] = FillColor(normal);
    skin[Palette::ButtonActiveBorder] = FillColor(active);
    skin[Palette::ButtonDisabledBorder] = FillColor(disabled);
    look_.borderByWindowStyle = false;
}

SkinManagerColor Button::impl::FillColor(const RGBColor& color) const
{
    return look_.HonoursAlpha() ? color.GetPlatformColor() : OpaqueEntry(color);
}

void Button::impl::LoadPicture(PictureSlot slot, const unsigned char* data, int size, ImageTypes type,
                               ScalePicture scale, int iconSize, bool recolour)
{
    CRect room = Window().GetClientRect();
    room.DeflateRect(0, 0, 2, 2);
    CBitmap picture = LoadScaledPicture(data, size, type, iconSize, scale, room, Window());

    const bool normal = slot == PictureSlot::Normal;
    const bool resized = picture ? scale != ScalePicture::None || iconSize != 0 : normal && picture_;
    if (picture) {
        pictureSize_ = iconSize;
        recolour_ = recolour;
    } else if (normal) {
        pictureSize_ = 0;
    }
    ReplacePicture(normal ? picture_ : disabledPicture_, std::move(picture));
    if (resized)
        UpdateGeometry();
}

void Button::impl::GeneratePictureDisabled(bool recolour)
{
    if (!picture_)
        return;
    recolour_ = recolour_ || recolour;
    ReplacePicture(disabledPicture_, Silhouette(picture_, Palette::ButtonDisabledText));
}

void Button::impl::ReplacePicture(CBitmap& slot, CBitmap picture)
{
    // The control may be showing the old picture, which therefore lives until it has been given the new one.
    const CBitmap old = std::exchange(slot, std::move(picture));
    UpdateNativePicture();
    Window().Invalidate();
}

void Button::impl::UpdateNativePicture()
{
    const HBITMAP picture = CurrentPicture();
    if (picture == Window().GetBitmap())
        return;
    if (!picture)
        Window().ModifyStyle(BS_BITMAP, 0);
    else if (Window().GetButtonType() == BS_PUSHBUTTON)
        Window().ModifyStyle(0, BS_BITMAP | BS_CENTER);
    Window().SetBitmap(picture);
}

HBITMAP Button::impl::CurrentPicture() const
{
    return disabledPicture_ && !Window().IsWindowEnabled() ? disabledPicture_ : picture_;
}

CBitmap Button::impl::HighContrastPicture()
{
    const HBITMAP picture = CurrentPicture();
    if (!picture || !recolour_ || GetSkinManager().GetSkinMode() != SkinMode::HCMDark)
        return {};
    return Silhouette(picture, picture == picture_ ? Palette::ButtonText : Palette::ButtonDisabledText);
}

CBitmap Button::impl::Silhouette(HBITMAP picture, Palette color)
{
    return MakeSilhouette(picture, Color(color), Window());
}

}  // namespace TeskLib
