#include "MFC/core/EventTranslator.h"

#include "MFC/core/Keys.h"
#include "MFC/platform/InputState.h"

namespace TeskLib {

namespace {

using GuiType = BaseGUIObject::GuiType;
using Modifier = Event::Modifier;

Modifier KeyboardModifiers()
{
    Modifier modifiers{};
    if (IsKeyDown(VK_SHIFT))
        modifiers |= Modifier::ShiftModifier;
    if (IsKeyDown(VK_CONTROL))
        modifiers |= Modifier::ControlModifier;
    if (IsKeyDown(VK_MENU))
        modifiers |= Modifier::AltModifier;
    return modifiers;
}

/// Whether a key is reported when it goes down and up. The others are reported by the character that they type.
bool IsCommandKey(UINT virtualKey)
{
    switch (virtualKey) {
    case VK_TAB:
    case VK_RETURN:
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_CAPITAL:
    case VK_ESCAPE:
    case VK_SNAPSHOT:
    case VK_INSERT:
    case VK_DELETE:
    case VK_NUMLOCK:
    case VK_SCROLL:
        return true;
    default:
        return (virtualKey >= VK_PRIOR && virtualKey <= VK_DOWN) || (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_F24);
    }
}

std::wstring KeyText(UINT virtualKey)
{
    const bool isNumpadDigit = virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9;
    return {static_cast<wchar_t>(isNumpadDigit ? L'0' + (virtualKey - VK_NUMPAD0) : virtualKey)};
}

unsigned MouseButtons(WPARAM keys)
{
    return ((keys & MK_LBUTTON) ? Event::kLeftButton : 0) | ((keys & MK_RBUTTON) ? Event::kRightButton : 0) |
           ((keys & MK_MBUTTON) ? Event::kMiddleButton : 0) | ((keys & MK_XBUTTON1) ? Event::kFirstExtraButton : 0) |
           ((keys & MK_XBUTTON2) ? Event::kSecondExtraButton : 0);
}

unsigned MouseModifiers(WPARAM keys)
{
    return static_cast<unsigned>(((keys & MK_SHIFT) ? Modifier::ShiftModifier : Modifier{}) |
                                 ((keys & MK_CONTROL) ? Modifier::ControlModifier : Modifier{}));
}

Event::Type MouseEventType(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        return Event::Type::MouseButtonPress;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        return Event::Type::MouseButtonRelease;
    case WM_LBUTTONDBLCLK:
        return Event::Type::MouseButtonDblClick;
    case WM_MOUSEHOVER:
        return Event::Type::MouseHover;
    default:
        return Event::Type::MouseMove;
    }
}

bool IsBackground(GuiType type)
{
    return type == GuiType::Dialog || type == GuiType::Label || type == GuiType::ChildDialog;
}

}  // namespace

/// The dialog hears the keys that the widget's own procedure lets pass.
bool EventTranslator::DeliverToDialog(KeyEvent& event) const
{
    OwnerDialog* dialog = OwnerDialog::Of(impl_.Owner());
    return dialog && &dialog->DialogImpl() != &impl_ && dialog->DialogImpl().Deliver(event);
}

bool EventTranslator::OnKey()
{
    const auto key = static_cast<UINT>(wParam_);
    const bool isReported = key == VK_SPACE ? !impl_.IsTextInput() : IsCommandKey(key) || IsKeyDown(VK_CONTROL);
    if (!isReported)
        return false;

    const bool isPress = message_ == WM_KEYDOWN || message_ == WM_SYSKEYDOWN;
    KeyEvent event(isPress ? Event::Type::KeyPress : Event::Type::KeyRelease, VirtualKeyToEventKey(key),
                   KeyboardModifiers(), KeyText(key), static_cast<int>(key));
    if (!impl_.Deliver(event))
        return DeliverToDialog(event);
    if (isPress && key == 'V' && alive_)
        impl_.OnPasteKeyConsumed();
    return true;
}

bool EventTranslator::OnChar()
{
    if (IsKeyDown(VK_CONTROL) || (wParam_ == L' ' && !impl_.IsTextInput()))
        return false;
    const UINT scanCode = LOBYTE(HIWORD(lParam_));
    KeyEvent event(Event::Type::KeyPress, VirtualKeyToEventKey(MapVirtualKeyW(scanCode, MAPVK_VSC_TO_VK)),
                   KeyboardModifiers(), {static_cast<wchar_t>(wParam_)}, static_cast<int>(wParam_));
    return impl_.Deliver(event) || DeliverToDialog(event);
}

/// The dialog manager takes Tab for itself; all that a control sees of it is the question whether it wants it.
bool EventTranslator::OnTabQuery()
{
    const auto* pending = reinterpret_cast<const MSG*>(lParam_);
    if (!pending || pending->message != WM_KEYDOWN || pending->wParam != VK_TAB)
        return false;
    return Deliver(KeyEvent(Event::Type::KeyPress, Event::Key::TAB, KeyboardModifiers(), {}, VK_TAB));
}

bool EventTranslator::OnMouse()
{
    if (OwnerDialog* dialog = OwnerDialog::Of(impl_.Owner())) {
        const KeepAlive dialogAlive(dialog->DialogImpl());
        if (IsBackground(impl_.Owner()->Type()))
            DragDialog(*dialog);
        if (dialogAlive && (message_ == WM_MOUSEMOVE || message_ == WM_LBUTTONDOWN || message_ == WM_RBUTTONDOWN))
            dialog->RelayToDisabledButtonTips({window_, message_, wParam_, lParam_, 0, CursorPosition()});
    }

    if (!HasProcedure() || (message_ == WM_MOUSEHOVER && !impl_.WantsHoverEvents()))
        return false;
    if (message_ == WM_MOUSEMOVE && !impl_.IsMouseTracked())
        impl_.TrackMouse();
    return Deliver(
        MouseEvent(MouseEventType(message_), CPoint(lParam_), MouseButtons(wParam_), MouseModifiers(wParam_)));
}

bool EventTranslator::OnMouseWheel()
{
    return Deliver(MouseWheelEvent(GET_WHEEL_DELTA_WPARAM(wParam_), CPoint(lParam_), MouseButtons(wParam_),
                                   MouseModifiers(wParam_)));
}

/// A dialog without a border has no caption to take hold of, so its background serves.
void EventTranslator::DragDialog(OwnerDialog& dialog) const
{
    CWnd& window = dialog.DialogImpl().CheckedWindow();
    if (window.GetStyle() & (WS_BORDER | WS_CHILD))
        return;

    const CPoint cursor = CursorPosition();
    if (message_ == WM_LBUTTONDOWN) {
        SetCapture(window.GetSafeHwnd());
        dialog.dragStart = cursor;
    } else if (message_ == WM_LBUTTONUP) {
        ReleaseCapture();
    } else if (message_ == WM_MOUSEMOVE && GetCapture() == window.GetSafeHwnd()) {
        CRect target = window.GetWindowRect();
        OffsetRect(&target, cursor.x - dialog.dragStart.x, cursor.y - dialog.dragStart.y);
        dialog.dragStart = cursor;
        window.Send(WM_MOVING, 0, &target);
        window.SetWindowPos(nullptr, target.left, target.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
}

}  // namespace TeskLib
