#pragma once

#include "MFC/core/OwnerDialog.h"

#include <TeskLib/Event.h>

namespace TeskLib {

/// Turns one message of a widget's window into events. It keeps the implementation alive; the widget may still die.
class EventTranslator {
public:
    EventTranslator(BaseImplMFC& impl, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    /// True when the message has been answered, with 0, and must not go on to the window.
    /// previousSize is the window's size at its last ResizeEvent.
    bool Translate(Size& previousSize);

private:
    bool HasProcedure() const;
    bool Deliver(Event&& event);

    bool OnSize(Size& previousSize);
    bool OnPaint();
    void SendPostPaint(HWND window) const;
    bool OnFocus();
    void ShowFocused() const;
    bool OnWindowPosChanged();
    bool OnDropFiles();
    bool OnContextMenu();

    bool OnKey();
    bool OnChar();
    bool OnTabQuery();
    bool DeliverToDialog(KeyEvent& event) const;

    bool OnMouse();
    bool OnMouseWheel();
    void DragDialog(OwnerDialog& dialog) const;

    BaseImplMFC& impl_;
    const KeepAlive alive_;
    const HWND window_;
    const UINT message_;
    const WPARAM wParam_;
    const LPARAM lParam_;
};

}  // namespace TeskLib
