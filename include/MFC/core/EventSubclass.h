#pragma once

#include "MFC/Platform.h"

namespace TeskLib {

class BaseGUIObject;

/// The lParam of a WM_PAINT that asks for no painting, but tells a window and its parents that there has been some.
constexpr LPARAM kPostPaint = 1;

/// Subclasses window with EventSubclassProc, which turns its messages into events for widget, emits the widget's
/// destroyed signal, and runs queued slots and layout requests. The widget may die before the window. Installing
/// again changes only the widget.
void InstallEventSubclass(HWND window, BaseGUIObject* widget);

/// Ends the events of a window; true when it had any. The subclass itself stays until the window is destroyed, since
/// another procedure may lie on top of it.
bool RemoveEventSubclass(HWND window);

}  // namespace TeskLib
