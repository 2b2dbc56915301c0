#pragma once

#include <TeskLib/platform/Wnd.h>

namespace TeskLib::Platform {

/// Knows which object is attached to which window, and carries each message from the one to the other.
class WindowMap {
public:
    static void Attach(CWnd& object, HWND window);
    static void Detach(CWnd& object);
    static CWnd* Find(HWND window);
    static CWnd* StandInFor(HWND window);

    /// Whether the window's messages come here first, with no subclass above.
    static bool IsTopmost(HWND window);
    /// Returns the procedure that the window had.
    static WNDPROC ReplaceProcedure(HWND window, WNDPROC procedure);

    /// Attaches object to the next window that this thread creates; null withdraws that.
    static void AttachToNextWindow(CWnd* object);

    /// Makes parent reflect the child's notifications for as long as the child is attached.
    static void ReflectFrom(HWND parent, const CWnd& child);

    /// The procedure that the window had before it was attached; null when its messages do not pass through here.
    static WNDPROC OwnProcedureOf(HWND window);
    /// Every call of such a procedure goes through this.
    static LRESULT CallOwnProcedure(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

}  // namespace TeskLib::Platform
