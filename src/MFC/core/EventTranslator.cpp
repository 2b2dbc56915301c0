#include "MFC/core/EventTranslator.h"

#include "MFC/core/EventSubclass.h"
#include "MFC/core/PopupPlace.h"
#include "MFC/platform/InputState.h"
#include "core/HostCalls.h"
#include "layout/Layout.h"

#include <TeskLib/ContextMenu.h>
#include <TeskLib/platform/Dialog.h>

#include <shellapi.h>

namespace TeskLib {

namespace {

std::vector<std::wstring> DroppedPaths(HDROP drop)
{
    constexpr UINT kCount = 0xFFFFFFFF;
    std::vector<std::wstring> paths(DragQueryFileW(drop, kCount, nullptr, 0));
    for (UINT index = 0; index < paths.size(); ++index) {
        std::wstring& path = paths[index];
        path.resize(DragQueryFileW(drop, index, nullptr, 0));
        DragQueryFileW(drop, index, path.data(), static_cast<UINT>(path.size() + 1));
    }
    return paths;
}

/// Whether the widget holds others, to one of which its window passes the focus on.
bool IsContainer(const BaseGUIObject& widget)
{
    using enum BaseGUIObject::GuiType;
    return widget.Type() == Dialog || widget.Type() == ChildDialog || widget.Type() == StackedDialog;
}

/// Whether the widget's own window only passes the focus to an inner one, for which the events are delivered.
bool HandsFocusOn(const BaseGUIObject& widget)
{
    using enum BaseGUIObject::GuiType;
    return widget.Type() == ComboBox || widget.Type() == SpinEdit || widget.Type() == DoubleSpinEdit;
}

}  // namespace

EventTranslator::EventTranslator(BaseImplMFC& impl, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    : impl_(impl), alive_(impl), window_(window), message_(message), wParam_(wParam), lParam_(lParam)
{
}

bool EventTranslator::HasProcedure() const
{
    return impl_.Owner() && impl_.Owner()->EventProcedure();
}

bool EventTranslator::Deliver(Event&& event)
{
    return impl_.Deliver(event);
}

bool EventTranslator::Translate(Size& previousSize)
{
    switch (message_) {
    case WM_DESTROY:
        if (window_ == impl_.Handle())
            impl_.Emit(&BaseGUIObject::destroyed, impl_.Owner());
        return false;
    case WM_SIZE:
        return OnSize(previousSize);
    case WM_MOVING:
        return lParam_ && Deliver(MovingEvent(reinterpret_cast<RECT*>(lParam_)));
    case WM_SHOWWINDOW:
        return wParam_ ? Deliver(ShowEvent()) : Deliver(HideEvent());
    case WM_WINDOWPOSCHANGED:
        return OnWindowPosChanged();
    case WM_DPICHANGED:
        return Deliver(DpiChangeEvent(HIWORD(wParam_)));
    case WM_LAYOUT_REQUEST:
        return impl_.AnswerLayoutRequest() && Deliver(LayoutsUpdatedEvent());

    case WM_ACTIVATE:
        // The high word is set for a minimised window, which gets neither event.
        if (wParam_ == WA_INACTIVE)
            return Deliver(WindowDeactivateEvent());
        return (wParam_ == WA_ACTIVE || wParam_ == WA_CLICKACTIVE) && Deliver(WindowActivateEvent());
    case WM_SETFOCUS:
        ShowFocused();
        return OnFocus();
    case WM_KILLFOCUS:
        return OnFocus();

    case WM_PAINT:
        return OnPaint();
    case WM_CTLCOLORSTATIC:
    case WM_KICKIDLE:
        SendPostPaint(window_);
        SendPostPaint(GetParent(window_));
        return false;

    case WM_KEYDOWN:
    case WM_KEYUP:
        return OnKey();
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        return wParam_ == VK_MENU && OnKey();
    case WM_CHAR:
        return OnChar();
    case WM_GETDLGCODE:
        return OnTabQuery();

    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MOUSEHOVER:
        return OnMouse();
    case WM_MOUSEWHEEL:
        return OnMouseWheel();
    case WM_MOUSELEAVE:
        if (!impl_.WantsHoverEvents())
            return false;
        if (HasProcedure())
            impl_.SetMouseTracked(false);
        return Deliver(MouseLeaveEvent());
    case WM_CONTEXTMENU:
        return OnContextMenu();
    case WM_DROPFILES:
        return OnDropFiles();

    case WM_TIMER:
        return Deliver(TimerEvent(static_cast<int>(wParam_)));
    default:
        return false;
    }
}

bool EventTranslator::OnSize(Size& previousSize)
{
    const Size size(LOWORD(lParam_), HIWORD(lParam_));
    if (impl_.TopLayout())
        impl_.LayOutForSize(size);
    return HasProcedure() && Deliver(ResizeEvent(std::exchange(previousSize, size), size));
}

bool EventTranslator::OnFocus()
{
    if (!HasProcedure() || (window_ == impl_.Handle() && HandsFocusOn(*impl_.Owner())))
        return false;
    if (message_ == WM_SETFOCUS)
        return Deliver(FocusEvent(Event::Type::FocusIn));
    impl_.BeforeFocusOutEvent();
    return Deliver(FocusEvent(Event::Type::FocusOut));
}

void EventTranslator::ShowFocused() const
{
    // What the mouse has just pressed is in view, and moving it would move it under the mouse.
    const HWND widget = impl_.Handle() ? impl_.Handle() : window_;
    if (IsKeyDown(VK_LBUTTON) || IsKeyDown(VK_RBUTTON) || IsKeyDown(VK_MBUTTON) || !impl_.Owner() ||
        IsContainer(*impl_.Owner()) || !(GetWindowLongPtrW(widget, GWL_STYLE) & WS_CHILD))
        return;
    if (OwnerDialog* dialog = OwnerDialog::Around(GetParent(widget))) {
        dialog->ShowFocused(widget);
        // Of a widget wider or taller than the view, its leading edge shows; its field that has the focus shows whole
        // where it fits.
        if (widget != window_)
            dialog->ShowFocused(window_);
    }
}

bool EventTranslator::OnWindowPosChanged()
{
    const UINT flags = reinterpret_cast<const WINDOWPOS*>(lParam_)->flags;
    return ((flags & SWP_SHOWWINDOW) && Deliver(ShowEvent())) || ((flags & SWP_HIDEWINDOW) && Deliver(HideEvent()));
}

bool EventTranslator::OnPaint()
{
    if (lParam_ == kPostPaint || (lParam_ != 0 && HasProcedure())) {
        Deliver(PostPaintEvent());
        SendPostPaint(GetParent(window_));
        return true;
    }
    if (!HasProcedure())
        return false;
    const bool painted = Deliver(PaintEvent());
    SendPostPaint(window_);
    return painted;
}

void EventTranslator::SendPostPaint(HWND window) const
{
    if (window)
        SendMessageW(window, WM_PAINT, 0, kPostPaint);
}

bool EventTranslator::OnDropFiles()
{
    if (!HasProcedure())
        return false;
    const auto drop = reinterpret_cast<HDROP>(wParam_);
    POINT position{};
    DragQueryPoint(drop, &position);
    std::vector<std::wstring> paths = DroppedPaths(drop);
    DragFinish(drop);
    Deliver(DropEvent(position, std::move(paths)));
    // The handle is spent, so the window must not see it whatever the procedure answered.
    return true;
}

bool EventTranslator::OnContextMenu()
{
    if (Deliver(ContextMenuEvent()))
        return true;

    // An edit shows its menu itself, once it has enabled the items. An attached menu takes the place of the control's
    // own, which default processing would open once this one has closed.
    const BaseGUIObject* widget = impl_.Owner();
    const auto menu = widget && widget->Type() != BaseGUIObject::GuiType::Edit ? widget->GetContextMenu() : nullptr;
    if (!menu)
        return false;
    CallHost([&] { ShowContextMenu(*menu, window_, CPoint(lParam_)); });
    return true;
}

}  // namespace TeskLib
