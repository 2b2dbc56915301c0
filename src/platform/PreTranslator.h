#pragma once

#include <TeskLib/platform/Wnd.h>

namespace TeskLib::Platform {

/// Offers each message that the thread takes from its queue to CWnd::PreTranslateMessage.
///
/// The library has no message loop of its own to do that in, so it is done by a hook, which works under the host's
/// loop and the modal loop alike. Being the only way, it cannot offer a message twice.
class PreTranslator {
public:
    /// The hook is installed while any of these exists.
    class Use {
    public:
        Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        ~Use();
    };

    /// Holds pre-translation off during a loop that reads the input itself, such as a drag.
    class Pause {
    public:
        Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;
        ~Pause();
    };

    /// Says whose code is running: the own procedure of control, or for null that of the library or the host.
    ///
    /// A control may run a loop of its own, as a date picker does while its calendar is open. The Escape or Enter that
    /// it waits for there must not end the dialog instead.
    class RunningControl {
    public:
        explicit RunningControl(HWND control);
        RunningControl(const RunningControl&) = delete;
        RunningControl& operator=(const RunningControl&) = delete;
        ~RunningControl();

    private:
        HWND outer_;
    };

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
    static bool Walk(MSG& message);
};

}  // namespace TeskLib::Platform
