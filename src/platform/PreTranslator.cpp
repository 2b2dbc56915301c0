/*
 * Offers messages that the thread's loop removes from its queue to the window objects, starting at
 * the addressed window and going outwards, and blanks a message that one of them takes. Use counts
 * its instances and keeps one WH_GETMESSAGE hook for them; Hook filters the messages and hands the
 * rest to Walk. Pause and RunningControl change state that Hook reads, so their lifetimes must
 * nest like scopes.
 */
#include "platform/PreTranslator.h"

#include <TeskLib/platform/Barrier.h>

#include <utility>

namespace TeskLib::Platform {

namespace {

HHOOK hook = nullptr;
int uses = 0;
int pauses = 0;
HWND runningControl = nullptr;

bool IsInput(UINT message)
{
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

bool SystemLoopReadsInput(HWND target)
{
    if (runningControl && (target == runningControl || IsChild(runningControl, target)))
        return true;
    // An open menu, and a window that is being moved or sized, read input that is addressed to the focused control.
    GUITHREADINFO thread{sizeof thread};
    return GetGUIThreadInfo(GetCurrentThreadId(), &thread) && (thread.flags & (GUI_INMENUMODE | GUI_INMOVESIZE));
}

/// The next window to ask: the parent, but not the owner, whose keys are not those of the windows that it owns.
HWND NextOutwards(HWND window)
{
    // A destroyed window has a style of 0, so the walk also ends when a handler has destroyed the
    // window it was asked for.
    return (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) ? GetParent(window) : nullptr;
}

}  // namespace

PreTranslator::Use::Use()
{
    if (uses++ == 0)
        hook = SetWindowsHookExW(WH_GETMESSAGE, Hook, nullptr, GetCurrentThreadId());
}

PreTranslator::Use::~Use()
{
    if (--uses == 0 && hook)
        UnhookWindowsHookEx(std::exchange(hook, nullptr));
}

PreTranslator::Pause::Pause()
{
    ++pauses;
}

PreTranslator::Pause::~Pause()
{
    --pauses;
}

PreTranslator::RunningControl::RunningControl(HWND control) : outer_(std::exchange(runningControl, control)) {}

PreTranslator::RunningControl::~RunningControl()
{
    runningControl = outer_;
}

LRESULT CALLBACK PreTranslator::Hook(int code, WPARAM wParam, LPARAM lParam)
{
    // The other hooks go first, so that they see the message before it may be blanked.
    const LRESULT result = CallNextHookEx(nullptr, code, wParam, lParam);
    // Without PM_REMOVE the message stays in the queue and would be offered again when it is
    // taken.
    if (code != HC_ACTION || !(wParam & PM_REMOVE) || pauses > 0)
        return result;

    MSG& message = *reinterpret_cast<MSG*>(lParam);
    if (!message.hwnd || message.message == WM_NULL || (IsInput(message.message) && SystemLoopReadsInput(message.hwnd)))
        return result;
    // A hook cannot withhold a message from the loop, so a handled one becomes WM_NULL.
    if (Barrier(false, [&] { return Walk(message); }))
        message = MSG{message.hwnd, WM_NULL, 0, 0, message.time, message.pt};
    return result;
}

bool PreTranslator::Walk(MSG& message)
{
    for (HWND window = message.hwnd; window; window = NextOutwards(window)) {
        CWnd* object = CWnd::FromHandlePermanent(window);
        if (!object)
            continue;
        // PreTranslateMessage may drop the last other owner of the object; the lock is null if no
        // shared_ptr owns it.
        const auto keptObject = object->weak_from_this().lock();
        const auto keptRest = object->Retain();
        if (object->AcceptsIndirect(message.message, 0) && object->PreTranslateMessage(message))
            return true;
    }
    return false;
}

}  // namespace TeskLib::Platform
