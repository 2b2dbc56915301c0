#pragma once

#include "MFC/core/WidgetWindow.h"

namespace TeskLib {

/// A widget's window that looks different once the mouse has rested on it for a moment.
template <typename Control, typename WidgetImplType>
class HoverWindow : public WidgetWindow<Control, WidgetImplType> {
public:
    using WidgetWindow<Control, WidgetImplType>::WidgetWindow;

protected:
    bool IsHovered() const { return hovered_; }
    virtual void OnHoverChanged() = 0;

    void PreSubclassWindow() override { hovered_ = tracking_ = false; }

private:
    void OnMouseMove(UINT, CPoint) final
    {
        constexpr DWORD kHoverDelay = 50;

        this->Default();
        // After the control, whose own request would otherwise replace this one.
        if (!tracking_)
            tracking_ = this->TrackMouseEvent(TME_HOVER | TME_LEAVE, kHoverDelay);
    }

    void OnMouseHover(UINT, CPoint) final { SetHovered(true); }

    void OnMouseLeave() final
    {
        tracking_ = false;
        SetHovered(false);
    }

    void SetHovered(bool hovered)
    {
        hovered_ = hovered;
        this->Default();
        OnHoverChanged();
    }

    bool hovered_ = false;
    bool tracking_ = false;
};

}  // namespace TeskLib
