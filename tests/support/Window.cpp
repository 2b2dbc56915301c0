/*
 * Reads what a test wants to know of a window (rectangles, text, class, styles, relatives) and
 * changes size and focus as a user would see it. Handles from the test mostly pass through
 * Existing first, so a stale one throws. ResizeClient and Focus end in Settle, and HostWindow's
 * constructor ends in Focus, so the resulting messages are handled before the test goes on.
 */
#include "support/Window.h"

#include "support/Wait.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace TeskLib::Testing {

namespace {

// The Win32 calls in this file report failure by return values that are not looked at, so a dead
// handle would otherwise pass for an odd rectangle or an empty text.
HWND Existing(HWND window)
{
    if (!IsWindow(window))
        throw std::logic_error("The test refers to a window that does not exist.");
    return window;
}

BOOL CALLBACK Collect(HWND window, LPARAM windows)
{
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

// Ignores case, as Windows does when it looks up a class name.
bool HasClass(HWND window, const std::wstring& className)
{
    return lstrcmpiW(ClassOf(window).c_str(), className.c_str()) == 0;
}

}  // namespace

Spot::Spot(WindowRef window, POINT client) : screen(client)
{
    ClientToScreen(Existing(window), &screen);
}

CPoint Spot::MiddleOf(HWND window)
{
    return ScreenRectOf(window).CenterPoint();
}

CRect ScreenRectOf(WindowRef window)
{
    CRect rect;
    GetWindowRect(Existing(window), &rect);
    return rect;
}

CRect ClientRectOf(WindowRef window)
{
    CRect rect;
    GetClientRect(Existing(window), &rect);
    return rect;
}

CRect RectOf(WindowRef window, WindowRef relativeTo)
{
    CRect rect = ScreenRectOf(window);
    // GA_PARENT gives the desktop window for a top-level window, and never an owner.
    const HWND origin = relativeTo ? relativeTo.handle : GetAncestor(window, GA_PARENT);
    // Both corners go in one call: with exactly two points the system treats them as a rectangle
    // and keeps left below right in mirrored windows.
    MapWindowPoints(nullptr, origin, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::wstring TextOf(WindowRef window)
{
    // One character more for the terminating null: "Host" takes a buffer of 5, and the count
    // returned cuts it back to 4.
    std::wstring text(GetWindowTextLengthW(Existing(window)) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return text;
}

std::wstring ClassOf(WindowRef window)
{
    std::array<wchar_t, 257> name{};
    GetClassNameW(window, name.data(), name.size());
    return name.data();
}

bool HasStyle(WindowRef window, DWORD style)
{
    // A style may have several bits: WS_CAPTION is WS_BORDER and WS_DLGFRAME, and one of them
    // alone must not pass.
    return (GetWindowLongW(Existing(window), GWL_STYLE) & style) == style;
}

bool HasExStyle(WindowRef window, DWORD exStyle)
{
    return (GetWindowLongW(Existing(window), GWL_EXSTYLE) & exStyle) == exStyle;
}

std::vector<HWND> ChildrenOf(WindowRef window, const std::wstring& className)
{
    std::vector<HWND> children;
    EnumChildWindows(Existing(window), Collect, reinterpret_cast<LPARAM>(&children));
    if (!className.empty())
        std::erase_if(children, [&](HWND child) { return !HasClass(child, className); });
    return children;
}

std::vector<HWND> TopLevelWindows()
{
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&windows));
    std::erase_if(windows, [](HWND window) { return HasClass(window, L"IME") || HasClass(window, L"MSCTFIME UI"); });
    return windows;
}

HWND FindPopup(const std::wstring& className)
{
    const auto windows = TopLevelWindows();
    const auto found = std::ranges::find_if(
        windows, [&](HWND window) { return IsWindowVisible(window) && HasClass(window, className); });
    return found == windows.end() ? nullptr : *found;
}

void ResizeClient(WindowRef window, int width, int height)
{
    const CRect outer = ScreenRectOf(window);
    const CRect inner = ClientRectOf(window);
    // The frame's thickness is taken from the present size: 416 outside and 400 inside make 16, so
    // a client width of 200 asks for 216.
    SetWindowPos(window, nullptr, 0, 0, width + outer.Width() - inner.Width(), height + outer.Height() - inner.Height(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Settle();
}

void Focus(WindowRef window)
{
    // Activation can move the focus itself, so SetFocus comes second.
    SetForegroundWindow(GetAncestor(Existing(window), GA_ROOT));
    SetFocus(window);
    Settle();
}

HostWindow::HostWindow(int clientWidth, int clientHeight, DWORD exStyle)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    windowClass.lpszClassName = L"TestHost";
    // Fails for a second host in the same process, which then uses the class already registered.
    RegisterClassW(&windowClass);

    CRect rect(CPoint(100, 100), CSize(clientWidth, clientHeight));
    AdjustWindowRectEx(&rect, WS_OVERLAPPEDWINDOW, FALSE, exStyle);
    handle_ = CreateWindowExW(exStyle, windowClass.lpszClassName, L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, rect.left,
                              rect.top, rect.Width(), rect.Height(), nullptr, nullptr, windowClass.hInstance, nullptr);
    Focus(handle_);
}

HostWindow::~HostWindow()
{
    DestroyWindow(handle_);
}

}  // namespace TeskLib::Testing
