#pragma once

#include <TeskLib/BaseGUIObject.h>
#include <TeskLib/Enums.h>
#include <TeskLib/FontData.h>
#include <TeskLib/RGBColor.h>
#include <TeskLib/platform/Button.h>

#include <memory>
#include <string>

namespace TeskLib {

class ContextMenu;

/// A push button ("QPushButton"). It is the system's own button until a style, a colour or a menu arrow is set; from
/// then on the library draws it. The text and colour setters need the window, and do nothing before Create.
class TESKLIB_API Button : public BaseGUIObject {
public:
    class impl;

    /// How the button looks. Any other value is drawn like PictureLeft.
    enum class ButtonStyle {
        Default = 0,              ///< The system's button; a flat, bordered rectangle once a colour is set.
        PictureLeft = 1,          ///< Flat, with the picture before the caption.
        PictureAbove = 2,         ///< Flat, with the picture above the caption.
        PictureOnly = 3,          ///< Flat; the caption is not drawn.
        Rounded = 4,              ///< A rounded accent button, with the picture before the caption.
        Add = 5,                  ///< A plus sign before the caption.
        TextOnly = 6,             ///< The caption alone.
        Link = 7,                 ///< The caption alone, underlined.
        RoundedPictureLeft = 8,   ///< Looks like Rounded, but its colours are always opaque.
        RoundedPictureAbove = 9,  ///< Like RoundedPictureLeft, with the picture above the caption.
    };

    /// The corner radius that stands for half the button's height.
    static const int ROUNDED_BUTTON_DEFAULT_RADIUS = 0;

    Signal<> clicked;  ///< Emitted on a click, and on Enter when the style is not Default.

    Button();

    /// Uses the caller's window object, which then does its own painting and click handling. Colours, the
    /// corner radius and the focus mark have no effect on it; a style makes it owner-drawn.
    explicit Button(std::shared_ptr<Platform::CButton> window);
    ~Button() override;

    /// Sets the caption and lays the dialog out again. '&' marks the mnemonic and '\n' breaks the line.
    void SetText(const std::wstring& text);
    std::wstring GetText() const;

    /// Presses or releases the button. The first call turns it, for good, into one that toggles on a click.
    /// Throws OrlaneUIException before Create, or when the window cannot be made again.
    virtual void SetChecked(bool checked);
    virtual bool GetCheck();

    /// Shows the encoded picture; data that cannot be decoded removes the picture. iconSize picks the image of an icon
    /// file and is the room, in pixels, that IdealSize keeps for the picture. With recolour, the high-contrast skin
    /// shows the picture's silhouette in the text colour.
    virtual void LoadPicture(const unsigned char* data, int size, ImageTypes type,
                             ScalePicture scale = ScalePicture::ByScaleFactor, int iconSize = 0, bool recolour = true);

    /// As above, from a file whose extension gives its type. A file that cannot be opened changes nothing.
    virtual void LoadPicture(const std::wstring& path, ScalePicture scale = ScalePicture::ByScaleFactor,
                             int iconSize = 0, bool recolour = true);

    /// As LoadPicture, for the picture that is shown while the button is disabled.
    virtual void LoadPictureDisabled(const unsigned char* data, int size, ImageTypes type,
                                     ScalePicture scale = ScalePicture::ByScaleFactor, int iconSize = 0,
                                     bool recolour = true);
    virtual void LoadPictureDisabled(const std::wstring& path, ScalePicture scale = ScalePicture::ByScaleFactor,
                                     int iconSize = 0, bool recolour = true);

    /// Makes the disabled picture: the picture's silhouette in the disabled text colour. Needs a picture.
    virtual void GeneratePictureDisabled(bool recolour = true);

    /// Default also gives the drawing back to the system, until the next colour is set.
    virtual void SetStyle(ButtonStyle style);

    /// The same as SetStyle.
    virtual void UseTextAndIcon(ButtonStyle style);
    virtual ButtonStyle GetStyle();

    /// Sets the colour (a COLORREF) of the caption and the focus ring, even where the skin has locked it.
    virtual void SetTextColor(int colour);
    void SetTextColor(RGBColor normal, RGBColor disabled);

    /// Sets the fill (a COLORREF). With borderByStyle, a Default button keeps that fill under the mouse too, and has a
    /// border only when its window has WS_BORDER.
    void SetBackgroundColor(unsigned colour, bool borderByStyle = false);

    /// Sets the fill of every state; a focused or pressed colour of 0xFFFFFFFF stands for hover. Only the styles
    /// Rounded, Add, TextOnly and Link honour alpha, so set the style first.
    void SetBackgroundColor(RGBColor normal, RGBColor hover, RGBColor disabled, RGBColor focused = RGBColor(-1),
                            RGBColor pressed = RGBColor(-1));

    /// Sets the border; active is for a hovered, focused or pressed button. Alpha is treated as for the fill.
    void SetBorderColor(RGBColor normal, RGBColor active, RGBColor disabled);

    /// Puts a raised frame around a flat button.
    void Use3dStyle();

    /// The corner radius of the rounded styles, in pixels; below 1 it is half the button's height.
    void SetRoundedButtonCornerRadius(int radius);
    int GetRoundedButtonCornerRadius();

    /// Suppresses the focus mark of a button that the library draws.
    void DisableFocusRect(bool disable);
    bool IsDisableFocusRect();

    /// Changes the font and lays the dialog out again. Fields that are not set keep their current values.
    void SetFont(const FontData& font);
    FontData GetFont();

    /// Drops menu down on every click, before clicked is emitted; when the chosen item throws, what it threw is logged
    /// and clicked is not emitted. showArrow draws an arrow below the caption.
    void InsertMenuBar(std::shared_ptr<ContextMenu> menu, bool showArrow = true);
    void RemoveMenuBar();
};

}  // namespace TeskLib
