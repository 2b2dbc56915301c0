#include <TeskLib/platform/Wnd.h>

#include "platform/PreTranslator.h"
#include "platform/Reflector.h"
#include "platform/WindowMap.h"

#include <TeskLib/platform/Barrier.h>
#include <TeskLib/platform/Gdi.h>

#include <utility>

namespace TeskLib::Platform {

namespace {

int SignedLow(UINT_PTR value)
{
    return static_cast<short>(LOWORD(value));
}

int SignedHigh(UINT_PTR value)
{
    return static_cast<short>(HIWORD(value));
}

}  // namespace

/// A message while it is being handled. Messages nest, so these form a stack through the frames of Deliver.
struct CWnd::Delivery {
    MSG message;
    LRESULT defaultResult = 0;
};

LRESULT CWnd::Deliver(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto keptObject = weak_from_this().lock();
    const auto keptRest = Retain();
    const PreTranslator::RunningControl none(nullptr);
    // An object whose links are cut is in its destructor, which cannot end before this message has.
    const WeakLink<CWnd> self(this);
    const bool inDestructor = !self;

    Delivery delivery{{window_, message, wParam, lParam}};
    Delivery* outer = std::exchange(delivery_, &delivery);
    const LRESULT result = Barrier(LRESULT{0}, [&] { return FilterMessage(message, wParam, lParam); });
    if (self || inDestructor)
        delivery_ = outer;
    return result;
}

LRESULT CWnd::Default()
{
    Delivery* delivery = delivery_;
    if (!delivery || delivery->message.hwnd != window_)
        return 0;
    const MSG& message = delivery->message;
    delivery->defaultResult = DefWindowProcW(message.message, message.wParam, message.lParam);
    return delivery->defaultResult;
}

LRESULT CWnd::DefWindowProcW(UINT message, WPARAM wParam, LPARAM lParam)
{
    const PreTranslator::RunningControl running(window_);
    return ownProcedure_ ? WindowMap::CallOwnProcedure(ownProcedure_, window_, message, wParam, lParam) : 0;
}

MSG CWnd::GetCurrentMessage() const
{
    MSG message = delivery_ ? delivery_->message : MSG{};
    message.time = GetMessageTime();
    message.pt = CPoint(static_cast<LPARAM>(GetMessagePos()));
    return message;
}

LRESULT CWnd::FilterMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return WindowProc(message, wParam, lParam);
}

bool CWnd::AcceptsIndirect(UINT, LPARAM)
{
    return true;
}

bool CWnd::PreTranslateMessage(MSG&)
{
    return false;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The object may be gone once a handler has run; the delivery lies on the stack.
    const Delivery* delivery = delivery_;

    if (const auto reflected = Reflector::Offer(window_, message, wParam, lParam))
        return *reflected;
    if (const auto kind = Reflector::ColorKind(message)) {
        CDC dc(reinterpret_cast<HDC>(wParam));
        const HBRUSH brush = OnCtlColor(dc, reinterpret_cast<HWND>(lParam), *kind);
        return brush ? reinterpret_cast<LRESULT>(brush) : Default();
    }
    if (CallHandlerWithoutResult(message, wParam, lParam))
        return delivery ? delivery->defaultResult : 0;

    switch (message) {
    case WM_ERASEBKGND: {
        CDC dc(reinterpret_cast<HDC>(wParam));
        return OnEraseBkgnd(dc);
    }
    case WM_MOUSEWHEEL:
        return OnMouseWheel(LOWORD(wParam), SignedHigh(wParam), CPoint(lParam));
    case WM_SETCURSOR:
        return OnSetCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam));
    case WM_GETDLGCODE:
        return OnGetDlgCode();
    case WM_COMMAND:
        return OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)) ? 0 : Default();
    case WM_NOTIFY: {
        LRESULT result = 0;
        return lParam && OnNotify(*reinterpret_cast<NMHDR*>(lParam), result) ? result : Default();
    }
    default:
        return Default();
    }
}

bool CWnd::CallHandlerWithoutResult(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto word = static_cast<UINT>(wParam);
    // clang-format off
    switch (message) {
    case WM_DESTROY:           OnDestroy(); break;
    case WM_PAINT:             OnPaint(); break;
    case WM_NCPAINT:           OnNcPaint(); break;
    case WM_SIZE:              OnSize(word, LOWORD(lParam), HIWORD(lParam)); break;
    case WM_MOVE:              OnMove(SignedLow(lParam), SignedHigh(lParam)); break;
    case WM_WINDOWPOSCHANGING: OnWindowPosChanging(*reinterpret_cast<WINDOWPOS*>(lParam)); break;
    case WM_WINDOWPOSCHANGED:  OnWindowPosChanged(*reinterpret_cast<const WINDOWPOS*>(lParam)); break;
    case WM_ENABLE:            OnEnable(word != 0); break;
    case WM_SETFOCUS:          OnSetFocus(reinterpret_cast<HWND>(wParam)); break;
    case WM_KILLFOCUS:         OnKillFocus(reinterpret_cast<HWND>(wParam)); break;
    case WM_TIMER:             OnTimer(wParam); break;
    case WM_MOUSEMOVE:         OnMouseMove(word, CPoint(lParam)); break;
    case WM_MOUSEHOVER:        OnMouseHover(word, CPoint(lParam)); break;
    case WM_MOUSELEAVE:        OnMouseLeave(); break;
    case WM_LBUTTONDOWN:       OnLButtonDown(word, CPoint(lParam)); break;
    case WM_LBUTTONUP:         OnLButtonUp(word, CPoint(lParam)); break;
    case WM_LBUTTONDBLCLK:     OnLButtonDblClk(word, CPoint(lParam)); break;
    case WM_RBUTTONDOWN:       OnRButtonDown(word, CPoint(lParam)); break;
    case WM_RBUTTONUP:         OnRButtonUp(word, CPoint(lParam)); break;
    case WM_CONTEXTMENU:       OnContextMenu(reinterpret_cast<HWND>(wParam), CPoint(lParam)); break;
    case WM_KEYDOWN:           OnKeyDown(word); break;
    case WM_KEYUP:             OnKeyUp(word); break;
    case WM_CHAR:              OnChar(static_cast<wchar_t>(word)); break;
    case WM_HSCROLL:           OnHScroll(LOWORD(wParam), SignedHigh(wParam), reinterpret_cast<HWND>(lParam)); break;
    case WM_VSCROLL:           OnVScroll(LOWORD(wParam), SignedHigh(wParam), reinterpret_cast<HWND>(lParam)); break;
    default:                   return false;
    }
    // clang-format on
    return true;
}

bool CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    const auto answered = [&result](bool handled) {
        result = handled;
        return handled;
    };
    switch (message) {
    case WM_COMMAND:
        return OnReflectedCommand(HIWORD(wParam));
    case WM_NOTIFY:
        return OnReflectedNotify(*reinterpret_cast<NMHDR*>(lParam), result);
    case WM_HSCROLL:
    case WM_VSCROLL:
        return OnReflectedScroll(message == WM_VSCROLL, LOWORD(wParam), SignedHigh(wParam));
    case WM_DRAWITEM:
        return answered(DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)));
    case WM_MEASUREITEM:
        return answered(MeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)));
    case WM_DELETEITEM:
        return answered(DeleteItem(*reinterpret_cast<const DELETEITEMSTRUCT*>(lParam)));
    default:
        return false;
    }
}

HBRUSH CWnd::OnCtlColor(CDC& dc, HWND control, UINT kind)
{
    const HBRUSH brush = control == window_ ? nullptr : Reflector::AskColor(dc, control, kind);
    return brush ? brush : reinterpret_cast<HBRUSH>(Default());
}

// clang-format off
void CWnd::OnDestroy()                          { Default(); }
void CWnd::OnPaint()                            { Default(); }
void CWnd::OnNcPaint()                          { Default(); }
bool CWnd::OnEraseBkgnd(CDC&)                   { return Default() != 0; }
void CWnd::OnSize(UINT, int, int)               { Default(); }
void CWnd::OnMove(int, int)                     { Default(); }
void CWnd::OnWindowPosChanging(WINDOWPOS&)      { Default(); }
void CWnd::OnWindowPosChanged(const WINDOWPOS&) { Default(); }
void CWnd::OnEnable(bool)                       { Default(); }
void CWnd::OnSetFocus(HWND)                     { Default(); }
void CWnd::OnKillFocus(HWND)                    { Default(); }
void CWnd::OnTimer(UINT_PTR)                    { Default(); }
void CWnd::OnMouseMove(UINT, CPoint)            { Default(); }
void CWnd::OnMouseHover(UINT, CPoint)           { Default(); }
void CWnd::OnMouseLeave()                       { Default(); }
bool CWnd::OnMouseWheel(UINT, int, CPoint)      { return Default() != 0; }
void CWnd::OnLButtonDown(UINT, CPoint)          { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint)            { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint)        { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint)          { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint)            { Default(); }
void CWnd::OnContextMenu(HWND, CPoint)          { Default(); }
bool CWnd::OnSetCursor(HWND, UINT)              { return Default() != 0; }
void CWnd::OnKeyDown(UINT)                      { Default(); }
void CWnd::OnKeyUp(UINT)                        { Default(); }
void CWnd::OnChar(wchar_t)                      { Default(); }
UINT CWnd::OnGetDlgCode()                       { return static_cast<UINT>(Default()); }
void CWnd::OnHScroll(UINT, int, HWND)           { Default(); }
void CWnd::OnVScroll(UINT, int, HWND)           { Default(); }

bool   CWnd::OnCommand(UINT, UINT, HWND)          { return false; }
bool   CWnd::OnNotify(NMHDR&, LRESULT&)           { return false; }
bool   CWnd::OnReflectedCommand(UINT)             { return false; }
bool   CWnd::OnReflectedNotify(NMHDR&, LRESULT&)  { return false; }
bool   CWnd::OnReflectedScroll(bool, UINT, int)   { return false; }
bool   CWnd::DrawItem(const DRAWITEMSTRUCT&)      { return false; }
bool   CWnd::MeasureItem(MEASUREITEMSTRUCT&)      { return false; }
bool   CWnd::DeleteItem(const DELETEITEMSTRUCT&)  { return false; }
HBRUSH CWnd::CtlColor(CDC&, UINT)                 { return nullptr; }
// clang-format on

}  // namespace TeskLib::Platform
