/*
 * Gives a control drawn scroll bars in place of its native ones. A frame window takes the
 * control's place, a clip window inside it holds the control and cuts off the native bars, and two
 * drawn bars lie in the strips left free. Scrolling on a drawn bar is forwarded to the control,
 * whose native scroll values are copied back afterwards, on painting and by a timer. The frame
 * owns itself through self_ until its window is gone. Messages to the control can run code that
 * destroys either of them, so references are held and checked around them.
 */
#include "MFC/views/CustomScrollWnd.h"

#include "MFC/controls/ScrollBarImplMFC.h"
#include "MFC/core/OwnerDialog.h"
#include "MFC/views/ViewSupport.h"
#include "core/ReadingDirection.h"

#include <TeskLib/platform/Barrier.h>
#include <TeskLib/platform/Dialog.h>

#include <algorithm>
#include <utility>

namespace TeskLib {

namespace {

constexpr UINT WM_SCROLLFRAME_LAYOUT = WM_USER + 100;
constexpr UINT_PTR kScrolledControlSubclass = 1;
constexpr UINT kClipWindowId = 200;
constexpr UINT_PTR kSynchronizeTimer = 100;
constexpr UINT kSynchronizeInterval = 100;

SCROLLINFO NativeScrollInfo(const CWnd& control, int kind)
{
    SCROLLINFO info{sizeof info, SIF_ALL};
    GetScrollInfo(control.GetSafeHwnd(), kind, &info);
    return info;
}

/// How far the client area reaches into the strips, so that no edge of a native bar shows beside the clip window.
CSize StripOverlap(DWORD style)
{
    return {(style & WS_VSCROLL) && !IsRightToLeft() ? 1 : 0, (style & WS_HSCROLL) ? 1 : 0};
}

/// A list ignores the position in a thumb message and asks its own bar, which nobody is dragging.
void ScrollListTo(CWnd& list, int kind, int position)
{
    const SCROLLINFO info = NativeScrollInfo(list, kind);
    // The last position that can be reached leaves a full page in view: a range of 0 to 99 with a
    // page of 10 ends at 90.
    const int last = std::max(info.nMin, info.nMax - static_cast<int>(info.nPage) + 1);
    const int distance = std::clamp(position, info.nMin, last) - info.nPos;
    // LVM_GETITEMRECT reads from the left field which part of the item is wanted.
    CRect row(LVIR_BOUNDS, 0, 0, 0);
    // LVM_SCROLL takes a distance in pixels, but a list's vertical bar counts rows. From row 5 to
    // row 8 at 20 pixels a row, that is 60. An empty list has no row to measure and is not
    // scrolled.
    if (kind == SB_HORZ)
        list.Send(LVM_SCROLL, distance, 0);
    else if (list.Send(LVM_GETITEMRECT, 0, &row))
        list.Send(LVM_SCROLL, 0, static_cast<LPARAM>(distance) * row.Height());
}

/// Changing the parent hides a window for a moment, which costs it the focus.
void ReparentKeepingFocus(CWnd& window, HWND parent)
{
    const HWND focus = GetFocus();
    window.SetParent(parent);
    // SetParent sends messages, so the window that had the focus may be gone by now.
    if (focus != GetFocus() && IsWindow(focus))
        SetFocus(focus);
}

}  // namespace

// Returns the frame that is already there if the control has one. Null if the widget has no window
// yet or the frame cannot be made.
CCustomScrollWnd* CCustomScrollWnd::Attach(BaseGUIObject* widget)
{
    BaseImplMFC* impl = BaseImplMFC::Of(widget);
    if (!impl || !impl->Handle())
        return nullptr;
    if (!Of(impl->Handle())) {
        const auto frame = std::make_shared<CCustomScrollWnd>();
        frame->self_ = frame;
        const KeepAlive alive(*impl);
        if (!frame->CreateFrame(*impl) || !alive) {
            frame->DestroyWindow();
            // PostNcDestroy does not come for a window that was never created, so the reference to
            // itself must be dropped here as well.
            frame->self_.reset();
            return nullptr;
        }
    }
    return Of(impl->Handle());
}

void CCustomScrollWnd::Detach(BaseGUIObject* widget)
{
    BaseImplMFC* impl = BaseImplMFC::Of(widget);
    if (CCustomScrollWnd* frame = impl ? Of(impl->Handle()) : nullptr) {
        const KeepAlive alive(*impl);
        frame->Dismantle();
    }
}

CCustomScrollWnd* CCustomScrollWnd::Of(HWND control)
{
    // The control lies in the clip window, and that in the frame.
    const HWND clip = control ? ::GetParent(control) : nullptr;
    return clip ? FromHandleAs<CCustomScrollWnd>(::GetParent(clip)) : nullptr;
}

// The window that stands among the control's siblings: the frame if there is one, otherwise the
// control itself.
CWnd* CCustomScrollWnd::Outer(CWnd& control)
{
    CWnd* frame = Of(control.GetSafeHwnd());
    return frame ? frame : &control;
}

bool CCustomScrollWnd::CreateFrame(BaseImplMFC& widget)
{
    CWnd& control = *widget.GetPlatformWindow();
    const DWORD style = control.GetStyle();
    const DWORD exStyle = control.GetExStyle();
    // The border moves from the control to the frame, so that it encloses the drawn bars too. What
    // was taken is remembered for Dismantle to give back.
    removedStyle_ = style & WS_BORDER;
    removedExStyle_ = exStyle & WS_EX_CLIENTEDGE;

    const DWORD toolWindow = (exStyle & WS_EX_TOOLWINDOW) ? WS_EX_TOOLWINDOW | WS_EX_TOPMOST : 0;
    // The frame takes over the control's place, id, and disabled and group state.
    // WS_EX_CONTROLPARENT, here and on the clip window, lets the dialog's keyboard navigation
    // reach the control inside.
    if (!CreateChild(Platform::AfxRegisterWndClass(0), L"CustomScrollBarFrame",
                     WS_CLIPCHILDREN | removedStyle_ | (style & (WS_DISABLED | WS_GROUP)), control.GetRectInParent(),
                     control.GetParent(), control.GetDlgCtrlID(), WS_EX_CONTROLPARENT | removedExStyle_ | toolWindow))
        return false;
    // The bars must lie on the side where the control has its own.
    ModifyStyleEx(WS_EX_LAYOUTRTL, exStyle & WS_EX_LAYOUTRTL);
    const wchar_t* plainChild =
        Platform::AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, LoadCursorW(nullptr, IDC_ARROW));
    if (!clipWindow_.CreateChild(plainChild, L"LIMIT", WS_VISIBLE, CRect(), GetSafeHwnd(), kClipWindowId,
                                 WS_EX_CONTROLPARENT) ||
        !CreateBar(vertScrollBar_, SBS_VERT) || !CreateBar(horzScrollBar_, SBS_HORZ))
        return false;

    const bool visible = (style & WS_VISIBLE) != 0;
    // Goes directly behind the control in the z-order, which is also the tab order, so the control
    // keeps its turn once it has moved inside.
    SetWindowPos(control.GetSafeHwnd(), 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | (visible ? SWP_SHOWWINDOW : 0));
    // Null until here, so that OnMove, OnNcPaint and Synchronize do nothing while the windows are
    // being made.
    widget_ = &widget;
    // The data is the frame's handle and not its address, so that a frame that is gone is simply
    // not found.
    SetWindowSubclass(control.GetSafeHwnd(), ScrolledControlProc, kScrolledControlSubclass,
                      reinterpret_cast<DWORD_PTR>(GetSafeHwnd()));
    control.ModifyStyle(removedStyle_, 0);
    control.ModifyStyleEx(removedExStyle_, 0);
    ReparentKeepingFocus(control, clipWindow_.GetSafeHwnd());
    const CRect inside = GetClientRect();
    // SWP_FRAMECHANGED makes the control calculate its client area anew, now without its border
    // and with the subclass in place to widen it.
    control.SetWindowPos(nullptr, 0, 0, inside.Width(), inside.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    Arrange();
    // A control can change its scroll values without painting, so they are also polled.
    SetTimer(kSynchronizeTimer, kSynchronizeInterval);
    return true;
}

bool CCustomScrollWnd::CreateBar(ScrollBar& bar, DWORD orientation)
{
    // No tab stop: the bars of a control do not take the focus from it.
    BaseImplMFC::Of(&bar)->SetCreateInfo({.style = WS_CHILD | orientation});
    BaseImplMFC::Of(&bar)->madeByHost = false;
    if (!bar.Create(GetSafeHwnd()))
        return false;
    if (OwnerDialog* dialog = OwnerDialog::Around(GetSafeHwnd()))
        dialog->AddExtraObject(bar);
    return true;
}

void CCustomScrollWnd::Dismantle()
{
    // DestroyWindow ends in PostNcDestroy, which drops self_; this copy keeps the object alive
    // until the method returns.
    const auto kept = self_;
    CWnd* control = Control();
    // Cleared before any window changes, so that the messages this causes no longer act on the
    // widget.
    widget_ = nullptr;
    if (control) {
        RemoveWindowSubclass(control->GetSafeHwnd(), ScrolledControlProc, kScrolledControlSubclass);
        // The frame's own destruction is taking the control along.
        if (dying_)
            return;
        const CRect place = GetRectInParent();
        control->ModifyStyle(0, removedStyle_);
        control->ModifyStyleEx(0, removedExStyle_);
        ReparentKeepingFocus(*control, GetParent());
        // Placed directly behind the frame, so that the control has its old place in the tab order
        // when the frame is gone.
        control->SetWindowPos(GetSafeHwnd(), place.left, place.top, place.Width(), place.Height(),
                              SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    DestroyWindow();
}

void CCustomScrollWnd::OnDestroy()
{
    // A parent gets WM_DESTROY before its children do, so the control's own WM_DESTROY finds this
    // already set when it calls Dismantle.
    dying_ = true;
    KillTimer(kSynchronizeTimer);
    Default();
}

void CCustomScrollWnd::PostNcDestroy()
{
    // This may delete the object, so nothing may follow it.
    self_.reset();
}

LRESULT CALLBACK CCustomScrollWnd::ScrolledControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                                       UINT_PTR, DWORD_PTR data)
{
    // Looked up anew after the control has had the message, since a slot may have detached or destroyed the frame.
    const auto withFrame = [data](auto action) {
        if (auto* frame = FromHandleAs<CCustomScrollWnd>(reinterpret_cast<HWND>(data))) {
            const auto kept = frame->self_;
            Barrier([&] { action(*frame); });
        }
    };
    // A control destroyed on its own takes its frame along. This comes before the control handles
    // the message, as its window is still needed to undo the changes.
    if (message == WM_DESTROY)
        withFrame([](CCustomScrollWnd& frame) { frame.Dismantle(); });
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_NCCALCSIZE || message == WM_PAINT || message == WM_ENABLE)
        withFrame([&](CCustomScrollWnd& frame) { frame.AfterControlMessage(message, wParam, lParam); });
    return result;
}

void CCustomScrollWnd::AfterControlMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ENABLE) {
        // Lets the frame, and with it the mouse input of the drawn bars, follow the control's
        // state.
        EnableWindow(wParam != 0);
    } else if (message == WM_PAINT) {
        Synchronize();
    } else if (wParam && Control()) {
        // Only with a nonzero wParam does lParam point to NCCALCSIZE_PARAMS. The first rectangle
        // now holds the client area the control has worked out, and a right edge of 183 beside a
        // native bar becomes 184.
        RECT& client = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0];
        const CSize overlap = StripOverlap(Control()->GetStyle());
        client.right += overlap.cx;
        client.bottom += overlap.cy;
        // Posted, so that no window is moved in the middle of the calculation, and only once
        // however many calculations come before it is handled.
        if (!layoutPosted_)
            layoutPosted_ = Post(WM_SCROLLFRAME_LAYOUT);
    }
}

LRESULT CCustomScrollWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_SCROLLFRAME_LAYOUT)
        return CWnd::WindowProc(message, wParam, lParam);
    // Reset before arranging, so that a calculation during Arrange can post the next layout.
    layoutPosted_ = false;
    Arrange();
    return 0;
}

void CCustomScrollWnd::OnSize(UINT, int width, int height)
{
    Default();
    // An empty size is passed over, and the control keeps the size it had.
    if (CWnd* control = Control(); control && width != 0 && height != 0) {
        const KeepAlive alive(*widget_);
        // The control gets the full client area, strips included, so that its native bars fall
        // outside the clip window.
        control->MoveWindow(0, 0, width, height);
        Arrange();
    }
}

void CCustomScrollWnd::OnMove(int, int)
{
    Default();
    if (widget_)
        widget_->ForgetGeometry();
}

ScrollBarMFC& CCustomScrollWnd::Bar(int kind) const
{
    return static_cast<ScrollBar::impl*>(BaseImplMFC::Of(kind == SB_VERT ? &vertScrollBar_ : &horzScrollBar_))
        ->Window();
}

void CCustomScrollWnd::Arrange()
{
    if (!Control())
        return;
    const DWORD style = Control()->GetStyle();
    const int strip = GetSystemMetrics(SM_CXVSCROLL);
    CRect clip = GetClientRect();
    clip.right -= (style & WS_VSCROLL) ? strip : 0;
    clip.bottom -= (style & WS_HSCROLL) ? strip : 0;
    // Mirrored, what the system copies along with a moved window lands at the unmirrored place, and the control's
    // rows and a bar's thumb would show twice or not at all until they are painted again.
    const UINT copyBits = (GetExStyle() & WS_EX_LAYOUTRTL) ? SWP_NOCOPYBITS : 0;
    clipWindow_.SetWindowPos(nullptr, clip.left, clip.top, clip.Width(), clip.Height(),
                             SWP_NOZORDER | SWP_NOACTIVATE | copyBits);

    // A left-to-right client area of 200 by 100 with both bars and strips of 17 gives a clip
    // window of 183 by 83 and a corner at 184, 84. The vertical bar then starts at 184, 0 and is
    // 84 high.
    const CSize overlap = StripOverlap(style);
    const CPoint corner(clip.right + overlap.cx, clip.bottom + overlap.cy);
    const auto showing = [style, copyBits](DWORD bar) -> UINT {
        return SWP_NOZORDER | SWP_NOACTIVATE | copyBits | ((style & bar) ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
    };
    Bar(SB_VERT).SetWindowPos(nullptr, corner.x, 0, strip, corner.y, showing(WS_VSCROLL));
    Bar(SB_HORZ).SetWindowPos(nullptr, 0, corner.y, corner.x, strip, showing(WS_HSCROLL));
    // A bar made while the frame had no size, as for a control that the host makes and places afterwards, shows
    // nothing of its skinned look until it is drawn again whole, background and frame too.
    for (const int kind : {SB_HORZ, SB_VERT})
        ::RedrawWindow(Bar(kind).GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    // Synchronize passes over hidden bars, so one that has just been shown gets its values here.
    Synchronize();
}

bool CCustomScrollWnd::OnEraseBkgnd(CDC& dc)
{
    // Fills what the child windows leave free, such as the corner between the two bars.
    dc.FillSolidRect(GetClientRect(), Bar(SB_VERT).Color(Palette::ScrollBarBackground));
    return true;
}

void CCustomScrollWnd::OnNcPaint()
{
    Default();
    // Comes after the default painting, so that the hook draws over the system's border.
    if (paintBorder && widget_)
        paintBorder(*this);
}

void CCustomScrollWnd::OnHScroll(UINT code, int position, HWND)
{
    Forward(SB_HORZ, code, position);
}

void CCustomScrollWnd::OnVScroll(UINT code, int position, HWND)
{
    Forward(SB_VERT, code, position);
}

void CCustomScrollWnd::Forward(int kind, UINT code, int position)
{
    CWnd* control = Control();
    if (!control)
        return;
    const KeepAlive alive(*widget_);
    // The message has just 16 bits for the position, so 70000 would arrive as 4464. The bar is
    // asked before the message is sent, since the control's answer to it can change the bar.
    const int wholePosition = Bar(kind).ThumbPosition(position);
    control->Send(kind == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, position));
    // Handling the message may have destroyed the control.
    if (!alive)
        return;
    if (code == SB_THUMBTRACK) {
        // While the thumb is dragged, the native bar does not move by itself. A list is scrolled
        // by the distance, and any other control has the position set on its native bar.
        if (Platform::HasWindowClass(control->GetSafeHwnd(), WC_LISTVIEWW))
            ScrollListTo(*control, kind, wholePosition);
        else
            SetScrollPos(control->GetSafeHwnd(), kind, wholePosition, TRUE);
    }
    // Shows where the control really went, which may differ from what was asked.
    CopyScrollInfo(kind);
}

void CCustomScrollWnd::OnTimer(UINT_PTR)
{
    Synchronize();
}

void CCustomScrollWnd::Synchronize()
{
    if (!widget_)
        return;
    for (const int kind : {SB_HORZ, SB_VERT}) {
        ScrollBarMFC& bar = Bar(kind);
        // The widget's skin can change at any time, so it is compared on each round, and colours
        // are renewed only on a change.
        if (FollowSkin(bar.GetSkinManager(), widget_->GetSkinManager())) {
            bar.Impl().UpdateColors();
            bar.Invalidate();
            Invalidate();
        }
        // A dragged thumb follows the mouse; copying the control's position on a timer tick would
        // pull it away.
        if ((bar.GetStyle() & WS_VISIBLE) && !bar.IsDragging())
            CopyScrollInfo(kind);
    }
}

void CCustomScrollWnd::CopyScrollInfo(int kind)
{
    if (!Control())
        return;
    const SCROLLINFO wanted = NativeScrollInfo(*Control(), kind);
    const SCROLLINFO shown = Bar(kind).GetScrollInfo();
    // Set only on a difference, since the timer comes here ten times a second and would otherwise
    // update an unchanged bar each time.
    if (wanted.nMin != shown.nMin || wanted.nMax != shown.nMax || wanted.nPage != shown.nPage ||
        wanted.nPos != shown.nPos)
        Bar(kind).SetScrollInfo(wanted);
}

}  // namespace TeskLib
