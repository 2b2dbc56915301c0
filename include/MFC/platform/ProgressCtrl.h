#pragma once

#include <TeskLib/platform/Wnd.h>

namespace TeskLib::Platform {

/// The system's progress control.
class CProgressCtrl : public CWnd {
public:
    bool Create(DWORD style, const RECT& rect, HWND parent, UINT id)
    {
        return CreateChild(PROGRESS_CLASSW, {}, style, rect, parent, id);
    }

    PBRANGE GetRange() const
    {
        PBRANGE range{};
        Send(PBM_GETRANGE, TRUE, &range);
        return range;
    }
    void SetRange(int minimum, int maximum) { Send(PBM_SETRANGE32, minimum, maximum); }

    int GetPos() const { return static_cast<int>(Send(PBM_GETPOS)); }
    void SetPos(int position) { Send(PBM_SETPOS, position); }
};

}  // namespace TeskLib::Platform
