#include "MFC/core/EventSubclass.h"

#include "MFC/core/EventTranslator.h"
#include "MFC/core/QueuedCalls.h"
#include "platform/PreTranslator.h"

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

LRESULT CALLBACK EventSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    const auto found = subscriptions.find(window);
    const auto subscription = found == subscriptions.end() ? nullptr : found->second;
    BaseImplMFC* impl = subscription ? BaseImplMFC::Of(subscription->widget) : nullptr;
    const auto kept = impl ? impl->weak_from_this().lock() : nullptr;
    const PreTranslator::RunningControl none(nullptr);

    if (message == WM_NCDESTROY) {
        RemoveEventSubclass(window);
        RemoveWindowSubclass(window, EventSubclassProc, kSubclassId);
    } else if (message == WM_SIGNAL_QUEUED_CALL) {
        RunQueuedCall(wParam);
        return 0;
    } else if (impl) {
        const bool answered = Barrier(false, [&] {
            return EventTranslator(*impl, window, message, wParam, lParam).Translate(subscription->previousSize);
        });
        if (answered || !IsWindow(window))
            return 0;
    } else if (message == WM_PAINT && lParam == kPostPaint) {
        return 0;
    }

    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_PASTE && impl && impl->Owner())
        Barrier([&] { impl->OnPasted(); });
    return result;
}

}  // namespace

void InstallEventSubclass(HWND window, BaseGUIObject* widget)
{
    if (const auto found = subscriptions.find(window); found != subscriptions.end())
        found->second->widget = widget;
    else if (window && SetWindowSubclass(window, EventSubclassProc, kSubclassId, 0))
        subscriptions.emplace(window, std::make_shared<Subscription>(Subscription{widget}));
}

bool RemoveEventSubclass(HWND window)
{
    return subscriptions.erase(window) > 0;
}

}  // namespace TeskLib
