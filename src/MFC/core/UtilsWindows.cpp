/*
 * Gathers window helpers: frame sizes, display scale, reading order, mouse state, cursors, and
 * conversion between window handles and CWnd pointers. Adding and removing the right-to-left
 * reading style share one routine, which changes the window only when its style differs from the
 * wanted one.
 */
#include <TeskLib/TeskLibUtils.h>

#include "MFC/Platform.h"
#include "MFC/platform/InputState.h"
#include "core/ReadingDirection.h"

#include <TeskLib/Event.h>
#include <TeskLib/platform/Gdi.h>
#include <TeskLib/platform/Wnd.h>

#include <algorithm>

namespace TeskLib {

namespace {

CSize FrameSize(std::uint64_t style)
{
    // Adjusting an empty client area leaves just the frame, here without a menu bar.
    CRect frame;
    ::AdjustWindowRect(&frame, static_cast<DWORD>(style), FALSE);
    return frame.Size();
}

bool SetRtlReading(CWnd* wnd, bool wanted, bool refresh)
{
    // A null wnd gives a null handle, which IsWindow rejects before wnd is dereferenced below.
    const HWND window = TeskLibUtils::GetHandleFromWndPtr(wnd);
    if (!::IsWindow(window) || !IsRightToLeft())
        return false;
    // A window that has the wanted style already counts as success and is not refreshed.
    if (((wnd->GetExStyle() & WS_EX_RTLREADING) != 0) == wanted)
        return true;
    if (!wnd->ModifyStyleEx(wanted ? 0 : WS_EX_RTLREADING, wanted ? WS_EX_RTLREADING : 0))
        return false;
    // The system caches frame data, so SWP_FRAMECHANGED makes it apply the new style; the other
    // flags keep size, place, order and activation.
    if (refresh) {
        ::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    return true;
}

}  // namespace

double TeskLibUtils::GetScaleFactor()
{
    // Computed at the first call and kept for the life of the process, so a later DPI change does
    // not show. 144 DPI gives 1.5, and anything below 96 is raised to 1.
    static const double scale =
        std::max(1.0, CClientDC().GetDeviceCaps(LOGPIXELSX) / static_cast<double>(USER_DEFAULT_SCREEN_DPI));
    return scale;
}

unsigned TeskLibUtils::DialogFrameHeight(std::uint64_t style)
{
    return FrameSize(style).cy;
}

unsigned TeskLibUtils::DialogFrameWidth(std::uint64_t style)
{
    return FrameSize(style).cx;
}

bool TeskLibUtils::AddRTLReading(CWnd* wnd, bool refresh)
{
    return SetRtlReading(wnd, true, refresh);
}

bool TeskLibUtils::RemoveRTLReading(CWnd* wnd, bool refresh)
{
    return SetRtlReading(wnd, false, refresh);
}

void TeskLibUtils::MapMouseKeys(UINT keyFlags, UINT& buttons, UINT& modifiers)
{
    // Bits are only added, so whatever the caller left in buttons and modifiers remains.
    // MK_LBUTTON with MK_SHIFT adds kLeftButton and ShiftModifier; Alt has no MK flag and is not
    // reported.
    const auto map = [keyFlags](UINT flag, auto bit) { return (keyFlags & flag) != 0 ? static_cast<UINT>(bit) : 0; };
    buttons |= map(MK_LBUTTON, Event::kLeftButton) | map(MK_RBUTTON, Event::kRightButton) |
               map(MK_MBUTTON, Event::kMiddleButton) | map(MK_XBUTTON1, Event::kFirstExtraButton) |
               map(MK_XBUTTON2, Event::kSecondExtraButton);
    modifiers |= map(MK_SHIFT, Event::Modifier::ShiftModifier) | map(MK_CONTROL, Event::Modifier::ControlModifier);
}

Point TeskLibUtils::GetCursorPosition()
{
    return CursorPosition();
}

wchar_t* TeskLibUtils::GetPlattformCursorType(CursorTypes type)
{
    // The IDC values are resource numbers cast to pointers. They may go to LoadCursorW, but must
    // not be read as strings.
    switch (type) {
    case CursorTypes::Wait:
        return IDC_WAIT;
    case CursorTypes::IBeam:
        return IDC_IBEAM;
    case CursorTypes::Cross:
        return IDC_CROSS;
    case CursorTypes::UpArrow:
        return IDC_UPARROW;
    case CursorTypes::Size:
        return IDC_SIZE;
    case CursorTypes::SizeNWSE:
        return IDC_SIZENWSE;
    case CursorTypes::SizeNESW:
        return IDC_SIZENESW;
    case CursorTypes::SizeWE:
        return IDC_SIZEWE;
    case CursorTypes::SizeNS:
        return IDC_SIZENS;
    case CursorTypes::SizeAll:
        return IDC_SIZEALL;
    case CursorTypes::No:
        return IDC_NO;
    case CursorTypes::Hand:
        return IDC_HAND;
    default:
        return IDC_ARROW;
    }
}

std::wstring TeskLibUtils::GetWindowClassName(HWND wnd)
{
    wchar_t name[256];
    // GetClassNameW returns 0 on failure, which gives an empty string without reading the unset
    // buffer.
    return {name, static_cast<size_t>(::GetClassNameW(wnd, name, std::size(name)))};
}

HWND TeskLibUtils::GetHandleFromWndPtr(CWnd* wnd)
{
    return wnd ? wnd->GetSafeHwnd() : nullptr;
}

CWnd* TeskLibUtils::GetWndPtrFromHandle(HWND wnd)
{
    return wnd ? CWnd::FromHandle(wnd) : nullptr;
}

}  // namespace TeskLib
