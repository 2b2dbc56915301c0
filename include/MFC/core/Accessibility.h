#pragma once

#include "MFC/Platform.h"

#include <TeskLib/TeskLibUtils.h>
#include <TeskLib/platform/ComPtr.h>

#include <optional>
#include <string>
#include <vector>

namespace TeskLib {

/// The accessible object of one window. It spares the window classes the system's accessibility headers.
class WindowAccessibility {
public:
    WindowAccessibility();
    ~WindowAccessibility();

    /// The answer to WM_GETOBJECT. name stands in when the window has none of its own.
    LRESULT AnswerGetObject(HWND window, const std::wstring& name, WPARAM wParam, LPARAM lParam);
    /// The same with one name for each element of the window.
    LRESULT AnswerGetObject(HWND window, const std::vector<std::wstring>& names, WPARAM wParam, LPARAM lParam);

    /// To be called on WM_DESTROY, since the object belongs to one window handle.
    void Release();

private:
    /// The object is handed out through COM, which a host need not have started.
    void StartComFor(LPARAM objectId);

    std::optional<ComScope> com_;
    CComPtr<TeskLibUtils::CAccWrapper> wrapper_;
};

}  // namespace TeskLib
