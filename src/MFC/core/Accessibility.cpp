/*
 * Answers WM_GETOBJECT for a window with a wrapper around its standard accessible object.
 * WindowAccessibility holds the wrapper and the COM initialisation it needs. Both are set up by
 * the first request for the client object and given up together in Release. Requests for other
 * objects go to the default window procedure.
 */
#include "MFC/core/Accessibility.h"

#include <TeskLib/AccWrapper.h>

namespace TeskLib {

namespace {

using CAccWrapper = TeskLibUtils::CAccWrapper;

/// The object id is a 32-bit value, which may or may not arrive sign-extended.
bool IsClientObject(LPARAM objectId)
{
    // OBJID_CLIENT is -4. It may arrive in 64 bits as 0x00000000FFFFFFFC, which differs from -4
    // until it is cut to 32 bits.
    return static_cast<LONG>(objectId) == OBJID_CLIENT;
}

LRESULT Answer(CComPtr<CAccWrapper>& holder, HWND window, const std::wstring& name,
               const std::vector<std::wstring>& names, WPARAM wParam, LPARAM lParam)
{
    const bool wantsClient = IsClientObject(lParam);
    // The wrapper is made once and kept in holder, so names passed with later requests have no
    // effect while it exists.
    if (wantsClient && !holder) {
        CComPtr<IAccessible> standard;
        if (SUCCEEDED(::CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                                  reinterpret_cast<void**>(standard.Put()))))
            holder = MakeComObject<CAccWrapper>(standard, window, name, names);
    }
    if (wantsClient && holder)
        return ::LresultFromObject(__uuidof(IAccessible), wParam, holder);
    // Also reached when the wrapper could not be created, so the client still gets the standard
    // answer.
    return ::DefWindowProcW(window, WM_GETOBJECT, wParam, lParam);
}

}  // namespace

LRESULT TeskLibUtils::MakeAccessible(CComPtr<CAccWrapper>& holder, HWND window, const std::wstring& name, WPARAM wParam,
                                     LPARAM lParam)
{
    return Answer(holder, window, name, {}, wParam, lParam);
}

LRESULT TeskLibUtils::MakeAccessible(CComPtr<CAccWrapper>& holder, HWND window, const std::vector<std::wstring>& names,
                                     WPARAM wParam, LPARAM lParam)
{
    return Answer(holder, window, {}, names, wParam, lParam);
}

std::wstring TeskLibUtils::GetCustomAccName(HWND window, const std::wstring& name)
{
    // The fallback joins class name and control id: a window of class Edit with id 12 becomes
    // Edit_12.
    return name.empty() ? GetWindowClassName(window) + L'_' + std::to_wstring(::GetDlgCtrlID(window)) : name;
}

WindowAccessibility::WindowAccessibility() = default;

WindowAccessibility::~WindowAccessibility()
{
    Release();
}

void WindowAccessibility::StartComFor(LPARAM objectId)
{
    if (!com_ && IsClientObject(objectId))
        com_.emplace();
}

LRESULT WindowAccessibility::AnswerGetObject(HWND window, const std::wstring& name, WPARAM wParam, LPARAM lParam)
{
    // COM has to be running before the call below, which may create the wrapper.
    StartComFor(lParam);
    return TeskLibUtils::MakeAccessible(wrapper_, window, name, wParam, lParam);
}

LRESULT WindowAccessibility::AnswerGetObject(HWND window, const std::vector<std::wstring>& names, WPARAM wParam,
                                             LPARAM lParam)
{
    StartComFor(lParam);
    return TeskLibUtils::MakeAccessible(wrapper_, window, names, wParam, lParam);
}

void WindowAccessibility::Release()
{
    // A screen reader may hold on to the object for longer than the library stays loaded.
    if (const auto wrapper = std::move(wrapper_))
        ::CoDisconnectObject(wrapper, 0);
    // Comes after the if statement, at whose end the local reference is dropped, so that COM is
    // still there when the wrapper is released.
    com_.reset();
}

}  // namespace TeskLib
