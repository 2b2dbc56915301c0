#pragma once

#include "MFC/core/BaseImplMFC.h"

namespace TeskLib {

/// What a widget may ask of the dialog that it lies in. The dialog's implementation derives from it.
class OwnerDialog {
public:
    /// The nearest dialog that window is, or lies in; null when there is none.
    static OwnerDialog* Around(HWND window);

    /// The dialog that a widget's window lies in, or that last created it. A dialog is its own.
    static OwnerDialog* Of(BaseGUIObject* widget);

    virtual BaseImplMFC& DialogImpl() = 0;

    /// Has a widget that is not one of the elements follow the dialog's skin. Adding it again changes nothing, and a
    /// widget that dies drops out by itself.
    virtual void AddExtraObject(BaseGUIObject& widget) = 0;
    virtual void RemoveExtraObject(BaseGUIObject& widget) = 0;

    /// The element or extra object that has this window, or null.
    virtual BaseGUIObject* FindObjectByWindow(HWND window) = 0;

    virtual void SetFocusToCtrl(BaseGUIObject* widget) = 0;

    /// The font that the dialog gives its widgets.
    virtual HFONT WidgetFont() const = 0;

    /// A disabled button gets no mouse messages, so its tooltip is fed those of the window under it. mouse.pt is the
    /// cursor on the screen.
    virtual void RelayToDisabledButtonTips(const MSG& mouse) = 0;

    /// The widget has a new window, to which its tooltip must move.
    virtual void OnWindowRecreated(BaseGUIObject& widget, HWND oldWindow) = 0;

    /// The window has just taken the focus: a dialog that scrolls, and each that holds it, shows it by the least
    /// distance.
    virtual void ShowFocused(HWND window) = 0;

    /// Where the cursor was at the last step of dragging the dialog by its background.
    CPoint dragStart;

protected:
    ~OwnerDialog() = default;
};

}  // namespace TeskLib
