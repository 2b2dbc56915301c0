#pragma once

#include <TeskLib/platform/Wnd.h>

namespace TeskLib::Platform {

/// The track bar of the common controls. Its position grows to the right, or downwards.
class CSliderCtrl : public CWnd {
public:
    bool Create(DWORD style, const RECT& rect, HWND parent, UINT id)
    {
        return CreateChild(TRACKBAR_CLASSW, {}, style, rect, parent, id);
    }

    void SetPageSize(int size) { Send(TBM_SETPAGESIZE, 0, size); }
    void SetLineSize(int size) { Send(TBM_SETLINESIZE, 0, size); }
    void SetRangeMin(int minimum) { Send(TBM_SETRANGEMIN, TRUE, minimum); }
    void SetRangeMax(int maximum) { Send(TBM_SETRANGEMAX, TRUE, maximum); }
    int GetRangeMin() const { return static_cast<int>(Send(TBM_GETRANGEMIN)); }
    int GetRangeMax() const { return static_cast<int>(Send(TBM_GETRANGEMAX)); }
    void SetPos(int position) { Send(TBM_SETPOS, TRUE, position); }
    int GetPos() const { return static_cast<int>(Send(TBM_GETPOS)); }
};

}  // namespace TeskLib::Platform
