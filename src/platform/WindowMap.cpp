#include "platform/WindowMap.h"

#include "platform/PreTranslator.h"
#include "platform/Reflector.h"
#include "platform/SafeDestruction.h"

#include <TeskLib/platform/Barrier.h>

#include <unordered_map>
#include <utility>
#include <vector>

namespace TeskLib::Platform {

namespace {

struct Attachment {
    CWnd* object = nullptr;  ///< Null once the object has let go while another procedure lay on top of ours.
    WNDPROC ownProcedure = nullptr;
    std::vector<ForeignParent> foreignParents;
    PreTranslator::Use preTranslation;
};

std::unordered_map<HWND, Attachment> attachments;
std::unordered_map<HWND, CWnd> standIns;

CWnd* objectToAttach = nullptr;
HHOOK creationHook = nullptr;

bool IsInputMethodWindow(HWND window)
{
    return (GetClassLongPtrW(window, GCL_STYLE) & CS_IME) != 0;
}

LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam)
{
    const auto window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_CREATEWND && objectToAttach && !IsInputMethodWindow(window)) {
        const LRESULT refused = CallNextHookEx(nullptr, code, wParam, lParam);
        CWnd* object = objectToAttach;
        WindowMap::AttachToNextWindow(nullptr);
        if (!refused && object)
            Barrier([&] { WindowMap::Attach(*object, window); });
        return refused;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void WindowMap::Attach(CWnd& object, HWND window)
{
    Attachment& attachment = attachments[window];
    if (!attachment.ownProcedure)
        attachment.ownProcedure = ReplaceProcedure(window, Procedure);
    attachment.object = &object;
    object.window_ = window;
    object.ownProcedure_ = attachment.ownProcedure;
    object.PreSubclassWindow();
}

void WindowMap::Detach(CWnd& object)
{
    const HWND window = std::exchange(object.window_, nullptr);
    const WNDPROC ownProcedure = std::exchange(object.ownProcedure_, nullptr);
    const auto found = attachments.find(window);
    if (found == attachments.end() || found->second.object != &object)
        return;

    // Restoring the procedure would cut out whoever subclassed the window after us; ours then stays and passes all on.
    if (IsWindow(window) && !IsTopmost(window)) {
        found->second.object = nullptr;
        return;
    }
    ReplaceProcedure(window, ownProcedure);
    attachments.erase(found);
}

CWnd* WindowMap::Find(HWND window)
{
    const auto found = attachments.find(window);
    return found == attachments.end() ? nullptr : found->second.object;
}

WNDPROC WindowMap::OwnProcedureOf(HWND window)
{
    const auto found = attachments.find(window);
    return found == attachments.end() ? nullptr : found->second.ownProcedure;
}

CWnd* WindowMap::StandInFor(HWND window)
{
    if (!standIns.contains(window))
        std::erase_if(standIns, [](const auto& entry) { return !IsWindow(entry.first); });
    CWnd& standIn = standIns[window];
    standIn.window_ = window;
    return &standIn;
}

bool WindowMap::IsTopmost(HWND window)
{
    return GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(Procedure);
}

WNDPROC WindowMap::ReplaceProcedure(HWND window, WNDPROC procedure)
{
    return reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

void WindowMap::AttachToNextWindow(CWnd* object)
{
    objectToAttach = object;
    if (object && !creationHook)
        creationHook = SetWindowsHookExW(WH_CBT, CreationHook, nullptr, GetCurrentThreadId());
    else if (!object && creationHook)
        UnhookWindowsHookEx(std::exchange(creationHook, nullptr));
}

void WindowMap::ReflectFrom(HWND parent, const CWnd& child)
{
    const auto found = attachments.find(child.window_);
    if (found != attachments.end() && parent && !Find(parent))
        found->second.foreignParents.emplace_back(parent);
}

LRESULT WindowMap::CallOwnProcedure(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (IsRetirementNotice(window, message))
        return 0;
    const ControlAtWork atWork(window);
    return CallWindowProcW(procedure, window, message, wParam, lParam);
}

LRESULT CALLBACK WindowMap::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto found = attachments.find(window);
    if (found == attachments.end())
        return ::DefWindowProcW(window, message, wParam, lParam);

    CWnd* object = found->second.object;
    const WNDPROC ownProcedure = found->second.ownProcedure;
    if (message != WM_NCDESTROY) {
        // These come from a part of the window, which is running too.
        const ControlAtWork part(message == WM_COMMAND || message == WM_NOTIFY ? window : nullptr);
        return object ? object->Deliver(message, wParam, lParam)
                      : CallOwnProcedure(ownProcedure, window, message, wParam, lParam);
    }

    const WeakLink<CWnd> link(object);
    const LRESULT result = object ? object->Deliver(message, wParam, lParam)
                                  : CallOwnProcedure(ownProcedure, window, message, wParam, lParam);
    attachments.erase(window);
    if (link && link->window_ == window) {
        link->window_ = nullptr;
        link->ownProcedure_ = nullptr;
        Barrier([&] { link->PostNcDestroy(); });
    }
    return result;
}

}  // namespace TeskLib::Platform
