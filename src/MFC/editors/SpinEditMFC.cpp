/*
 * The edit part of a spin edit: it offers its text and selection to the rules, tells them about
 * each change, and draws its own border. Messages that may alter the text announce themselves
 * through BeforeChange, the control's notifications then lead to CheckText and OnTextChanged, and
 * typed characters must first pass FilterCharacter. The frame is calculated here too, with room
 * for round corners and with the text centred in height; DrawBorder paints what this leaves
 * outside the client area.
 */
#include "MFC/editors/SpinEditMFC.h"

#include "MFC/controls/SmoothCanvas.h"
#include "MFC/core/RoundRect.h"
#include "MFC/editors/LineField.h"
#include "MFC/editors/SpinEditImplMFC.h"
#include "MFC/editors/SystemBalloonTip.h"
#include "MFC/platform/MapRect.h"

namespace TeskLib {

namespace {

/// WM_CHAR is not among them, because the rules move the selection first.
bool MayChangeText(UINT message)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_IME_COMPOSITION:
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
    case WM_SETTEXT:
    case EM_REPLACESEL:
        return true;
    default:
        return false;
    }
}

}  // namespace

void SpinEditMFC::SetRefusalBalloon(const std::wstring& title, const std::wstring& text)
{
    balloonTitle_ = title;
    balloonText_ = text;
}

void SpinEditMFC::ScrollBack()
{
    // Read first, because the next call overwrites the selection. Each Select also scrolls the
    // caret into view, and the second puts the user's selection back.
    const Span selection = Selected();
    Select({});
    Select(selection);
}

ISpinEdit::Span SpinEditMFC::Selected() const
{
    const auto [start, end] = GetSel();
    return {start, end};
}

void SpinEditMFC::Select(Span span)
{
    SetSel(span.start, span.end);
    ScrollCaret();
}

void SpinEditMFC::Insert(wchar_t character)
{
    // Lets the user undo the insertion like typed text.
    constexpr WPARAM kCanUndo = TRUE;
    Send(EM_REPLACESEL, kCanUndo, std::wstring(1, character).c_str());
}

LRESULT SpinEditMFC::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Must come before the control handles the message, since its notifications arrive during the
    // handling and the text is different by then.
    if (MayChangeText(message))
        Impl().Rules().BeforeChange();
    if (message == WM_NCCALCSIZE) {
        // Both forms of the message begin with the proposed window rectangle, which becomes the client area.
        RECT& area = *reinterpret_cast<RECT*>(lParam);
        // Copied before the corners are cut off, because the text is centred in the height of the
        // whole window. The default handling comes in between: it takes the border off the
        // narrowed rectangle, and CentreText then works within the result.
        const RECT window = area;
        MakeRoomForCorners(area);
        const LRESULT result = WidgetWindow::WindowProc(message, wParam, lParam);
        CentreText(area, window.top, window.bottom - window.top);
        return result;
    }
    // Centring leaves a strip above the text outside the client area, so the default answer is
    // adjusted for points there.
    if (message == WM_NCHITTEST)
        return HitTestAboveText(GetSafeHwnd(), CPoint(lParam), WidgetWindow::WindowProc(message, wParam, lParam));
    if (message == WM_SETFONT) {
        const LRESULT result = WidgetWindow::WindowProc(message, wParam, lParam);
        // The centring depends on the height of the font, so the frame is calculated again, and
        // only after the control has taken the new font.
        RecalculateFrame();
        return result;
    }
    if (message != WM_PASTE)
        return WidgetWindow::WindowProc(message, wParam, lParam);

    // The control reports the change of a paste before it returns; a paste that changes nothing reports none.
    const KeepAlive alive(Impl());
    // BeforePaste and AfterPaste enclose the control's own handling. Handlers that run during the
    // paste may destroy the widget, so the rules are touched afterwards only if it is still alive.
    Impl().Rules().BeforePaste();
    const LRESULT result = WidgetWindow::WindowProc(message, wParam, lParam);
    if (alive)
        Impl().Rules().AfterPaste();
    return result;
}

bool SpinEditMFC::OnReflectedCommand(UINT code)
{
    // EN_UPDATE comes before the control shows the changed text and EN_CHANGE after it, so
    // CheckText has its turn before OnTextChanged.
    switch (code) {
    case EN_UPDATE:
        Impl().Rules().CheckText();
        return true;
    case EN_CHANGE:
        Impl().Rules().OnTextChanged();
        return true;
    case EN_KILLFOCUS:
        Impl().Rules().OnFocusLost();
        return true;
    default:
        return false;
    }
}

void SpinEditMFC::OnChar(wchar_t character)
{
    // A refused character never reaches the control, and the balloon appears only if both its
    // title and its text are set. A passed one is announced to the rules and then typed. Any other
    // verdict needs nothing more here.
    const SpinRules::KeyVerdict verdict = Impl().Rules().FilterCharacter(character);
    if (verdict == SpinRules::KeyVerdict::Refused) {
        if (!balloonTitle_.empty() && !balloonText_.empty())
            ShowSystemBalloonTip(GetSafeHwnd(), balloonTitle_, balloonText_, BalloonTipIconType::Error);
    } else if (verdict == SpinRules::KeyVerdict::Passed) {
        Impl().Rules().BeforeChange();
        Default();
    }
}

HBRUSH SpinEditMFC::CtlColor(CDC& dc, UINT)
{
    // Kept in a member because the system goes on using the returned brush after this call.
    background_ = CBrush(Color(Palette::EditBackground));
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(Color(Palette::EditBackground));
    dc.SetTextColor(Color(Palette::EditText));
    return background_;
}

void SpinEditMFC::OnSetFocus(HWND)
{
    Default();
    DrawBorder();
}

void SpinEditMFC::OnKillFocus(HWND)
{
    Default();
    DrawBorder();
}

void SpinEditMFC::OnNcPaint()
{
    DrawBorder();
}

void SpinEditMFC::MakeRoomForCorners(RECT& area) const
{
    const SpinEditControl& control = Impl().Window();
    const int inset = control.Radius().value_or(0);
    // Takes off the radius, but no more than the width there is: with a width of 3 and a radius of
    // 5 the left edge moves by 3, and the rectangle ends up empty instead of inverted.
    area.left += std::clamp<int>(area.right - area.left, 0, inset);
    // Systems differ on which side the rectangle calls left under a mirrored parent.
    if (control.IsMirrored())
        area.right -= std::clamp<int>(area.right - area.left, 0, inset);
}

void SpinEditMFC::CentreText(RECT& client, int windowTop, int windowHeight) const
{
    // The control writes a single line at the top of its client area, as a line edit would without its own centring.
    CClientDC dc(this);
    const SelectObjectGuard font(dc, GetFont());
    const TEXTMETRICW metrics = dc.GetTextMetricsW();
    const int top = windowTop + CentredTextTop(windowHeight, metrics.tmHeight + metrics.tmExternalLeading);
    // Text taller than the window would start above the client area; the clamp keeps the top
    // within it.
    client.top = std::clamp<LONG>(top, client.top, client.bottom);
}

COLORREF SpinEditMFC::BorderColor() const
{
    const Palette idle = IsHovered() ? Palette::EditHoverBorder : Palette::EditBorder;
    return GetSkinManager()[HasFocus() ? Palette::EditFocusBorder : idle].GetOwnColor();
}

void SpinEditMFC::DrawBorder()
{
    if (!Exists())
        return;
    GetSkinManager().UpdateCustomColors();

    // The context begins at the window's corner, not at that of the client area.
    const CRect frame = MapRect(GetWindowRect(), nullptr, GetSafeHwnd());
    const CRect whole({}, frame.Size());
    CWindowDC dc(this);
    // The button lies over the end of the border.
    for (CRect spared : {GetClientRect(), MapRect(Impl().Window().Button().GetWindowRect(), nullptr, GetSafeHwnd())}) {
        spared.OffsetRect(-frame.left, -frame.top);
        dc.ExcludeClipRect(spared);
    }

    // Fills only what the exclusions left over, including the strip above the centred text.
    dc.FillSolidRect(whole, Color(Palette::EditBackground));
    if (const auto radius = Impl().Window().Radius()) {
        // Only the end away from the button is round: with a radius of 4 it is 4 on the left and 0
        // on the right, and the reverse when mirrored.
        const int left = Impl().Window().IsMirrored() ? 0 : *radius;
        const int right = *radius - left;
        DrawSmoothly(dc, whole, [&](Gdiplus::Graphics& graphics) {
            DrawRoundRect(graphics, ToGdiplusRect(whole), ToArgb(BorderColor()), left, right, right, left, false, 1);
        });
    } else {
        dc.FrameRect(whole, CBrush(BorderColor()));
    }
}

}  // namespace TeskLib
