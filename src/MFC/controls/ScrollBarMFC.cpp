/*
 * Runs a scroll bar that leaves mouse handling to the system or, when skinned, does it here. In
 * the skinned case a press sets either drag_ for the thumb or pressed_ for an arrow or the track,
 * and NotifyParent sends the parent the scroll messages a native bar would send. OnScroll turns
 * such a notification into a new position and emits valueChanged. A press or drag ends in Release,
 * which is reached through the loss of the mouse capture, whatever caused it.
 */
#include "MFC/controls/ScrollBarMFC.h"

#include "MFC/controls/ScrollBarImplMFC.h"

#include <utility>

namespace TeskLib {

namespace {

constexpr UINT_PTR kFirstDelayTimer = 200;
constexpr UINT kFirstDelay = 450;
constexpr UINT_PTR kRepeatTimer = 100;
constexpr UINT kRepeatInterval = 100;

}  // namespace

bool ScrollBarMFC::IsSkinned() const
{
    const SkinMode mode = GetSkinManager().GetSkinMode();
    return mode != SkinMode::Default && mode != SkinMode::HCMDark;
}

ScrollValues ScrollBarMFC::Values() const
{
    const SCROLLINFO info = GetScrollInfo();
    return {info.nMin, info.nMax, static_cast<int>(info.nPage), info.nPos};
}

ScrollBarGeometry ScrollBarMFC::Geometry() const
{
    ScrollValues shown = Values();
    // During a drag the thumb follows the mouse, even if the host has not moved the stored
    // position yet.
    if (drag_)
        shown.position = drag_->position;
    const CSize size = GetClientRect().Size();
    return IsVertical() ? ScrollBarGeometry(shown, size.cy, size.cx) : ScrollBarGeometry(shown, size.cx, size.cy);
}

CRect ScrollBarMFC::RectOf(ScrollBarGeometry::Span span) const
{
    const CRect client = GetClientRect();
    return IsVertical() ? CRect(0, span.begin, client.right, span.end) : CRect(span.begin, 0, span.end, client.bottom);
}

LRESULT ScrollBarMFC::FilterMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The system names a scroll bar and its parts well enough.
    return message == WM_GETOBJECT ? Default() : WidgetWindow::FilterMessage(message, wParam, lParam);
}

LRESULT ScrollBarMFC::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The cast means something only for the messages that carry a SCROLLINFO, so info is not read
    // before the message is checked.
    auto* info = reinterpret_cast<SCROLLINFO*>(lParam);
    if (message == SBM_SETSCROLLINFO && info)
        return StoreScrollInfo(*info, wParam != 0);

    const LRESULT result = WidgetWindow::WindowProc(message, wParam, lParam);
    switch (message) {
    case SBM_GETSCROLLINFO:
        // The control knows nothing of a drag that is handled here, so the track position is
        // filled in after its own answer.
        if (drag_ && info && (info->fMask & SIF_TRACKPOS))
            info->nTrackPos = drag_->position;
        break;
    case WM_CAPTURECHANGED:
        // The release will go to another window, such as a message box that a slot has opened.
        Release();
        break;
    case WM_ENABLE:
    case WM_SETFOCUS:
    case WM_SIZE:
    case SBM_SETPOS:
    case SBM_SETRANGEREDRAW:
        // The control has painted its own look, or has kept some of the old picture.
        if (IsSkinned())
            Invalidate(false);
        break;
    }
    return result;
}

// The structure is taken by value, so that adding the page does not alter the caller's copy. The
// system cuts a page down to fit the range: a page of 10 set while the range is 0 to 0 becomes 1.
// Since page_ remembers 10, a later range of 0 to 100 gets it back.
LRESULT ScrollBarMFC::StoreScrollInfo(SCROLLINFO info, bool redraw)
{
    // Giving the page again with each range lets a host set the two in either order.
    if (info.fMask & SIF_PAGE) {
        page_ = info.nPage;
    } else if (info.fMask & SIF_RANGE) {
        info.fMask |= SIF_PAGE;
        info.nPage = page_;
    }
    const bool skinned = IsSkinned();
    // When skinned, the control must not redraw, as it would paint its own look over the skin.
    const LRESULT result = DefWindowProcW(SBM_SETSCROLLINFO, redraw && !skinned, reinterpret_cast<LPARAM>(&info));
    if (redraw && skinned)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return result;
}

bool ScrollBarMFC::OnReflectedScroll(bool, UINT code, int position)
{
    OnScroll(code, position);
    return false;
}

void ScrollBarMFC::OnScroll(UINT code, int position)
{
    const ScrollValues values = Values();
    // The sum is formed in 64 bits, so a step near the limits of int is clamped instead of
    // wrapping round.
    const auto moveBy = [&](long long step) { SetScrollPos(values.Clamp(values.position + step)); };
    switch (code) {
    case SB_LINEUP:
        moveBy(-static_cast<long long>(lineSize_));
        break;
    case SB_LINEDOWN:
        moveBy(lineSize_);
        break;
    case SB_PAGEUP:
        moveBy(-values.page);
        break;
    case SB_PAGEDOWN:
        moveBy(values.page);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        SetScrollPos(ThumbPosition(position));
        break;
    }
    // Sent for other codes too, with the position unchanged.
    Impl().Emit(&ScrollBar::valueChanged, GetScrollPos());
}

// A scroll message carries only 16 bits of the position. For 70000 it delivers 4464, which matches
// the low word of the track position, and so the full 70000 is used.
int ScrollBarMFC::ThumbPosition(int notified) const
{
    // A notification that does not come from a drag has no track position to match.
    const int tracked = GetScrollInfo().nTrackPos;
    return LOWORD(tracked) == LOWORD(notified) ? tracked : notified;
}

// MAKEWPARAM cuts the position to 16 bits; receivers get the whole of it from the track position.
void ScrollBarMFC::NotifyParent(UINT code, int position)
{
    SendMessageW(GetParent(), IsVertical() ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, position),
                 reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

HBRUSH ScrollBarMFC::CtlColor(CDC&, UINT)
{
    GetSkinManager().UpdateCustomColors();
    return IsSkinned() || GetSkinManager()[Palette::ScrollBarBackground].IsChanged() ? Impl().Background() : nullptr;
}

void ScrollBarMFC::OnLButtonDown(UINT, CPoint point)
{
    if (IsSkinned())
        Press(point);
    else
        Default();
}

void ScrollBarMFC::OnLButtonUp(UINT, CPoint point)
{
    if (!drag_ && pressed_ == ScrollPart::None) {
        if (!IsSkinned())
            Default();
        return;
    }
    // Windows sends WM_CAPTURECHANGED before this returns, so Release has already run, with its
    // last notification, when the hovered part is worked out from the final position.
    ReleaseCapture();
    SetHovered(GetClientRect().PtInRect(point) ? Geometry().PartAt(Along(point)) : ScrollPart::None);
}

void ScrollBarMFC::OnLButtonDblClk(UINT keys, CPoint point)
{
    if (!IsSkinned()) {
        Default();
        return;
    }
    // Windows sends a double click in place of the second press, so presses are replayed here, or
    // quick clicking would lose steps.
    const LPARAM packed = MAKELPARAM(point.x, point.y);
    Send(WM_LBUTTONDOWN, keys, packed);
    Send(WM_LBUTTONUP, keys, packed);
    // The real release ends this one.
    if (keys == MK_LBUTTON)
        Send(WM_LBUTTONDOWN, keys, packed);
}

void ScrollBarMFC::OnMouseMove(UINT, CPoint point)
{
    if (!IsSkinned()) {
        Default();
        return;
    }
    // Leave tracking works once for each request, so OnMouseLeave clears the flag and the next
    // move asks again.
    if (!tracking_)
        tracking_ = TrackMouseEvent(TME_LEAVE);
    if (drag_)
        DragTo(point);
    else if (pressed_ != ScrollPart::None)
        SetHovered(RectOf(Geometry().SpanOf(pressed_)).PtInRect(point) ? pressed_ : ScrollPart::None);
    else
        SetHovered(Geometry().PartAt(Along(point)));
}

void ScrollBarMFC::OnMouseLeave()
{
    tracking_ = false;
    SetHovered(ScrollPart::None);
    if (!IsSkinned())
        Default();
}

void ScrollBarMFC::SetHovered(ScrollPart part)
{
    if (std::exchange(hovered_, part) != part)
        Invalidate(false);
}

void ScrollBarMFC::Press(CPoint point)
{
    const ScrollPart part = Geometry().PartAt(Along(point));
    if (part == ScrollPart::None)
        return;
    SetCapture(GetSafeHwnd());
    Invalidate(false);
    hovered_ = part;
    if (part == ScrollPart::Thumb) {
        const int position = GetScrollPos();
        drag_ = Drag{Along(point), position, position};
        return;
    }
    // The state and the timer are set before the parent is told. Its handler may take the capture
    // away, and Release must then find something to undo; a timer started afterwards would outlast
    // the press.
    pressed_ = part;
    SetTimer(kFirstDelayTimer, kFirstDelay);
    NotifyParent(static_cast<UINT>(part));
}

void ScrollBarMFC::DragTo(CPoint point)
{
    // Measured from where the drag began, not from the last move, so rounding errors do not add
    // up.
    const int position = Geometry().Dragged(drag_->startPosition, Along(point) - drag_->grabbedAt);
    // The new position is stored before the notification, because receivers ask for it, and moves
    // that change nothing are not reported.
    if (std::exchange(drag_->position, position) != position)
        NotifyParent(SB_THUMBTRACK, position);
}

void ScrollBarMFC::Release()
{
    // The capture can also change when nothing is held here, and then no notification may go out.
    if (!drag_ && pressed_ == ScrollPart::None)
        return;
    StopRepeating();
    pressed_ = ScrollPart::None;
    // The drag lasts through its last notification, whose receivers ask for the track position.
    if (drag_)
        NotifyParent(SB_THUMBPOSITION, drag_->position);
    drag_.reset();
    Invalidate(false);
}

void ScrollBarMFC::OnTimer(UINT_PTR id)
{
    if (pressed_ == ScrollPart::None || (id != kFirstDelayTimer && id != kRepeatTimer)) {
        Default();
        return;
    }
    // The first tick scrolls as well: a held arrow moves at about 0, 450, 550 and 650
    // milliseconds.
    if (id == kFirstDelayTimer) {
        KillTimer(kFirstDelayTimer);
        SetTimer(kRepeatTimer, kRepeatInterval);
    }
    // The timer keeps running, so repeating resumes when the mouse returns to the part.
    if (hovered_ != pressed_)
        return;
    if (CanRepeat())
        NotifyParent(static_cast<UINT>(pressed_));
    else
        StopRepeating();
}

void ScrollBarMFC::StopRepeating()
{
    KillTimer(kFirstDelayTimer);
    KillTimer(kRepeatTimer);
}

/// Arrows repeat until the end of the range, and the track until the thumb has reached the mouse.
bool ScrollBarMFC::CanRepeat() const
{
    const ScrollValues values = Values();
    if (pressed_ == ScrollPart::FirstArrow)
        return values.position > values.minimum;
    if (pressed_ == ScrollPart::SecondArrow)
        return values.position < values.Last();
    POINT cursor{};
    // The cursor is asked for afresh, because the thumb can arrive under a mouse that is not
    // moving. PartAt then no longer names the pressed track, and repeating stops.
    return GetCursorPos(&cursor) && Geometry().PartAt(Along(ScreenToClient(cursor))) == pressed_;
}

}  // namespace TeskLib
