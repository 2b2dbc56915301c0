#pragma once

#include "MFC/controls/ButtonPainter.h"
#include "MFC/core/BaseImplMFC.h"

#include <TeskLib/Button.h>

namespace TeskLib {

class PushButtonMFC;

class Button::impl : public BaseImplMFC {
public:
    enum class PictureSlot { Normal, Disabled };

    /// Without a window object to adopt, it makes its own.
    explicit impl(const std::shared_ptr<CButton>& adopted = nullptr);

    CWnd* GetPlatformWindow() override { return window_.get(); }
    CButton& Window() const { return *window_; }

    bool Create(HWND parent) override;
    Size IdealSize() override;
    Size MinimumIdealSize() override { return IdealSize(); }
    void UpdateColors() override;

    void SetText(const std::wstring& text);
    void SetChecked(bool checked);
    void SetFont(const FontData& font);
    FontData GetFont() const;

    void SetMenu(std::shared_ptr<ContextMenu> menu, bool showArrow);
    /// Shows the menu, if there is one, until the user has chosen. False when the button has gone meanwhile.
    bool DropMenuDown();

    // The look: ButtonAppearance.cpp.

    const ButtonLook& Look() const { return look_; }
    void SetStyle(ButtonStyle style);
    void Use3dStyle();
    void SetCornerRadius(int radius);
    void DisableFocusMark(bool disable);
    void SetTextColor(COLORREF color);
    void SetTextColor(const RGBColor& normal, const RGBColor& disabled);
    void SetBackgroundColor(COLORREF color, bool borderByStyle);
    void SetBackgroundColor(const RGBColor& normal, const RGBColor& hover, const RGBColor& disabled,
                            const RGBColor& focused, const RGBColor& pressed);
    void SetBorderColor(const RGBColor& normal, const RGBColor& active, const RGBColor& disabled);

    void LoadPicture(PictureSlot slot, const unsigned char* data, int size, ImageTypes type, ScalePicture scale,
                     int iconSize, bool recolour);
    void GeneratePictureDisabled(bool recolour);
    bool HasDisabledPicture() const { return disabledPicture_ != nullptr; }
    /// The picture for the present state, enabled or not; null without one.
    HBITMAP CurrentPicture() const;
    /// Its silhouette in the text colour, when the skin and the host call for one.
    CBitmap HighContrastPicture();
    /// Lends the current picture to the control.
    void UpdateNativePicture();

private:
    void MakeCheckable();
    Size RoomForPicture() const;
    void MakeOwnerDrawn();
    bool TakeOverPainting();
    SkinManagerColor FillColor(const RGBColor& color) const;
    void ReplacePicture(CBitmap& slot, CBitmap picture);
    CBitmap Silhouette(HBITMAP picture, Palette color);

    ButtonLook look_;
    CBitmap picture_;
    CBitmap disabledPicture_;
    int pictureSize_ = 0;
    bool recolour_ = true;
    CFont font_;
    std::optional<FontData> fontData_;
    std::shared_ptr<ContextMenu> menu_;
    bool checkable_ = false;
    const std::shared_ptr<CButton> window_;
    PushButtonMFC* const ownWindow_;  ///< The same object; null when it is the host's.
};

}  // namespace TeskLib
