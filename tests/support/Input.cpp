/*
 * Plays the user's mouse, keyboard and clipboard by means of SendInput. The small helpers send
 * single events; the public functions combine them, calling Settle between the steps so that one
 * event is dealt with before the next. Two pieces of state outlive a call: the time stamp of the
 * last press, which keeps separate clicks apart, and heldModifiers, which lets MoveMouse press
 * again the modifiers that a cursor move has lost.
 */
#include "support/Input.h"

#include "support/Wait.h"

#include <TeskLib/platform/Handles.h>

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <vector>

namespace TeskLib::Testing {

namespace {

struct ButtonCodes {
    DWORD down;
    DWORD up;
    int key;
};

// CodesOf uses the value of MouseButton as the index, so the rows must keep the order of that
// enumeration.
constexpr std::array<ButtonCodes, 3> kButtons{{
    {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, VK_LBUTTON},
    {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, VK_RBUTTON},
    {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, VK_MBUTTON},
}};

const ButtonCodes& CodesOf(MouseButton button)
{
    return kButtons.at(static_cast<size_t>(button));
}

/// The system tells a double click by the time stamps, so these, and not the test's speed, decide what is one.
DWORD NextPressTime()
{
    static DWORD last = 0;
    // With a double-click time of 500, a last press at 9900 and a clock at 10000, the stamp is
    // 10401: 501 after the last one, just too late for a double click.
    last = std::max(GetTickCount(), last + GetDoubleClickTime() + 1);
    return last;
}

// A time of 0 lets the system stamp the event itself. A negative wheel value travels as its two's
// complement in the unsigned field.
void SendMouse(DWORD flags, DWORD time = 0, int wheel = 0)
{
    INPUT input{INPUT_MOUSE};
    input.mi = {0, 0, static_cast<DWORD>(wheel), flags, time};
    SendInput(1, &input, sizeof input);
}

void SendMove(CPoint to)
{
    // Absolute positions count 65536 across the screen; the middle of the pixel survives any rounding.
    const auto normalised = [](int pixel, int metric) { return (pixel * 65536 + 32768) / GetSystemMetrics(metric); };
    INPUT input{INPUT_MOUSE};
    // On a screen 1920 wide, pixel 100 becomes 6586368 / 1920 = 3430, which maps back to 100.49
    // and so to pixel 100.
    input.mi = {normalised(to.x, SM_CXSCREEN), normalised(to.y, SM_CYSCREEN), 0,
                MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE};
    SendInput(1, &input, sizeof input);
}

CPoint FarCorner()
{
    return {GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1};
}

// These keys share their scan codes with other keys, mostly on the number pad, and only the
// extended flag tells them apart. The range from VK_PRIOR to VK_DOWN covers the paging keys, End,
// Home and the arrows.
bool IsExtendedKey(int key)
{
    return (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE || key == VK_APPS ||
           key == VK_DIVIDE || key == VK_RCONTROL || key == VK_RMENU;
}

void SendKey(int key, DWORD flags)
{
    INPUT input{INPUT_KEYBOARD};
    input.ki = {static_cast<WORD>(key), static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)),
                flags | (IsExtendedKey(key) ? KEYEVENTF_EXTENDEDKEY : 0)};
    SendInput(1, &input, sizeof input);
}

// The Shift, Control and Alt keys now held: KeyDown adds them, KeyUp removes them, and MoveMouse
// sends them again.
std::set<int> heldModifiers;

/// Whenever the focus or the cursor has moved, Wine takes the modifiers from the X server, which knows of none. This
/// waits until that has happened: reading a pixel of the screen is a round trip to the server.
void AwaitDisplay()
{
    for (int trip = 0; trip < 2; ++trip) {
        const HDC screen = GetDC(nullptr);
        GetPixel(screen, 0, 0);
        ReleaseDC(nullptr, screen);
        Settle();
    }
}

void TypeUnicode(wchar_t unit)
{
    for (const DWORD flags : {KEYEVENTF_UNICODE, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP}) {
        INPUT input{INPUT_KEYBOARD};
        // With KEYEVENTF_UNICODE the key code is 0 and the scan code field carries the UTF-16
        // unit.
        input.ki = {0, unit, flags};
        SendInput(1, &input, sizeof input);
    }
    Settle();
}

void TypeCharacter(wchar_t character)
{
    constexpr BYTE kWithShift = 1;
    // The low byte is the key and the high byte the modifiers it needs. A character that no key
    // types gives -1, so its high byte 0xFF exceeds kWithShift and it is sent as Unicode, as is
    // one that needs Control or Alt.
    const SHORT scan = VkKeyScanW(character == L'\n' ? L'\r' : character);
    if (character > 0x7F || HIBYTE(scan) > kWithShift)
        TypeUnicode(character);
    else if (HIBYTE(scan) == kWithShift)
        Press({VK_SHIFT, LOBYTE(scan)});
    else
        Press(LOBYTE(scan));
}

void PressAndRelease(MouseButton button, DWORD time)
{
    SendMouse(CodesOf(button).down, time);
    Settle();
    MouseUp(button);
}

/// Another process, such as the desktop's clipboard manager, may have the clipboard open for a moment.
struct OpenedClipboard {
    OpenedClipboard()
    {
        if (!WaitFor([] { return OpenClipboard(nullptr) != FALSE; }))
            throw std::runtime_error("The clipboard cannot be opened.");
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    ~OpenedClipboard() { CloseClipboard(); }
};

}  // namespace

void MoveMouse(Spot to)
{
    SendMove(to.screen);
    Settle();
    if (heldModifiers.empty())
        return;
    AwaitDisplay();
    // The move may have cleared the modifiers, so they go down again before anything is clicked.
    for (const int key : heldModifiers)
        SendKey(key, 0);
    Settle();
}

void MoveMouseAway()
{
    MoveMouse(FarCorner());
}

void MouseDown(Spot at, MouseButton button)
{
    MoveMouse(at);
    // The stamp keeps two quick clicks on one spot from counting as a double click.
    SendMouse(CodesOf(button).down, NextPressTime());
    Settle();
}

void MouseUp(MouseButton button)
{
    SendMouse(CodesOf(button).up);
    Settle();
}

void Click(Spot at, MouseButton button)
{
    Drive([&] {
        MouseDown(at, button);
        MouseUp(button);
    });
}

void RightClick(Spot at)
{
    Click(at, MouseButton::Right);
}

bool RightClickOpensMenu(Spot at)
{
    return !MenuOpenedBy([&] { RightClick(at); }).IsRectEmpty();
}

CRect MenuOpenedBy(const std::function<void()>& input)
{
    CRect opened;
    Drive([&] {
        input();
        // #32768 is the window class of the system's menus. Escape closes the menu after it is
        // measured; when none opened, the rectangle stays empty.
        if (const HWND menu = FindPopup(L"#32768")) {
            opened = ScreenRectOf(menu);
            Press(VK_ESCAPE);
        }
    });
    return opened;
}

int MenusOpenedBy(const std::function<void()>& input)
{
    constexpr int kEnough = 3;
    int count = 0;
    Drive([&] {
        input();
        // Each menu is closed before the next is sought, so none counts twice. The limit ends the
        // loop even if a menu keeps coming back.
        for (HWND menu = FindPopup(L"#32768"); menu && count < kEnough; menu = FindPopup(L"#32768")) {
            ++count;
            Press(VK_ESCAPE);
        }
    });
    return count;
}

void DoubleClick(Spot at)
{
    Drive([&] {
        MoveMouse(at);
        // Both presses carry the same stamp, so they make a double click however slowly the test
        // runs.
        const DWORD time = NextPressTime();
        PressAndRelease(MouseButton::Left, time);
        PressAndRelease(MouseButton::Left, time);
    });
}

void Drag(Spot from, Spot to, MouseButton button)
{
    constexpr int kSteps = 6;
    const CSize way = to.screen - from.screen;
    Drive([&] {
        MouseDown(from, button);
        // Multiplying before dividing makes the last step land exactly on the target: a way of 100
        // goes 16, 33, 50, 66, 83, 100.
        for (int step = 1; step <= kSteps; ++step)
            MoveMouse(from.Moved(way.cx * step / kSteps, way.cy * step / kSteps));
        MouseUp(button);
    });
}

void ShrinkByTheCorner(WindowRef window)
{
    const CSize screen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    CRect outer = ScreenRectOf(window);
    // The cursor cannot leave the screen, so the corner has to be on it before it can be dragged.
    if (outer.right > screen.cx || outer.bottom > screen.cy) {
        // The user would move the window, or resize it by another edge first.
        const CSize size(std::min<LONG>(outer.Width(), screen.cx), std::min<LONG>(outer.Height(), screen.cy));
        SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        Settle();
        outer = ScreenRectOf(window);
    }
    // Grips the frame 2 pixels inside its corner and pulls it to 20 pixels from the opposite one,
    // so that a minimum size, if the window has one, decides where it stops.
    Drag(CPoint(outer.right - 2, outer.bottom - 2), CPoint(outer.left + 20, outer.top + 20));
}

void Wheel(Spot at, int notches)
{
    MoveMouse(at);
    // One event for each notch, positive ones turning away from the user; 0 only moves the mouse.
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        SendMouse(MOUSEEVENTF_WHEEL, 0, notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA);
        Settle();
    }
}

void KeyDown(int key)
{
    if (key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU) {
        // A focus or cursor change still under way would clear the modifier, so it is awaited
        // before the key goes down.
        AwaitDisplay();
        heldModifiers.insert(key);
    }
    SendKey(key, 0);
    Settle();
}

void KeyUp(int key)
{
    heldModifiers.erase(key);
    SendKey(key, KEYEVENTF_KEYUP);
    Settle();
}

void Press(int key)
{
    Press({key});
}

void Press(std::initializer_list<int> chord)
{
    Drive([&] {
        std::for_each(chord.begin(), chord.end(), KeyDown);
        // Keys come up in reverse, so a modifier given first is held until the others are
        // released.
        std::for_each(std::rbegin(chord), std::rend(chord), KeyUp);
    });
}

void Type(std::wstring_view text)
{
    Drive([&] { std::ranges::for_each(text, TypeCharacter); });
}

void ResetDesktop()
{
    for (const ButtonCodes& button : kButtons) {
        // A negative state means that the button is down; nothing is sent for the others.
        if (GetAsyncKeyState(button.key) < 0)
            SendMouse(button.up);
    }
    // The range starts above the mouse buttons, which the loop before has dealt with.
    for (int key = VK_BACK; key < VK_PACKET; ++key) {
        if (GetAsyncKeyState(key) < 0)
            SendKey(key, KEYEVENTF_KEYUP);
    }
    SendMove(FarCorner());
    // An empty clipboard is not opened, which spares a wait and a possible exception.
    if (CountClipboardFormats() > 0) {
        const OpenedClipboard clipboard;
        EmptyClipboard();
    }
}

void SetClipboardText(const std::wstring& text)
{
    // The clipboard wants movable memory, and GHND also zeroes it, so the one extra unit ends the
    // text: "abc" takes 8 bytes.
    Platform::UniqueGlobalMemory memory(GlobalAlloc(GHND, (text.size() + 1) * sizeof(wchar_t)));
    // The lock is a temporary and is released at the end of this statement, before the memory is
    // handed over.
    std::ranges::copy(text, Platform::GlobalLockGuard<wchar_t>(memory).Data());
    const OpenedClipboard clipboard;
    EmptyClipboard();
    // The system owns the memory from here on, hence Detach.
    SetClipboardData(CF_UNICODETEXT, memory.Detach());
}

std::wstring ClipboardText()
{
    const OpenedClipboard clipboard;
    // Declared after the clipboard, so the text is unlocked before the clipboard closes. Without
    // text on it, the result is empty.
    const Platform::GlobalLockGuard<wchar_t> text(GetClipboardData(CF_UNICODETEXT));
    return text.Data() ? text.Data() : L"";
}

}  // namespace TeskLib::Testing
