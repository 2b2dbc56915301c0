#pragma once

#include <TeskLib/platform/Gdi.h>
#include <TeskLib/platform/Wnd.h>

namespace TeskLib::Platform {

/// The up-down control of the common controls. Its range runs from 100 down to 0, so its upper arrow counts down.
class CSpinButtonCtrl : public CWnd {
public:
    bool Create(DWORD style, const RECT& rect, HWND parent, UINT id)
    {
        return CreateChild(UPDOWN_CLASSW, {}, style, rect, parent, id);
    }

    /// With an alignment style, docks the control at that edge of buddy, which gives up the room anew at each call.
    void SetBuddy(HWND buddy) { Send(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy)); }
};

/// An up-down control that an heir draws, without flicker.
class CMFCSpinButtonCtrl : public CSpinButtonCtrl {
protected:
    virtual void OnDraw(CDC& dc) = 0;

    bool OnEraseBkgnd(CDC&) override { return true; }
    void OnPaint() override
    {
        const CPaintDC target(this);
        CBufferedDC dc(target, GetClientRect());
        OnDraw(dc);
    }
};

}  // namespace TeskLib::Platform
