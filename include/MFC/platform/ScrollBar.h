#pragma once

#include <TeskLib/platform/Wnd.h>

namespace TeskLib::Platform {

/// The system's scroll-bar control. Every change is sent as SBM_SETSCROLLINFO, so that an heir sees them all.
class CScrollBar : public CWnd {
public:
    bool Create(DWORD style, const RECT& rect, HWND parent, UINT id)
    {
        return CreateChild(WC_SCROLLBARW, {}, style, rect, parent, id);
    }

    bool IsVertical() const { return (GetStyle() & SBS_VERT) != 0; }

    SCROLLINFO GetScrollInfo() const
    {
        SCROLLINFO info{sizeof info, SIF_ALL};
        Send(SBM_GETSCROLLINFO, 0, &info);
        return info;
    }
    void SetScrollInfo(const SCROLLINFO& info, bool redraw = true) { Send(SBM_SETSCROLLINFO, redraw, &info); }

    int GetScrollPos() const { return GetScrollInfo().nPos; }
    void SetScrollPos(int position)
    {
        SetScrollInfo({.cbSize = sizeof(SCROLLINFO), .fMask = SIF_POS, .nPos = position});
    }
    void SetScrollRange(int minimum, int maximum) { SetScrollInfo({sizeof(SCROLLINFO), SIF_RANGE, minimum, maximum}); }
    void SetScrollPage(UINT page) { SetScrollInfo({.cbSize = sizeof(SCROLLINFO), .fMask = SIF_PAGE, .nPage = page}); }
};

}  // namespace TeskLib::Platform
