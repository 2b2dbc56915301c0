#pragma once

#include <TeskLib/platform/Geometry.h>

#include <concepts>
#include <string>
#include <vector>

namespace TeskLib::Testing {

using Platform::CPoint;
using Platform::CRect;
using Platform::CSize;

/// Whatever stands for a window: a handle, a widget, a window object, or a pointer to one of these.
template <typename T>
HWND HandleOf(const T& window)
{
    if constexpr (std::convertible_to<const T&, HWND>)
        return window;
    else if constexpr (requires { window.GetPlatformHandle(); })
        return window.GetPlatformHandle();
    else if constexpr (requires { window.GetSafeHwnd(); })
        return window.GetSafeHwnd();
    else
        return HandleOf(*window);
}

/// A parameter that takes whatever HandleOf takes.
struct WindowRef {
    template <typename T>
    WindowRef(const T& window) : handle(HandleOf(window))
    {
    }
    operator HWND() const { return handle; }

    HWND handle;
};

/// A place on the screen: the middle of a window, `{window, x, y}` in its client coordinates, or a screen point.
struct Spot {
    template <typename T>
    requires(!std::derived_from<T, POINT>) Spot(const T& window) : screen(MiddleOf(HandleOf(window))) {}
    Spot(WindowRef window, POINT client);
    Spot(WindowRef window, int x, int y) : Spot(window, POINT{x, y}) {}
    Spot(POINT screen) : screen(screen) {}

    /// The spot so many screen pixels further on.
    Spot Moved(int dx, int dy) const { return screen + CSize(dx, dy); }

    CPoint screen;

private:
    static CPoint MiddleOf(HWND window);
};

CRect ScreenRectOf(WindowRef window);
CRect ClientRectOf(WindowRef window);
/// The window's rectangle in the client coordinates of another, by default its parent.
CRect RectOf(WindowRef window, WindowRef relativeTo = HWND{});

std::wstring TextOf(WindowRef window);
std::wstring ClassOf(WindowRef window);
/// Whether all the bits are set.
bool HasStyle(WindowRef window, DWORD style);
bool HasExStyle(WindowRef window, DWORD exStyle);

/// All descendants; with a class name, only those of that class.
std::vector<HWND> ChildrenOf(WindowRef window, const std::wstring& className = {});
/// The top-level windows of this thread, but for those that the system keeps for itself.
std::vector<HWND> TopLevelWindows();
/// The topmost visible one of that class (L"#32768" is a menu, L"#32770" a dialog), or null.
HWND FindPopup(const std::wstring& className);

/// Gives the client area this size, and lets the window settle.
void ResizeClient(WindowRef window, int width, int height);
/// Brings the window's top-level window to the front and gives the window the keyboard focus.
void Focus(WindowRef window);

/// A plain, visible, active top-level window, such as a host has.
class HostWindow {
public:
    explicit HostWindow(int clientWidth = 400, int clientHeight = 300, DWORD exStyle = 0);
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    operator HWND() const { return handle_; }

private:
    HWND handle_;
};

}  // namespace TeskLib::Testing
