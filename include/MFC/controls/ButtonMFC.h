#pragma once

#include "MFC/core/HoverWindow.h"
#include "core/ReadingDirection.h"

#include <TeskLib/TeskLibUtils.h>
#include <TeskLib/platform/Button.h>

namespace TeskLib {

/// What the windows of the push button, the check box and the radio button have in common: hover, the click, and the
/// choice between the system's painting and the skin's.
template <typename Widget>
class ButtonMFC : public HoverWindow<CButton, typename Widget::impl> {
    using Base = HoverWindow<CButton, typename Widget::impl>;

public:
    using Base::Base;

    /// Follows a change of the skin, and picks up the reading direction.
    void UpdateSkin()
    {
        if (IsRightToLeft())
            this->ModifyStyleEx(0, WS_EX_LAYOUTRTL);
        this->Invalidate();
    }

protected:
    /// Whether PaintSkinned takes the place of the system's painting.
    virtual bool IsSkinned() const = 0;
    virtual void PaintSkinned(CDC& dc) = 0;
    virtual void OnClicked() = 0;

    /// The system fades a button from one state to the next, which leaves traces of its own look on a skinned one.
    void RedrawParentIfAnimated()
    {
        if (const HWND parent = this->GetParent(); parent && TeskLibUtils::GetAnimationSettings())
            ::RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const LRESULT result = Base::WindowProc(message, wParam, lParam);
        if (PaintsWithoutAsking(message) && IsSkinned())
            this->Invalidate(false);
        return result;
    }

    void OnPaint() override
    {
        this->GetSkinManager().UpdateCustomColors();
        if (!IsSkinned()) {
            this->Default();
            return;
        }
        const CPaintDC target(this);
        CBufferedDC dc(target, this->GetClientRect());
        PaintSkinned(dc);
    }

    void OnHoverChanged() override { this->RedrawWindow(); }

    bool OnReflectedCommand(UINT code) override
    {
        if (code == BN_CLICKED)
            OnClicked();
        return false;
    }

private:
    /// The control may answer these by drawing itself at once, without a WM_PAINT.
    static bool PaintsWithoutAsking(UINT message)
    {
        return message == WM_SETTEXT || message == WM_ENABLE || message == WM_SETFOCUS || message == WM_KILLFOCUS ||
               message == WM_UPDATEUISTATE || message == BM_SETCHECK || message == BM_SETSTATE;
    }
};

}  // namespace TeskLib
