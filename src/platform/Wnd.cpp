#include <TeskLib/platform/Wnd.h>

#include "MFC/platform/MapRect.h"
#include "platform/Reflector.h"
#include "platform/SafeDestruction.h"
#include "platform/WindowMap.h"

#include <TeskLib/platform/Module.h>

namespace TeskLib::Platform {

namespace {

void InitializeCommonControls()
{
    [[maybe_unused]] static const BOOL initialized = [] {
        const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES |
                                                                 ICC_DATE_CLASSES | ICC_USEREX_CLASSES};
        return InitCommonControlsEx(&controls);
    }();
}

bool ModifyBits(CWnd& window, int index, DWORD remove, DWORD add, UINT swpFlags)
{
    const HWND handle = window.GetSafeHwnd();
    if (!handle)
        return false;
    const auto before = static_cast<DWORD>(GetWindowLongW(handle, index));
    const DWORD after = (before & ~remove) | add;
    if (after == before)
        return false;
    SetWindowLongW(handle, index, static_cast<LONG>(after));
    if (swpFlags)
        window.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | swpFlags);
    return true;
}

}  // namespace

std::wstring WindowText(HWND window)
{
    if (!window)
        return {};
    std::wstring text(GetWindowTextLengthW(window), L'\0');
    if (!text.empty())
        text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size() + 1)));
    return text;
}

CWnd::CreationScope::CreationScope(CWnd& object)
{
    WindowMap::AttachToNextWindow(&object);
}

CWnd::CreationScope::~CreationScope()
{
    WindowMap::AttachToNextWindow(nullptr);
}

CWnd::~CWnd()
{
    CutLinks();
    if (!ownProcedure_)
        return;
    DestroyWindowSafely(window_);
    // Still attached when this runs inside the window's own destruction.
    if (ownProcedure_)
        WindowMap::Detach(*this);
}

CWnd* CWnd::FromHandlePermanent(HWND window)
{
    return WindowMap::Find(window);
}

CWnd* CWnd::FromHandle(HWND window)
{
    if (!window)
        return nullptr;
    CWnd* attached = WindowMap::Find(window);
    return attached ? attached : WindowMap::StandInFor(window);
}

bool CWnd::CreateEx(DWORD exStyle, const wchar_t* className, const std::wstring& text, DWORD style, const RECT& rect,
                    HWND parent, UINT id)
{
    if (window_)
        return false;

    const ActivationScope commonControls6;
    InitializeCommonControls();

    // A control notifies its parent, and asks to be measured, while it is still being created.
    const bool isChild = (style & WS_CHILD) != 0;
    const ForeignParent reflectingParent(isChild && !FromHandlePermanent(parent) ? parent : nullptr);
    const Reflector::Newborn newborn(*this);
    const CreationScope attaching(*this);
    const HMENU controlId = isChild ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)) : nullptr;
    if (!CreateWindowExW(exStyle, className, text.c_str(), style, rect.left, rect.top, rect.right - rect.left,
                         rect.bottom - rect.top, parent, controlId, AfxGetInstanceHandle(), nullptr)) {
        UnsubclassWindow();
        return false;
    }
    if (isChild)
        WindowMap::ReflectFrom(parent, *this);
    return window_ != nullptr;
}

bool CWnd::CreateChild(const wchar_t* className, const std::wstring& text, DWORD style, const RECT& rect, HWND parent,
                       UINT id, DWORD exStyle)
{
    return CreateEx(exStyle, className, text, style | WS_CHILD, rect, parent, id);
}

bool CWnd::SubclassWindow(HWND window)
{
    if (window_ || !IsWindow(window) || FromHandlePermanent(window))
        return false;
    WindowMap::Attach(*this, window);
    if (GetStyle() & WS_CHILD)
        WindowMap::ReflectFrom(GetParent(), *this);
    return true;
}

HWND CWnd::UnsubclassWindow()
{
    const HWND window = window_;
    if (ownProcedure_)
        WindowMap::Detach(*this);
    return window;
}

bool CWnd::DestroyWindow()
{
    return window_ && DestroyWindowSafely(window_);
}

LRESULT CWnd::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return window_ ? SendMessageW(window_, message, wParam, lParam) : 0;
}

bool CWnd::Post(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return window_ && PostMessageW(window_, message, wParam, lParam);
}

DWORD CWnd::GetStyle() const
{
    return window_ ? static_cast<DWORD>(GetWindowLongW(window_, GWL_STYLE)) : 0;
}

DWORD CWnd::GetExStyle() const
{
    return window_ ? static_cast<DWORD>(GetWindowLongW(window_, GWL_EXSTYLE)) : 0;
}

bool CWnd::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags)
{
    return ModifyBits(*this, GWL_STYLE, remove, add, swpFlags);
}

bool CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags)
{
    return ModifyBits(*this, GWL_EXSTYLE, remove, add, swpFlags);
}

std::wstring CWnd::GetText() const
{
    return WindowText(window_);
}

void CWnd::SetText(const std::wstring& text)
{
    if (window_)
        SetWindowTextW(window_, text.c_str());
}

HFONT CWnd::GetFont() const
{
    return reinterpret_cast<HFONT>(Send(WM_GETFONT));
}

void CWnd::SetFont(HFONT font, bool redraw)
{
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}

int CWnd::GetDlgCtrlID() const
{
    return window_ ? ::GetDlgCtrlID(window_) : 0;
}

HWND CWnd::GetParent() const
{
    return window_ ? ::GetParent(window_) : nullptr;
}

void CWnd::SetParent(HWND parent)
{
    if (window_ && ::SetParent(window_, parent))
        WindowMap::ReflectFrom(parent, *this);
}

CRect CWnd::GetWindowRect() const
{
    CRect rect;
    if (window_)
        ::GetWindowRect(window_, &rect);
    return rect;
}

CRect CWnd::GetRectInParent() const
{
    return (GetStyle() & WS_CHILD) ? MapRect(GetWindowRect(), HWND_DESKTOP, GetParent()) : GetWindowRect();
}

CRect CWnd::GetClientRect() const
{
    CRect rect;
    if (window_)
        ::GetClientRect(window_, &rect);
    return rect;
}

CPoint CWnd::ClientToScreen(POINT point) const
{
    if (window_)
        ::ClientToScreen(window_, &point);
    return {point.x, point.y};
}

CPoint CWnd::ScreenToClient(POINT point) const
{
    if (window_)
        ::ScreenToClient(window_, &point);
    return {point.x, point.y};
}

void CWnd::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    if (window_)
        ::MoveWindow(window_, x, y, width, height, repaint);
}

void CWnd::MoveWindow(const RECT& rect, bool repaint)
{
    MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint);
}

void CWnd::SetWindowPos(HWND insertAfter, int x, int y, int width, int height, UINT flags)
{
    if (window_)
        ::SetWindowPos(window_, insertAfter, x, y, width, height, flags);
}

void CWnd::RecalculateFrame()
{
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CWnd::ShowWindow(int command)
{
    if (window_)
        ::ShowWindow(window_, command);
}

bool CWnd::IsWindowVisible() const
{
    return window_ && ::IsWindowVisible(window_);
}

void CWnd::EnableWindow(bool enable)
{
    if (window_)
        ::EnableWindow(window_, enable);
}

bool CWnd::IsWindowEnabled() const
{
    return window_ && ::IsWindowEnabled(window_);
}

void CWnd::SetFocus()
{
    if (window_)
        ::SetFocus(window_);
}

bool CWnd::HasFocus() const
{
    return window_ && GetFocus() == window_;
}

// The system takes a null handle for the whole desktop, so the checks below are what keeps the screen from flashing.

void CWnd::Invalidate(bool erase)
{
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

void CWnd::InvalidateRect(const RECT& rect, bool erase)
{
    RedrawWindow(&rect, nullptr, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

void CWnd::UpdateWindow()
{
    if (window_)
        ::UpdateWindow(window_);
}

void CWnd::RedrawWindow(const RECT* rect, HRGN region, UINT flags)
{
    // The system would do nothing either, but at a price, and a dialog that opens asks several times for each widget.
    if (IsWindowVisible())
        ::RedrawWindow(window_, rect, region, flags);
}

void CWnd::SetRedraw(bool redraw)
{
    Send(WM_SETREDRAW, redraw);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT milliseconds)
{
    return window_ ? ::SetTimer(window_, id, milliseconds, nullptr) : 0;
}

void CWnd::KillTimer(UINT_PTR id)
{
    if (window_)
        ::KillTimer(window_, id);
}

bool CWnd::TrackMouseEvent(DWORD flags, DWORD hoverTime)
{
    TRACKMOUSEEVENT request{sizeof request, flags, window_, hoverTime};
    return window_ && ::TrackMouseEvent(&request);
}

}  // namespace TeskLib::Platform
