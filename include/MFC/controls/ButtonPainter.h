#pragma once

#include "MFC/Platform.h"

#include <TeskLib/Button.h>
#include <TeskLib/SkinManager.h>
#include <TeskLib/platform/Gdi.h>

#include <optional>
#include <string>

namespace TeskLib {

/// What the host has said about the look of a push button.
struct ButtonLook {
    Button::ButtonStyle style = Button::ButtonStyle::Default;
    std::optional<COLORREF> background;  ///< The fill at rest, in place of the skin's.
    bool fillsByState = false;           ///< The flat styles change their fill with the state too.
    bool borderByWindowStyle = false;    ///< One fill for every state, and a border only with WS_BORDER.
    bool frame3d = false;
    bool menuArrow = false;
    bool focusMarkDisabled = false;
    int cornerRadius = Button::ROUNDED_BUTTON_DEFAULT_RADIUS;

    bool IsRounded() const;
    /// Whether the picture, the caption and a dotted focus rectangle lie on a plain fill.
    bool IsFlat() const;
    bool HonoursAlpha() const;
};

/// How a push button is at the moment of painting.
struct ButtonState {
    bool disabled = false;
    bool pressed = false;
    bool hovered = false;
    bool focused = false;
    bool focusMarked = false;  ///< Not quite the same as focused: see PushButtonMFC.
    bool showMnemonic = false;
    HBITMAP picture = nullptr;
    bool greyPicture = false;  ///< The button is disabled and has no picture made for that.
};

/// The room between a push button's edge and its content, in pixels.
CSize ButtonPadding();

/// The length of the bars of the Add style's plus sign, for a button of this height.
int PlusSignLength(int height);

/// Paints a push button once.
class ButtonPainter {
public:
    ButtonPainter(CDC& dc, const CWnd& window, const SkinManager& skin, const ButtonLook& look,
                  const ButtonState& state);

    /// Paints an owner-drawn button, in the style of the look.
    void PaintStyled();

    /// Paints what the system would, but in the colours of the skin.
    void PaintSkinned();

private:
    void PaintBordered();
    void PaintFlat();
    void PaintRounded();
    void PaintAdd();
    void PaintText();

    CRect Draw3dFrame();
    void DrawBox(const CRect& rect, COLORREF fill, COLORREF border);
    void DrawCentredContent(const CRect& rect);
    void DrawPictureAndCaption(CRect rect);
    void DrawCentredCaption(const CRect& rect);
    void DrawCaption(const CRect& rect, UINT format);
    void DrawPicture(CPoint at);
    void DrawMenuArrow();
    void DrawDottedFocusRect();

    bool HasFocusMark() const { return state_.focusMarked && !look_.focusMarkDisabled; }
    CRect ClearOfMenuArrow(CRect rect) const;
    std::wstring ShownCaption() const;
    CSize CaptionSize() const;
    CSize PictureSize() const;
    COLORREF Color(Palette role) const { return skin_.GetColor(role); }
    COLORREF TextColor() const;
    COLORREF RestingFill() const;
    COLORREF FillByState() const;
    COLORREF BorderByState(Palette pressed) const;
    COLORREF Backdrop() const;

    CDC& dc_;
    const CWnd& window_;
    const SkinManager& skin_;
    const ButtonLook& look_;
    const ButtonState state_;
    const CRect item_;
    const std::wstring caption_;
    const SaveDCGuard saved_;
};

}  // namespace TeskLib
