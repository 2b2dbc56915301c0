/*
 * Wraps the tooltip control's messages; Create comes first, since the others are sent to the
 * window it makes.
 */
#pragma once

#include <TeskLib/platform/Wnd.h>

namespace TeskLib::Platform {

/// The system's tooltip, whose tools are whole windows or parts of one. It sees the mouse through RelayEvent.
class CToolTipCtrl : public CWnd {
public:
    bool Create(HWND owner, DWORD style)
    {
        // Takes over only the owner's right-to-left bit, so that the tip is mirrored exactly when
        // its owner is.
        const DWORD mirroring = GetWindowLongW(owner, GWL_EXSTYLE) & WS_EX_LAYOUTRTL;
        return CreateEx(mirroring, TOOLTIPS_CLASSW, {}, WS_POPUP | style, CRect(), owner);
    }

    void AddTool(HWND window, std::wstring text = {}) { SendTool(TTM_ADDTOOLW, window, text); }
    void AddTool(TTTOOLINFOW tool) { Send(TTM_ADDTOOLW, 0, &tool); }
    void DelTool(TTTOOLINFOW tool) { Send(TTM_DELTOOLW, 0, &tool); }
    void UpdateTipText(HWND window, std::wstring text) { SendTool(TTM_UPDATETIPTEXTW, window, text); }
    /// -1 for no wrapping.
    void SetMaxTipWidth(int pixels) { Send(TTM_SETMAXTIPWIDTH, 0, pixels); }
    void Activate(bool active) { Send(TTM_ACTIVATE, active); }
    void Pop() { Send(TTM_POP); }
    void RelayEvent(MSG message) { Send(TTM_RELAYEVENT, 0, &message); }

private:
    // text is the public method's own copy, so its buffer outlives the send.
    void SendTool(UINT message, HWND window, std::wstring& text)
    {
        // With TTF_IDISHWND the id is the window's handle, so UpdateTipText finds the tool that
        // AddTool made for the same window.
        TTTOOLINFOW tool{sizeof tool, TTF_IDISHWND, window, reinterpret_cast<UINT_PTR>(window)};
        tool.lpszText = text.data();
        Send(message, 0, &tool);
    }
};

}  // namespace TeskLib::Platform
