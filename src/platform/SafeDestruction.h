#pragma once

#include <TeskLib/platform/Win32.h>

namespace TeskLib::Platform {

/// Destroys a window, also from inside one of the system's controls that lie in it.
///
/// Such a control frees its state when it is destroyed, but goes on using it when a notification or a change of focus
/// returns. So while one is running, the window is only retired: it is hidden, and everything that stands above the
/// windows' own procedures is told of the end and lets go. The bare windows are destroyed by a posted message, once
/// the control has returned.
bool DestroyWindowSafely(HWND window);

/// False for a window that is destroyed or retired.
bool IsInService(HWND window);

/// Whether the message announces the end of a window that is only being retired; its own procedure must not see that.
bool IsRetirementNotice(HWND window, UINT message);

/// Marks a stretch in which the window's own procedure, or that of one of its parts, is on the stack.
class ControlAtWork {
public:
    explicit ControlAtWork(HWND window);
    ControlAtWork(const ControlAtWork&) = delete;
    ControlAtWork& operator=(const ControlAtWork&) = delete;
    ~ControlAtWork();

    /// Whether a control that cannot bear its destruction is at work in the window, or is the window.
    static bool IsInside(HWND window);

private:
    static inline const ControlAtWork* innermost_ = nullptr;

    HWND window_;
    const ControlAtWork* outer_;
};

}  // namespace TeskLib::Platform
