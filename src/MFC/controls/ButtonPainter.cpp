#include "MFC/controls/ButtonPainter.h"

#include "MFC/controls/ButtonPictures.h"
#include "MFC/controls/SmoothCanvas.h"
#include "MFC/core/RoundRect.h"
#include "MFC/core/TextShaping.h"
#include "core/Dpi.h"
#include "core/Opaque.h"

#include <TeskLib/TeskLibUtils.h>

#include <algorithm>
#include <array>

namespace TeskLib {

namespace {

using Style = Button::ButtonStyle;

constexpr int kMenuArrowSize = 4;
constexpr int kFocusRingInset = 2;

/// The top left corner of something of this size in the middle of something of that size.
CPoint Centred(CSize inner, CSize outer)
{
    return {(outer.cx - inner.cx) / 2, (outer.cy - inner.cy) / 2};
}

void DrawFocusRing(Gdiplus::Graphics& graphics, CRect button, COLORREF color, int radius)
{
    button.DeflateRect(kFocusRingInset, kFocusRingInset);
    DrawRoundRect(graphics, ToGdiplusRect(button), ToArgb(color), radius, radius, radius, radius, true, 1.0f);
}

/// From the top of the menu arrow to the bottom of the button.
int MenuArrowRoom()
{
    return ButtonPadding().cy + Scaled(kMenuArrowSize);
}

/// Blends the colour over what is there.
void Tint(CDC& dc, const CRect& rect, COLORREF color)
{
    DrawSmoothly(dc, rect, [&](Gdiplus::Graphics& graphics) {
        const Gdiplus::SolidBrush brush(ToTranslucentArgb(color));
        // The anti-aliased edges are to fall outside the area.
        graphics.FillRectangle(&brush, Gdiplus::Rect(rect.left - 1, rect.top - 1, rect.Width() + 2, rect.Height() + 2));
    });
}

}  // namespace

bool ButtonLook::IsRounded() const
{
    return style == Style::Rounded || style == Style::RoundedPictureLeft || style == Style::RoundedPictureAbove;
}

bool ButtonLook::IsFlat() const
{
    return style < Style::Default || style > Style::RoundedPictureAbove ||
           (style >= Style::PictureLeft && style <= Style::PictureOnly);
}

bool ButtonLook::HonoursAlpha() const
{
    return style >= Style::Rounded && style <= Style::Link;
}

CSize ButtonPadding()
{
    return {Scaled(2), Scaled(3)};
}

int PlusSignLength(int height)
{
    // Even, so that the bars cross at a pixel in the middle of both.
    return (height - 2 * (height / 3)) / 2 * 2;
}

ButtonPainter::ButtonPainter(CDC& dc, const CWnd& window, const SkinManager& skin, const ButtonLook& look,
                             const ButtonState& state)
    : dc_(dc),
      window_(window),
      skin_(skin),
      look_(look),
      state_(state),
      item_(window.GetClientRect()),
      caption_(window.GetText()),
      saved_(dc)
{
    if (const HFONT font = window.GetFont())
        SelectObject(dc_, font);
    dc_.SetBkMode(TRANSPARENT);
    dc_.SetTextColor(TextColor());
}

void ButtonPainter::PaintStyled()
{
    if (look_.style == Style::Default)
        PaintBordered();
    else if (look_.IsFlat())
        PaintFlat();
    else if (look_.IsRounded())
        PaintRounded();
    else if (look_.style == Style::Add)
        PaintAdd();
    else
        PaintText();
    DrawMenuArrow();
}

void ButtonPainter::PaintSkinned()
{
    const COLORREF border = Color(Palette::ButtonActiveBorder);
    if (state_.pressed) {
        DrawBox(item_, Color(Palette::ButtonPressedBackground), border);
    } else if (state_.hovered) {
        DrawBox(item_, Color(Palette::ButtonHoverBackground), border);
    } else {
        DrawBox(item_, Color(Palette::ButtonBackground),
                Color(state_.disabled ? Palette::ButtonDisabledBorder : Palette::ButtonBorder));
        if (HasFocusMark()) {
            DrawSmoothly(dc_, item_, [&](Gdiplus::Graphics& graphics) {
                DrawFocusRing(graphics, item_, Color(Palette::ButtonFocusOutline), 0);
            });
        }
    }
    DrawCentredContent(item_);
    DrawMenuArrow();
}

void ButtonPainter::PaintBordered()
{
    const CRect face = Draw3dFrame();
    const COLORREF fill = look_.borderByWindowStyle && !state_.disabled ? RestingFill() : FillByState();
    const bool borderless = look_.borderByWindowStyle && !(window_.GetStyle() & WS_BORDER);
    DrawBox(face, fill, borderless ? fill : BorderByState(Palette::ButtonPressedBorder));
    DrawCentredContent(face);
    if (HasFocusMark())
        dc_.DrawFocusRect(item_);
}

void ButtonPainter::PaintFlat()
{
    const CRect face = Draw3dFrame();
    dc_.FillSolidRect(face, look_.fillsByState ? FillByState() : look_.background.value_or(Backdrop()));
    DrawPictureAndCaption(face);
    if (HasFocusMark())
        DrawDottedFocusRect();
}

void ButtonPainter::PaintRounded()
{
    const int radius = look_.cornerRadius < 1 ? item_.Height() / 2 : look_.cornerRadius;
    dc_.FillSolidRect(item_, Color(Palette::DialogBackground));
    DrawSmoothly(dc_, item_, [&](Gdiplus::Graphics& graphics) {
        const Gdiplus::SolidBrush fill(ToTranslucentArgb(FillByState()));
        const Gdiplus::ARGB border = ToTranslucentArgb(BorderByState(Palette::ButtonActiveBorder));
        FillRoundRect(graphics, fill, ToGdiplusRect(item_), border, radius, radius, radius, radius);
        if (HasFocusMark() && !state_.hovered)
            DrawFocusRing(graphics, item_, Color(Palette::ButtonFocusOutline), radius - kFocusRingInset);
    });
    if (state_.picture)
        DrawPictureAndCaption(item_);
    else
        DrawCentredCaption(item_);
}

void ButtonPainter::PaintAdd()
{
    dc_.FillSolidRect(item_, Backdrop());
    Tint(dc_, item_, RestingFill());

    const int third = item_.Height() / 3;
    const int padding = ButtonPadding().cx;
    const int captionWidth = CaptionSize().cx;
    const bool fits = item_.Width() > third + 4 * padding + captionWidth;
    const int plusRight = fits ? (item_.right + third - 3 * padding - captionWidth) / 2 : third + padding;

    const int length = PlusSignLength(item_.Height());
    const CPoint corner(plusRight - (item_.Height() - 2 * third), third);
    const COLORREF color = Opaque(TextColor());
    dc_.FillSolidRect(CRect(corner + CSize(0, length / 2), CSize(length + 1, 1)), color);
    dc_.FillSolidRect(CRect(corner + CSize(length / 2, 0), CSize(1, length + 1)), color);

    DrawCaption(ClearOfMenuArrow({plusRight + 2 * padding, item_.top, item_.right, item_.bottom}), DT_VCENTER);
}

void ButtonPainter::PaintText()
{
    dc_.FillSolidRect(item_, Backdrop());
    Tint(dc_, item_, RestingFill());
    DrawCentredCaption(item_);
    if (look_.style != Style::Link)
        return;

    const CSize size = CaptionSize();
    const CRect text(Centred(size, item_.Size()) + CSize(0, ClearOfMenuArrow(item_).top), size);
    const int y = std::min(item_.bottom - 2, text.bottom + 1);
    dc_.DrawLine({text.left, y}, {text.right, y}, TextColor());
    if (HasFocusMark())
        DrawDottedFocusRect();
}

/// Returns what the frame leaves of the button.
CRect ButtonPainter::Draw3dFrame()
{
    CRect face = item_;
    if (look_.frame3d) {
        const UINT relief = state_.disabled ? DFCS_FLAT : state_.pressed ? DFCS_PUSHED : 0;
        dc_.DrawFrameControl(face, DFC_BUTTON, DFCS_BUTTONPUSH | relief);
        face.DeflateRect(GetSystemMetrics(SM_CXEDGE), GetSystemMetrics(SM_CYEDGE));
    }
    return face;
}

void ButtonPainter::DrawBox(const CRect& rect, COLORREF fill, COLORREF border)
{
    dc_.FillSolidRect(rect, fill);
    dc_.FrameRect(rect, CBrush(border));
}

/// The picture, or else the caption.
void ButtonPainter::DrawCentredContent(const CRect& rect)
{
    if (state_.picture)
        DrawPicture(Centred(PictureSize(), rect.Size()));
    else
        DrawCentredCaption(rect);
}

void ButtonPainter::DrawPictureAndCaption(CRect rect)
{
    if (caption_.empty()) {
        DrawCentredContent(rect);
        return;
    }
    const CSize padding = ButtonPadding();
    if (look_.menuArrow)
        rect.bottom -= MenuArrowRoom();

    const CSize caption = CaptionSize();
    const CSize picture = PictureSize();
    const bool above = look_.style == Style::PictureAbove || look_.style == Style::RoundedPictureAbove;
    CRect text = rect;
    if (state_.picture && !above) {
        const int gap = Scaled(GetSystemMetrics(SM_CXEDGE));
        const int spare = rect.Width() - caption.cx;
        DrawPicture({std::max<int>(0, (spare - gap - picture.cx) / 2), Centred(picture, rect.Size()).y});
        text.left += (spare + gap + picture.cx) / 2;
        text.top = Centred(caption, rect.Size()).y;
    } else {
        if (state_.picture) {
            DrawPicture({Centred(picture, rect.Size()).x, Scaled(GetSystemMetrics(SM_CYEDGE)) + padding.cy});
            text.top = std::min(padding.cy + picture.cy, rect.bottom - caption.cy);
        }
        text.left += Centred(caption, rect.Size()).x;
        if (text.left < 0)
            text.left = padding.cx;
    }
    if (look_.style != Style::PictureOnly)
        DrawCaption(text, DT_LEFT);
}

void ButtonPainter::DrawCentredCaption(const CRect& rect)
{
    DrawCaption(CorrectedForCentring(dc_, ShownCaption(), ClearOfMenuArrow(rect)), DT_CENTER | DT_VCENTER);
}

/// Raises rect just so far that a caption in its middle ends above the menu arrow, or meets the top of the button.
CRect ButtonPainter::ClearOfMenuArrow(CRect rect) const
{
    if (!look_.menuArrow)
        return rect;
    const CSize caption = CaptionSize();
    const int top = rect.top + Centred(caption, rect.Size()).y;
    const int overlap = top + caption.cy - (item_.bottom - MenuArrowRoom());
    rect.OffsetRect(0, -std::max(std::min(overlap, top), 0));
    return rect;
}

void ButtonPainter::DrawCaption(const CRect& rect, UINT format)
{
    dc_.DrawTextW(caption_, rect, format | DT_SINGLELINE | (state_.showMnemonic ? 0 : DT_HIDEPREFIX));
}

/// at counts from the corner of the face, which lies inside the 3D frame.
void ButtonPainter::DrawPicture(CPoint at)
{
    if (look_.frame3d && !look_.IsRounded())
        at = {GetSystemMetrics(SM_CXEDGE) + std::max<int>(at.x, 0),
              GetSystemMetrics(SM_CYEDGE) + std::max<int>(at.y, 0)};
    DrawButtonPicture(dc_, state_.picture, at, state_.greyPicture);
}

void ButtonPainter::DrawMenuArrow()
{
    if (!look_.menuArrow)
        return;
    const int size = Scaled(kMenuArrowSize);
    const CPoint tip(item_.CenterPoint().x, item_.bottom - ButtonPadding().cy);
    dc_.FillPolygon(std::array<POINT, 3>{tip + CSize(-size, -size), tip, tip + CSize(size, -size)}, TextColor());
}

void ButtonPainter::DrawDottedFocusRect()
{
    const CPen pen(PS_DOT, 1, Color(Palette::ButtonFocusRect));
    const SelectObjectGuard selected(dc_, pen);
    const int right = item_.right - 1;
    const int bottom = item_.bottom - 1;
    dc_.Polyline(std::array<POINT, 5>{{{0, bottom}, {right, bottom}, {right, 0}, {0, 0}, {0, bottom}}});
}

std::wstring ButtonPainter::ShownCaption() const
{
    std::wstring shown = caption_;
    TeskLibUtils::RemoveSimpleAmpersand(shown);
    return shown;
}

CSize ButtonPainter::CaptionSize() const
{
    const std::wstring shown = ShownCaption();
    CSize size = dc_.GetTextExtent(shown);
    size.cx += ShapingCorrection(dc_, shown);
    return size;
}

CSize ButtonPainter::PictureSize() const
{
    const BITMAP info = GetBitmapInfo(state_.picture);
    return {info.bmWidth, info.bmHeight};
}

COLORREF ButtonPainter::TextColor() const
{
    return Color(state_.disabled ? Palette::ButtonDisabledText : Palette::ButtonText);
}

COLORREF ButtonPainter::RestingFill() const
{
    const bool frameless = look_.style >= Style::Add && look_.style <= Style::Link;
    return look_.background.value_or(Color(frameless ? Palette::DialogBackground : Palette::ButtonBackground));
}

COLORREF ButtonPainter::FillByState() const
{
    if (state_.disabled)
        return Color(Palette::ButtonDisabledBackground);
    if (state_.pressed)
        return Color(Palette::ButtonPressedBackground);
    if (state_.hovered)
        return Color(Palette::ButtonHoverBackground);
    return state_.focused ? Color(Palette::ButtonFocusedBackground) : RestingFill();
}

COLORREF ButtonPainter::BorderByState(Palette pressed) const
{
    if (state_.disabled)
        return Color(Palette::ButtonDisabledBorder);
    if (state_.pressed)
        return Color(pressed);
    return Color(state_.hovered || state_.focused ? Palette::ButtonActiveBorder : Palette::ButtonBorder);
}

/// What lies behind the button.
COLORREF ButtonPainter::Backdrop() const
{
    if (skin_.GetSkinMode() != SkinMode::Default)
        return Color(Palette::DialogBackground);
    return CClientDC(window_.GetParent()).GetBkColor();
}

}  // namespace TeskLib
