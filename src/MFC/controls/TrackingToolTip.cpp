/*
 * Wraps a tool tip window that is placed by its owner instead of following the mouse. Create has
 * to succeed first, because it fills tool_, the description of the single tool that the later
 * messages use to identify it.
 */
#include "MFC/controls/TrackingToolTip.h"

namespace TeskLib {

bool TrackingToolTip::Create(HWND toolWindow, DWORD exStyle, DWORD style, UINT toolFlags, std::wstring text)
{
    if (!CreateEx(exStyle, TOOLTIPS_CLASSW, {}, WS_POPUP | style, CRect(), toolWindow))
        return false;

    // The same window and id must accompany later messages, or the control would not find the
    // tool.
    tool_ = {.cbSize = sizeof(TTTOOLINFOW),
             .uFlags = TTF_TRACK | toolFlags,
             .hwnd = toolWindow,
             .uId = (toolFlags & TTF_IDISHWND) ? reinterpret_cast<UINT_PTR>(toolWindow) : 0};
    SendWithText(TTM_ADDTOOLW, text);
    return true;
}

void TrackingToolTip::SetToolText(std::wstring text)
{
    SendWithText(TTM_SETTOOLINFOW, text);
}

void TrackingToolTip::ShowAt(POINT screenPoint)
{
    // The position is sent before activation, so that the tip does not first appear at an earlier
    // place.
    Send(TTM_TRACKPOSITION, 0, MAKELPARAM(screenPoint.x, screenPoint.y));
    Send(TTM_TRACKACTIVATE, TRUE, &tool_);
}

void TrackingToolTip::SendWithText(UINT message, std::wstring& text)
{
    // The control keeps a copy of the text.
    TTTOOLINFOW tool = tool_;
    // Set on a local copy, so tool_ never keeps a pointer into a string that is about to go.
    tool.lpszText = text.data();
    Send(message, 0, &tool);
}

}  // namespace TeskLib
