#include "MFC/core/Accessibility.h"

#include <TeskLib/AccWrapper.h>

namespace TeskLib {

namespace {

using CAccWrapper = TeskLibUtils::CAccWrapper;

LRESULT Answer(CComPtr<CAccWrapper>& holder, HWND window, const std::wstring& name,
               const std::vector<std::wstring>& names, WPARAM wParam, LPARAM lParam)
{
    // The object id is a 32-bit value, which may or may not arrive sign-extended.
    const bool wantsClient = static_cast<LONG>(lParam) == OBJID_CLIENT;
    if (wantsClient && !holder) {
        CComPtr<IAccessible> standard;
        if (SUCCEEDED(::CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                                  reinterpret_cast<void**>(standard.Put()))))
            holder = MakeComObject<CAccWrapper>(standard, window, name, names);
    }
    if (wantsClient && holder)
        return ::LresultFromObject(__uuidof(IAccessible), wParam, holder);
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
    return name.empty() ? GetWindowClassName(window) + L'_' + std::to_wstring(::GetDlgCtrlID(window)) : name;
}

WindowAccessibility::WindowAccessibility() = default;

WindowAccessibility::~WindowAccessibility() = default;

LRESULT WindowAccessibility::AnswerGetObject(HWND window, const std::wstring& name, WPARAM wParam, LPARAM lParam)
{
    return TeskLibUtils::MakeAccessible(wrapper_, window, name, wParam, lParam);
}

LRESULT WindowAccessibility::AnswerGetObject(HWND window, const std::vector<std::wstring>& names, WPARAM wParam,
                                             LPARAM lParam)
{
    return TeskLibUtils::MakeAccessible(wrapper_, window, names, wParam, lParam);
}

void WindowAccessibility::Release()
{
    wrapper_.Release();
}

}  // namespace TeskLib
