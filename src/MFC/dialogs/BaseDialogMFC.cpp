#include "MFC/dialogs/BaseDialogMFC.h"

#include "MFC/core/EditBalloonTip.h"
#include "MFC/core/EventSubclass.h"
#include "MFC/dialogs/DialogFrame.h"
#include "MFC/dialogs/DialogImplMFC.h"
#include "MFC/dialogs/WidgetWindows.h"
#include "MFC/platform/InputState.h"
#include "MFC/platform/MapRect.h"
#include "core/HostCalls.h"
#include "core/Numbers.h"
#include "core/TeskLibConfig.h"
#include "layout/Layout.h"

#include <TeskLib/TeskLibUtils.h>
#include <TeskLib/platform/Barrier.h>

#include <dwmapi.h>

#include <algorithm>
#include <array>
#include <thread>

namespace TeskLib {
namespace {

constexpr DWORD kWarmUpPauseMs = 500;
constexpr size_t kWarmUpThreads = 10;

CSize OuterSize(const Size& client, CSize frame)
{
    return {SaturatingCast<int>(static_cast<long long>(client.width) + frame.cx),
            SaturatingCast<int>(static_cast<long long>(client.height) + frame.cy)};
}

/// Keeps one dimension of a scrolling dialog, and the largest client size that it may get, within limit.
void FitToScreen(LONG& outer, int& maximum, int frame, double limit)
{
    if (outer > limit) {
        outer = SaturatingCast<int>(std::max<double>(limit, frame));
        maximum = outer - frame;
    } else if (maximum > limit - frame) {
        maximum = SaturatingCast<int>(limit - frame);
    }
}

/// Of the window that a key is for.
bool IsButton(const MSG& key)
{
    const auto code = SendMessageW(key.hwnd, WM_GETDLGCODE, key.wParam, reinterpret_cast<LPARAM>(&key));
    return code & (DLGC_BUTTON | DLGC_RADIOBUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON);
}

/// Not the field of a combo box, which pages through its list.
bool IsSingleLineField(HWND window)
{
    const HWND parent = ::GetParent(window);
    return HasWindowClass(window, WC_EDITW) && !(GetWindowLongPtrW(window, GWL_STYLE) & ES_MULTILINE) &&
           !HasWindowClass(parent, WC_COMBOBOXW) && !HasWindowClass(parent, WC_COMBOBOXEXW);
}

}  // namespace

bool BaseDialogMFC::OnInitDialog()
{
    Dialog::impl& impl = Impl();
    const KeepAlive alive(impl);
    scrollState_.reset();
    designFrame_.reset();

    WarmUp();
    impl.OwningDialog()->SetTopLevelDlg(this);
    ApplyRequestedStyle();
    designFrame_ = FrameSize();
    TakeDesignSize();
    // The final border comes first, which saves laying the widgets out twice. A pop-up or child window keeps its
    // sizing border until the end, because without one the system would not hold it to the layout's limits.
    if (!(GetStyle() & (WS_POPUP | WS_CHILD)))
        ApplySizingBorder();
    if (!FillWithWidgets(alive))
        return false;

    impl.AnnounceDefaultButton();
    ApplySizingBorder();
    const CSize designFrame = FrameSize();
    designFrame_.reset();
    ApplyScrollLimits(designFrame);
    if (!alive)
        return false;

    impl.RecreateSkinObjects();
    WarmUp();
    if (!(impl.Contents().style & Dialog::kNotCentered))
        CenterWindow();
    return !impl.GetFocusedCtrlPtr();
}

void BaseDialogMFC::ApplyRequestedStyle()
{
    // The system gives every overlapped window a whole caption, whatever was asked for.
    const DWORD border = Impl().Contents().style & WS_CAPTION;
    if (border != WS_CAPTION)
        ModifyStyle(WS_CAPTION, border == WS_DLGFRAME ? 0 : WS_BORDER, SWP_FRAMECHANGED);
    if (IsDialogMirrored())
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);
}

void BaseDialogMFC::ApplySizingBorder()
{
    ModifyStyle(WS_THICKFRAME, Impl().Contents().resizable ? WS_THICKFRAME : 0, SWP_FRAMECHANGED);
}

void BaseDialogMFC::TakeDesignSize()
{
    CSize frame = FrameSize();
    if (GetSkinManager().GetSkinMode() != SkinMode::Default)
        frame = {0, frame.cy - 2 * GetSystemMetrics(SM_CYFRAME)};
    SetOuterSize(OuterSize(DesignSize(), frame));
}

/// Each step may call the host, which may end the dialog. False when it has.
bool BaseDialogMFC::FillWithWidgets(const KeepAlive& alive)
{
    Dialog::impl& impl = Impl();
    CreateChildWindows(impl.Contents().elements, *this, GetSafeHwnd(), impl.Contents().font);
    if (!alive)
        return false;
    CloseRadioGroups(impl.Contents().elements);

    Dialog& dialog = *impl.OwningDialog();
    InstallEventSubclass(GetSafeHwnd(), &dialog);
    // In a second run the layout still counts as activated.
    impl.UpdateLayout();
    Layout::ActivateAll(dialog);

    // The window is not visible yet; the update below serves for the skin as well.
    if (alive)
        Barrier([&] { dialog.SetSkinMode(TeskLibConfig::Instance().globalSkin.GetSkinMode(), false); });
    if (alive)
        CallHost([&] { dialog.InitializeControls(); });
    if (alive)
        impl.UpdateWindow();
    if (alive)
        impl.SendInitialShowEvents();
    return static_cast<bool>(alive);
}

void BaseDialogMFC::WarmUp() const
{
    if (!Impl().OwningDialog()->SupportPerformanceTest())
        return;
    Sleep(kWarmUpPauseMs);
    Barrier([] {
        std::array<std::jthread, kWarmUpThreads> threads;
        for (std::jthread& thread : threads)
            thread = std::jthread([] {});
    });
    Sleep(kWarmUpPauseMs);
}

bool BaseDialogMFC::PreTranslateMessage(MSG& message)
{
    // A copy, as the function may replace itself.
    if (const auto function = Impl().OwningDialog()->PreTranslateMessage()) {
        // A function that throws leaves the message to its window, as if nobody had seen it.
        const std::optional<int> answer = CallHost(std::optional<int>(), [&] { return function(&message); });
        if (!answer || *answer == 0 || *answer == 1)
            return answer == 1;
    }
    if (message.message == WM_KEYDOWN && ScrollByKey(message))
        return true;
    return CDialogEx::PreTranslateMessage(message);
}

void BaseDialogMFC::OnCancel()
{
    if (GetStyle() & WS_SYSMENU)
        Impl().Done(static_cast<int>(Dialog::DoneState::Cancel));
}

LRESULT BaseDialogMFC::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DIALOG_DONE:
        Impl().Done(static_cast<int>(Dialog::DoneState::OK));
        return 0;
    case WM_DIALOG_NEXTTAB:
        return SwitchTabFrom(reinterpret_cast<HWND>(wParam));
    case WM_COPYDATA:
        return OnCopyData(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    case WM_GETMINMAXINFO:
        LimitSize(*reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    case WM_NCCALCSIZE:
        return OnNcCalcSize(*reinterpret_cast<RECT*>(lParam));
    case WM_NCACTIVATE:
        if (!DrawsOwnFrame())
            break;
        OnNcPaint();
        return TRUE;
    case WM_SETTEXT:
    case WM_SETICON: {
        // The system answers these by drawing its own caption, without a WM_NCPAINT.
        const LRESULT result = Default();
        if (DrawsOwnFrame())
            PaintOwnFrame();
        return result;
    }
    case WM_NCLBUTTONDOWN:
        if (DrawsOwnFrame() && DialogFrame(*this).IsOnCloseButton(CPoint(lParam)))
            return Send(WM_CLOSE);
        break;
    default:
        break;
    }
    return CDialogEx::WindowProc(message, wParam, lParam);
}

void BaseDialogMFC::OnDestroy()
{
    Default();
    ClearBackgroundColor();
}

bool BaseDialogMFC::SwitchTabFrom(HWND page) const
{
    const bool backwards = GetAsyncKeyState(VK_SHIFT) < 0;
    return page && std::ranges::any_of(Impl().Widgets(), [&](const auto& widget) {
               return BaseImplMFC::Of(widget.get())->SwitchTabFrom(page, backwards);
           });
}

LRESULT BaseDialogMFC::OnCopyData(const COPYDATASTRUCT* data)
{
    const LRESULT result = Default();
    if (data) {
        CopyDataStruct copy{data->dwData, data->cbData, data->lpData};
        Impl().Emit(&Dialog::copyDataReceived, &copy);
    }
    return result;
}

LRESULT BaseDialogMFC::OnNcCalcSize(RECT& area)
{
    const CRect outer = area;
    const LRESULT result = Default();

    // A mirrored window has its vertical bar on the left. Wine draws it there, but makes room for it on the right.
    const int misplaced = (outer.right - area.right) - (area.left - outer.left);
    if (misplaced > 0 && (GetExStyle() & WS_EX_LAYOUTRTL) && !(GetStyle() & WS_CHILD))
        OffsetRect(&area, misplaced, 0);
    return result;
}

void BaseDialogMFC::OnWindowPosChanging(WINDOWPOS& position)
{
    // The system holds the window to one least height, but what wraps needs more lines the narrower the window is.
    Default();
    Layout* layout = Impl().TopLayout();
    if ((position.flags & SWP_NOSIZE) || (GetStyle() & (WS_CHILD | WS_MINIMIZE | WS_MAXIMIZE)) || !layout)
        return;
    const CSize frame = FrameSize();
    const int least = std::min(layout->LeastHeightOfWindowAt(position.cx - frame.cx), Impl().MaximumSize().height);
    position.cy = std::max<int>(position.cy, OuterSize(Size(0, least), frame).cy);
}

void BaseDialogMFC::OnMove(int x, int y)
{
    const WPARAM offset = MAKEWPARAM(lastPosition_.x - x, lastPosition_.y - y);
    lastPosition_ = {x, y};

    const wchar_t* balloonClass = AfxRegisterWndClass(0);
    for (HWND balloon = nullptr;
         (balloon = FindWindowExW(nullptr, balloon, balloonClass, EditBalloonTip::kWindowText));) {
        if (GetWindow(balloon, GW_OWNER) == GetSafeHwnd())
            PostMessageW(balloon, WM_BALLOONTIP_MOVEBY, offset, 0);
    }
}

bool BaseDialogMFC::OnSetCursor(HWND under, UINT hitTest)
{
    if (cursorType == CursorTypes::Default)
        return CDialogEx::OnSetCursor(under, hitTest);
    const HCURSOR custom = cursorType == CursorTypes::Arrow ? Impl().images.CustomCursor() : nullptr;
    SetCursor(custom ? custom : LoadCursorW(nullptr, TeskLibUtils::GetPlattformCursorType(cursorType)));
    return true;
}

HBRUSH BaseDialogMFC::OnCtlColor(CDC& dc, HWND control, UINT kind)
{
    if (kind == CTLCOLOR_DLG || kind == CTLCOLOR_BTN)
        return GetBackgroundBrush();
    if (kind != CTLCOLOR_STATIC)
        return CDialogEx::OnCtlColor(dc, control, kind);

    if (HasWindowClass(control, WC_COMBOBOXW) || HasWindowClass(control, WC_BUTTONW) ||
        HasWindowClass(control, TRACKBAR_CLASSW)) {
        dc.SetBkMode(TRANSPARENT);
        return GetBackgroundBrush();
    }

    // A label always chooses its text colour, but its background only when one was set for it.
    const HBRUSH brush = CDialogEx::OnCtlColor(dc, control, kind);
    BaseImplMFC* child = BaseImplMFC::FromWindow(control);
    const bool isLabel = child && child->Owner() && child->Owner()->Type() == BaseGUIObject::GuiType::Label;
    return isLabel && !child->GetSkinManager()[Palette::LabelBackground].IsChanged() ? GetBackgroundBrush() : brush;
}

bool BaseDialogMFC::DrawsOwnFrame() const
{
    const SkinMode mode = GetSkinManager().GetSkinMode();
    return mode == SkinMode::Dark || mode == SkinMode::Custom;
}

void BaseDialogMFC::FollowSkin()
{
    // The desktop compositor would lay its own frame over the one that is painted here.
    if (GetSafeHwnd() && !(GetStyle() & WS_CHILD)) {
        const DWMNCRENDERINGPOLICY policy = DrawsOwnFrame() ? DWMNCRP_DISABLED : DWMNCRP_USEWINDOWSTYLE;
        DwmSetWindowAttribute(GetSafeHwnd(), DWMWA_NCRENDERING_POLICY, &policy, sizeof policy);
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void BaseDialogMFC::OnNcPaint()
{
    // Scroll bars belong to the frame, and only the system can draw them.
    const bool hasBars = (GetStyle() & (WS_HSCROLL | WS_VSCROLL)) != 0;
    const bool hasOwnFrame = (GetStyle() & WS_CAPTION) && DrawsOwnFrame();
    // The system draws its frame over the one that a skin painted here, but Wine leaves the last column of a mirrored
    // caption unpainted, and that column would keep the skin's caption.
    if (!DrawsOwnFrame() && std::exchange(paintedOwnFrame_, false))
        DialogFrame(*this).Clear();
    if (!hasOwnFrame || hasBars || GetSkinManager().GetSkinMode() == SkinMode::Custom)
        Default();
    if (DrawsOwnFrame()) {
        GetSkinManager().UpdateCustomColors();
        PaintOwnFrame();
    }
}

void BaseDialogMFC::PaintOwnFrame()
{
    DialogFrame(*this).Paint(GetSkinManager());
    paintedOwnFrame_ = true;
}

CSize BaseDialogMFC::FrameSize() const
{
    if (designFrame_)
        return *designFrame_;
    CRect frame;
    AdjustWindowRect(&frame, GetStyle(), FALSE);
    return frame.Size();
}

CSize BaseDialogMFC::DesignSize() const
{
    return {Impl().Contents().designWidth, Impl().Contents().designHeight};
}

void BaseDialogMFC::SetOuterSize(CSize size)
{
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void BaseDialogMFC::LimitSize(MINMAXINFO& limits) const
{
    const CSize frame = FrameSize();
    const CSize smallest = OuterSize(Impl().MinimumSize(), frame);
    const CSize largest = OuterSize(Impl().MaximumSize(), frame);
    limits.ptMinTrackSize = {smallest.cx, smallest.cy};
    limits.ptMaxTrackSize = {largest.cx, largest.cy};
    limits.ptMaxSize = {std::min(limits.ptMaxSize.x, largest.cx), std::min(limits.ptMaxSize.y, largest.cy)};
}

void BaseDialogMFC::ResizeClient(CSize size)
{
    const CSize frame = FrameSize();
    const bool wasResizing = std::exchange(resizing_, true);
    SetOuterSize(OuterSize(size, frame));
    resizing_ = wasResizing;
    ApplyScrollLimits(frame);
}

void BaseDialogMFC::ApplyScrollLimits(CSize frame)
{
    Dialog::impl& impl = Impl();
    if (!impl.Contents().scrollable || !GetSafeHwnd())
        return;

    CRect desktop;
    ::GetWindowRect(GetDesktopWindow(), &desktop);
    const double limitWidth = desktop.Width() * impl.ScreenFraction();
    const double limitHeight = desktop.Height() * impl.ScreenFraction();

    // A window that has grown to hold its layout is seen at the size that the screen leaves it.
    const CSize current = GetWindowRect().Size();
    const CSize content = impl.ScrolledContentSize();
    CSize visible(SaturatingCast<int>(std::min<double>(current.cx, limitWidth)) - frame.cx,
                  SaturatingCast<int>(std::min<double>(current.cy, limitHeight)) - frame.cy);
    CSize outer = current;
    // One held at its least size has the room of its bars already, around what lies outside the scroll areas.
    const auto withoutBarRoom = [](LONG& visible, LONG& outer, int least, LONG outside) {
        if (visible <= least && outside < visible) {
            outer -= visible - outside;
            visible = outside;
        }
    };
    const Size least = impl.MinimumSize();
    const CSize outside = impl.LeastSizeOutsideScrollAreas();
    withoutBarRoom(visible.cx, outer.cx, least.width, outside.cx);
    withoutBarRoom(visible.cy, outer.cy, least.height, outside.cy);
    Size maximum = impl.MaximumSize();
    if (visible.cx < content.cx) {
        outer.cy += GetSystemMetrics(SM_CYHSCROLL);
        maximum.height = std::max<int>(maximum.height, outer.cy);
    }
    if (visible.cy < content.cy) {
        outer.cx += GetSystemMetrics(SM_CXVSCROLL);
        maximum.width = std::max<int>(maximum.width, outer.cx);
    }

    FitToScreen(outer.cx, maximum.width, frame.cx, limitWidth);
    FitToScreen(outer.cy, maximum.height, frame.cy, limitHeight);
    impl.SetMaximumSize(maximum);
    impl.ImposeMinimumSize(impl.MinimumSize().GetDeflated(maximum));
    SetOuterSize(outer);

    if (!scrollState_)
        scrollState_.emplace(GetSafeHwnd());
    scrollState_->UpdateScrollBars(content, impl.LeastContentSize());
}

void BaseDialogMFC::FollowContent()
{
    if (scrollState_ && !resizing_)
        scrollState_->UpdateScrollBars(Impl().ScrolledContentSize(), Impl().LeastContentSize());
}

void BaseDialogMFC::OnSize(UINT type, int, int)
{
    Default();
    if (type != SIZE_MINIMIZED)
        FollowContent();
    // The contents of a mirrored window follow its right edge. Wine leaves the strip that opens on the left unpainted.
    if (GetExStyle() & WS_EX_LAYOUTRTL)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

bool BaseDialogMFC::OnMouseWheel(UINT, int delta, CPoint)
{
    const bool handledByDefault = Default() != 0;
    if (scrollState_)
        return scrollState_->ScrollByWheel(delta) || tabWindow;
    return handledByDefault || tabWindow;
}

void BaseDialogMFC::OnHScroll(UINT code, int, HWND bar)
{
    ScrollByCode(SB_HORZ, code, bar);
}

void BaseDialogMFC::OnVScroll(UINT code, int, HWND bar)
{
    ScrollByCode(SB_VERT, code, bar);
}

CRect BaseDialogMFC::PlaceOf(HWND window) const
{
    CRect onScreen;
    ::GetWindowRect(window, &onScreen);
    return MapRect(onScreen, HWND_DESKTOP, GetSafeHwnd());
}

void BaseDialogMFC::ShowInView(HWND window)
{
    if (scrollState_ && ::IsChild(GetSafeHwnd(), window))
        scrollState_->ScrollIntoView(PlaceOf(window));
    if (GetStyle() & WS_CHILD) {
        if (OwnerDialog* outer = OwnerDialog::Around(::GetParent(GetSafeHwnd())))
            outer->ShowFocused(window);
    }
}

bool BaseDialogMFC::ScrollByKey(const MSG& key)
{
    const bool isPageKey = key.wParam == VK_PRIOR || key.wParam == VK_NEXT;
    const bool isEndKey = key.wParam == VK_HOME || key.wParam == VK_END;
    if (!(isPageKey || isEndKey) || IsKeyDown(VK_CONTROL) != isEndKey || IsKeyDown(VK_SHIFT) || IsKeyDown(VK_MENU) ||
        !scrollState_ || !scrollState_->Scrolls(SB_VERT) || !::IsChild(GetSafeHwnd(), key.hwnd))
        return false;

    // Only where the focused control has no use for the key: buttons and single-line fields page, and buttons also go
    // to either end.
    if (!(IsButton(key) || (isPageKey && IsSingleLineField(key.hwnd))))
        return false;
    if (isPageKey)
        scrollState_->ScrollByCode(SB_VERT, key.wParam == VK_NEXT ? SB_PAGEDOWN : SB_PAGEUP, nullptr);
    else
        scrollState_->ScrollToEnd(SB_VERT, key.wParam == VK_END);
    KeepFocusInView(key.hwnd);
    return true;
}

void BaseDialogMFC::KeepFocusInView(HWND focus)
{
    if (scrollState_->Shows(PlaceOf(focus)))
        return;
    // As in a list, the focus goes along with the page: to what Tab would reach first there.
    const HWND first = ::GetNextDlgTabItem(GetSafeHwnd(), nullptr, FALSE);
    for (HWND each = first; each;) {
        if (each != focus && scrollState_->Shows(PlaceOf(each))) {
            Send(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(each), TRUE);
            return;
        }
        if ((each = ::GetNextDlgTabItem(GetSafeHwnd(), each, FALSE)) == first)
            break;
    }
    // A page without anything to focus scrolls only as far as the focused window still shows.
    ShowInView(focus);
}

void BaseDialogMFC::ScrollByCode(int direction, UINT code, HWND bar)
{
    Default();
    // Sliders and spin buttons send the same messages.
    if (scrollState_ && (!bar || HasWindowClass(bar, WC_SCROLLBARW)))
        scrollState_->ScrollByCode(direction, code, bar);
}

}  // namespace TeskLib
