#include "MFC/core/EventSubclass.h"

#include "MFC/core/EventTranslator.h"
#include "MFC/core/QueuedCalls.h"
#include "platform/PreTranslator.h"
#include "platform/SafeDestruction.h"
#include "platform/WindowMap.h"

#include <TeskLib/platform/Barrier.h>

#include <unordered_map>

namespace TeskLib {

namespace {

constexpr UINT_PTR kSubclassId = 1;

struct Subscription {
    WeakLink<BaseGUIObject> widget;
    Size previousSize;
};

/// Shared, because a window can be destroyed in the middle of one of its messages.
std::unordered_map<HWND, std::shared_ptr<Subscription>> subscriptions;

/// The windows whose procedure was replaced outright, each with the one that it had.
std::unordered_map<HWND, WNDPROC> chainedProcedures;

template <typename PassOn>
LRESULT TranslateOrPassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam, const PassOn& passOn)
{
    const auto found = subscriptions.find(window);
    const auto subscription = found == subscriptions.end() ? nullptr : found->second;
    BaseImplMFC* impl = subscription ? BaseImplMFC::Of(subscription->widget) : nullptr;
    const auto kept = impl ? impl->weak_from_this().lock() : nullptr;
    const PreTranslator::RunningControl none(nullptr);

    if (message == WM_NCDESTROY) {
        RemoveEventSubclass(window);
    } else if (message == WM_SIGNAL_QUEUED_CALL) {
        RunQueuedCall(wParam);
        return 0;
    } else if (impl) {
        const bool answered = Barrier(false, [&] {
            return EventTranslator(*impl, window, message, wParam, lParam).Translate(subscription->previousSize);
        });
        if (answered || !Platform::IsInService(window))
            return 0;
    } else if (message == WM_PAINT && lParam == kPostPaint) {
        return 0;
    }

    const LRESULT result = passOn();
    if (message == WM_PASTE && impl && impl->Owner())
        Barrier([&] { impl->OnPasted(); });
    return result;
}

LRESULT CALLBACK EventSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(window, EventSubclassProc, kSubclassId);
    return TranslateOrPassOn(window, message, wParam, lParam,
                             [&] { return DefSubclassProc(window, message, wParam, lParam); });
}

LRESULT CALLBACK ChainedEventProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto found = chainedProcedures.find(window);
    if (found == chainedProcedures.end())
        return DefWindowProcW(window, message, wParam, lParam);
    const WNDPROC below = found->second;
    if (message == WM_NCDESTROY)
        chainedProcedures.erase(found);
    return TranslateOrPassOn(window, message, wParam, lParam,
                             [&] { return CallWindowProcW(below, window, message, wParam, lParam); });
}

/// The system's subclassing looks a window property up several times for each message, and a dialog hears of every row
/// that one of its views is given. It is needed only above a foreign procedure, which might cut ours out when it goes.
bool AddEventProcedure(HWND window)
{
    if (chainedProcedures.contains(window))
        return true;
    if (!WindowMap::IsTopmost(window))
        return SetWindowSubclass(window, EventSubclassProc, kSubclassId, 0);
    WNDPROC& below = chainedProcedures[window];
    below = WindowMap::ReplaceProcedure(window, ChainedEventProc);
    return true;
}

}  // namespace

void InstallEventSubclass(HWND window, BaseGUIObject* widget)
{
    if (const auto found = subscriptions.find(window); found != subscriptions.end())
        found->second->widget = widget;
    else if (window && AddEventProcedure(window))
        subscriptions.emplace(window, std::make_shared<Subscription>(Subscription{widget}));
}

bool RemoveEventSubclass(HWND window)
{
    return subscriptions.erase(window) > 0;
}

}  // namespace TeskLib
