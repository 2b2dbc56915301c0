/*
 * Draws the two arrow buttons of a spin edit and turns presses on them into steps of the rules.
 * The up-down control sends a notification for each step, which marks a half as pressed, passes
 * the step on and keeps the control from moving its own position. Mouse messages maintain the
 * hovered half and clear the pressed marks, and painting reads that state through LookOf. RectOf
 * gives both drawing styles and the arrows the same two areas.
 */
#include "MFC/editors/SpinButtonMFC.h"

#include "MFC/controls/SmoothCanvas.h"
#include "MFC/core/RoundRect.h"
#include "MFC/editors/SpinEditImplMFC.h"

namespace TeskLib {

namespace {

CFont MakeSpinArrowFont()
{
    // CreatePointFontIndirect reads lfHeight in tenths of a point, so 80 is 8 points.
    constexpr int kTenthsOfPoints = 80;
    LOGFONTW description{};
    description.lfHeight = kTenthsOfPoints;
    description.lfWeight = FW_NORMAL;
    description.lfCharSet = SYMBOL_CHARSET;
    SetFaceName(description, L"Marlett");

    CFont font;
    font.CreatePointFontIndirect(description);
    return font;
}

}  // namespace

void SpinButtonMFC::PreSubclassWindow()
{
    hover_.reset();
    tracking_ = upperPressed_ = lowerPressed_ = false;
}

LRESULT SpinButtonMFC::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // In a double spin edit the font is handed to the edit part and the button doesn't take it; a
    // null font is dropped. Other spin edits pass the message on as usual.
    if (message != WM_SETFONT || Impl().Owner()->Type() != BaseGUIObject::GuiType::DoubleSpinEdit)
        return WidgetWindow::WindowProc(message, wParam, lParam);
    if (const auto font = reinterpret_cast<HFONT>(wParam))
        Impl().Window().EditPart().SetFont(font);
    return 0;
}

bool SpinButtonMFC::OnReflectedNotify(NMHDR& header, LRESULT& result)
{
    if (header.code != UDN_DELTAPOS)
        return false;
    // A positive delta belongs to the lower button and means a step down, so a delta of 1 becomes
    // Step(-1). Negating in 64 bits keeps the lowest int from overflowing; it saturates instead.
    const int delta = reinterpret_cast<const NMUPDOWN&>(header).iDelta;
    (delta > 0 ? lowerPressed_ : upperPressed_) = true;
    Invalidate();
    Impl().Rules().Step(SaturatingCast<int>(-static_cast<long long>(delta)));
    // Refused, or the control would write its own position into the edit part.
    result = TRUE;
    return true;
}

void SpinButtonMFC::OnMouseMove(UINT, CPoint point)
{
    Default();
    // Windows reports one mouse leave for each request. The flag avoids asking again on every
    // move, and OnMouseLeave clears it so that the next entry asks anew.
    if (!tracking_)
        tracking_ = TrackMouseEvent(TME_LEAVE);
    CRect upper = GetClientRect();
    // PtInRect leaves out the bottom edge: at a height of 21 the upper half covers rows 0 to 9,
    // and row 10 is already the lower half.
    upper.bottom /= 2;
    const Half half = upper.PtInRect(point) ? Half::Upper : Half::Lower;
    if (std::exchange(hover_, half) != half)
        Invalidate();
}

void SpinButtonMFC::OnMouseLeave()
{
    Default();
    tracking_ = false;
    hover_.reset();
    Invalidate();
}

void SpinButtonMFC::OnLButtonUp(UINT, CPoint)
{
    Default();
    // UDN_DELTAPOS tells of presses only, so the release of the mouse button has to end the
    // pressed look. Both marks are cleared, wherever the pointer is by then.
    upperPressed_ = lowerPressed_ = false;
    Invalidate();
}

CRect SpinButtonMFC::RectOf(Half half) const
{
    CRect rect = GetClientRect();
    // Leaves one pixel around for the frame. At a height of 20 the rectangle runs from 1 to 19 and
    // is split at 19 / 2 = 9, giving 1 to 9 and 9 to 19.
    rect.DeflateRect(1, 1);
    (half == Half::Upper ? rect.bottom : rect.top) = rect.bottom / 2;
    return rect;
}

SpinButtonMFC::Look SpinButtonMFC::LookOf(Half half) const
{
    // The pressed look shows only on the half under the pointer. While the other half is hovered,
    // this one gets the normal look without a check of the enabled state.
    if (hover_ == half) {
        const bool pressed = half == Half::Upper ? upperPressed_ : lowerPressed_;
        return {Color(pressed ? Palette::ButtonPressedBackground : Palette::ButtonHoverBackground),
                Color(Palette::ButtonActiveBorder)};
    }
    if (hover_ || IsWindowEnabled())
        return {Color(Palette::ButtonBackground), Color(Palette::ButtonBorder)};
    return {Color(Palette::ButtonDisabledBackground), Color(Palette::ButtonDisabledBorder)};
}

void SpinButtonMFC::OnDraw(CDC& dc)
{
    GetSkinManager().UpdateCustomColors();
    if (const auto radius = Impl().Window().Radius())
        DrawRounded(dc, *radius);
    else
        DrawSquare(dc);
    DrawArrows(dc);
}

void SpinButtonMFC::DrawSquare(CDC& dc) const
{
    dc.FrameRect(GetClientRect(), CBrush(Color(Palette::ControlFrame)));
    for (const Half half : {Half::Upper, Half::Lower}) {
        const Look look = LookOf(half);
        dc.FillSolidRect(RectOf(half), look.fill);
        dc.FrameRect(RectOf(half), CBrush(look.outline));
    }
}

void SpinButtonMFC::DrawRounded(CDC& dc, int radius) const
{
    const CRect whole = GetClientRect();
    dc.FillSolidRect(whole, Color(Palette::EditBackground));
    DrawSmoothly(dc, whole, [&](Gdiplus::Graphics& graphics) {
        const Gdiplus::ARGB frame = ToArgb(Color(Palette::ButtonBorder));
        DrawRoundRect(graphics, ToGdiplusRect(whole), frame, 0, radius, radius, 0, false, 1);
        for (const Half half : {Half::Upper, Half::Lower}) {
            const Look look = LookOf(half);
            const Gdiplus::SolidBrush fill(ToTranslucentArgb(look.fill));
            // The upper half passes the radius for one corner and the lower half for another, so
            // that the corners where the two halves meet stay square.
            FillRoundRect(graphics, fill, ToGdiplusRect(RectOf(half)), ToArgb(look.outline), 0,
                          half == Half::Upper ? radius : 0, half == Half::Lower ? radius : 0, 0);
        }
    });
}

void SpinButtonMFC::DrawArrows(CDC& dc) const
{
    // In Marlett these letters are the up and down arrows, so the text makes no sense in another
    // font.
    constexpr std::wstring_view kUpArrow = L"t";
    constexpr std::wstring_view kDownArrow = L"u";
    constexpr UINT kFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

    // The font is declared before the guard, which is therefore destroyed first and doesn't
    // outlive the font it selected.
    const CFont font = MakeSpinArrowFont();
    const SelectObjectGuard selected(dc, font);
    dc.SetTextColor(Color(IsWindowEnabled() ? Palette::ButtonText : Palette::ButtonDisabledText));
    dc.SetBkMode(TRANSPARENT);
    dc.DrawTextW(kUpArrow, RectOf(Half::Upper), kFormat);
    dc.DrawTextW(kDownArrow, RectOf(Half::Lower), kFormat);
}

}  // namespace TeskLib
