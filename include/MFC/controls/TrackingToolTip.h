#pragma once

#include "MFC/Platform.h"

#include <TeskLib/platform/Wnd.h>

#include <string>

namespace TeskLib {

/// A system tooltip with a single tool, which its user places, shows and hides.
class TrackingToolTip : public CWnd {
public:
    /// toolFlags are added to TTF_TRACK. With TTF_IDISHWND the tool is the whole of toolWindow.
    bool Create(HWND toolWindow, DWORD exStyle, DWORD style, UINT toolFlags, std::wstring text = {});

    void SetToolText(std::wstring text);
    /// -1 for no wrapping.
    void SetMaxWidth(int pixels) { Send(TTM_SETMAXTIPWIDTH, 0, pixels); }

    void ShowAt(POINT screenPoint);
    void Hide() { Send(TTM_TRACKACTIVATE, FALSE, &tool_); }

    HWND GetToolWindow() const { return tool_.hwnd; }

private:
    void SendWithText(UINT message, std::wstring& text);

    TTTOOLINFOW tool_{};
};

}  // namespace TeskLib
