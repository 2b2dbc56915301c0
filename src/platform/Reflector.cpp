/*
 * Finds the control that a parent's message comes from or is about, and lets that control's object
 * answer it. Offer serves messages that name a sender, while AskColor serves the colour requests.
 * ForeignParent brings both to windows without an object, by a subclass that is counted per window
 * in uses_ and passes unanswered messages on. An empty optional means that nobody has answered, so
 * the caller must go on with its normal handling.
 */
#include "platform/Reflector.h"

#include "platform/PreTranslator.h"
#include "platform/SafeDestruction.h"

#include <TeskLib/platform/Barrier.h>
#include <TeskLib/platform/Gdi.h>

#include <utility>

namespace TeskLib::Platform {

namespace {

constexpr UINT_PTR kSubclassId = 1;

WeakLink<CWnd> newborn;

/// A measuring request names its control by id alone, and a control in a frame shares the frame's id.
HWND FindMeasuredControl(HWND parent, int id)
{
    // The control under construction is asked for first, or a sibling with the same id would get
    // its request.
    if (newborn && newborn->GetParent() == parent && newborn->GetDlgCtrlID() == id)
        return newborn->GetSafeHwnd();

    struct Search {
        int id;
        HWND deepest;
    } search{id, GetDlgItem(parent, id)};
    if (!search.deepest)
        return nullptr;
    const WNDENUMPROC visit = [](HWND descendant, LPARAM data) -> BOOL {
        auto& found = *reinterpret_cast<Search*>(data);
        if (GetDlgCtrlID(descendant) == found.id && CWnd::FromHandlePermanent(descendant))
            found.deepest = descendant;
        return TRUE;
    };
    // GetDlgItem sees only direct children. If a frame with id 5 holds a control object with id 5,
    // the search starts with the frame and ends with the control; without such a match the frame
    // remains.
    EnumChildWindows(search.deepest, visit, reinterpret_cast<LPARAM>(&search));
    return search.deepest;
}

HWND FindSender(HWND parent, UINT message, LPARAM lParam)
{
    if (!lParam)
        return nullptr;
    switch (message) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
        return reinterpret_cast<HWND>(lParam);
    case WM_NOTIFY:
        return reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
    case WM_DELETEITEM:
        return reinterpret_cast<const DELETEITEMSTRUCT*>(lParam)->hwndItem;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // For a menu item hwndItem holds a menu handle, which must not be looked up as a window.
        return item.CtlType == ODT_MENU ? nullptr : item.hwndItem;
    }
    case WM_MEASUREITEM: {
        const auto& item = *reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam);
        return item.CtlType == ODT_MENU ? nullptr : FindMeasuredControl(parent, static_cast<int>(item.CtlID));
    }
    default:
        return nullptr;
    }
}

std::optional<LRESULT> OfferAnything(HWND parent, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A host that is built without UNICODE would ask for the narrow notifications, which the objects do not know.
    if (message == WM_NOTIFYFORMAT && lParam == NF_QUERY && CWnd::FromHandlePermanent(reinterpret_cast<HWND>(wParam)))
        return NFR_UNICODE;

    // Colour messages carry a device context and a window instead of a sender that FindSender
    // knows, so they branch off before Offer.
    const auto kind = Reflector::ColorKind(message);
    if (!kind)
        return Reflector::Offer(parent, message, wParam, lParam);

    CDC dc(reinterpret_cast<HDC>(wParam));
    if (const HBRUSH brush = Reflector::AskColor(dc, reinterpret_cast<HWND>(lParam), *kind))
        return reinterpret_cast<LRESULT>(brush);
    return std::nullopt;
}

}  // namespace

std::optional<LRESULT> Reflector::Offer(HWND parent, UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND sender = FindSender(parent, message, lParam);
    CWnd* child = sender && sender != parent ? CWnd::FromHandlePermanent(sender) : nullptr;
    if (!child)
        return std::nullopt;

    // The handler may let go of the object, which must last until OnChildNotify has returned.
    const auto keptObject = child->weak_from_this().lock();
    const auto keptRest = child->Retain();
    if (!child->AcceptsIndirect(message, lParam))
        return std::nullopt;
    LRESULT result = 0;
    // If the handler has destroyed or retired the parent, the message counts as answered even when
    // the child declined it, since the caller must not go on working with that window. The result
    // is then 0 unless the child has set it.
    if (child->OnChildNotify(message, wParam, lParam, result) || !IsInService(parent))
        return result;
    return std::nullopt;
}

HBRUSH Reflector::AskColor(CDC& dc, HWND control, UINT kind)
{
    CWnd* child = CWnd::FromHandlePermanent(control);
    return child && child->AcceptsIndirect(WM_CTLCOLORMSGBOX + kind, 0) ? child->CtlColor(dc, kind) : nullptr;
}

std::optional<UINT> Reflector::ColorKind(UINT message)
{
    if (message < WM_CTLCOLORMSGBOX || message > WM_CTLCOLORSTATIC)
        return std::nullopt;
    // The messages are numbered in the order of the kinds: WM_CTLCOLORSTATIC, 0x138, less
    // WM_CTLCOLORMSGBOX, 0x132, gives 6, which is CTLCOLOR_STATIC. AskColor adds the same base
    // again.
    return message - WM_CTLCOLORMSGBOX;
}

// The previous object is kept and put back at the end, so that creating one control inside the
// creation of another works.
Reflector::Newborn::Newborn(CWnd& object) : previous_(std::exchange(newborn, &object)) {}

Reflector::Newborn::~Newborn()
{
    newborn = previous_;
}

ForeignParent::ForeignParent(HWND window) : window_(window)
{
    // Only a window of this thread can be subclassed.
    if (!window || GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId())
        window_ = nullptr;
    else if (uses_[window]++ == 0)
        SetWindowSubclass(window, Procedure, kSubclassId, 0);
}

// The count stays as it is, because the use only changes hands. The source is left with null,
// which never gets into uses_, so its destructor does nothing.
ForeignParent::ForeignParent(ForeignParent&& other) noexcept : window_(std::exchange(other.window_, nullptr)) {}

ForeignParent::~ForeignParent()
{
    const auto uses = uses_.find(window_);
    // There is no entry for a null window or for one that was destroyed first; only the last use
    // removes the subclass.
    if (uses == uses_.end() || --uses->second > 0)
        return;
    uses_.erase(uses);
    RemoveWindowSubclass(window_, Procedure, kSubclassId);
}

LRESULT CALLBACK ForeignParent::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    // The procedures below belong to the host, so no control counts as running until this call
    // returns.
    const PreTranslator::RunningControl none(nullptr);
    if (message == WM_NCDESTROY) {
        // Dropping the entry keeps the remaining ForeignParent objects from touching the dead
        // window later. The message itself still goes on to DefSubclassProc.
        uses_.erase(window);
        RemoveWindowSubclass(window, Procedure, kSubclassId);
    } else if (!CWnd::FromHandlePermanent(window)) {
        const auto result =
            Barrier(std::optional<LRESULT>(), [&] { return OfferAnything(window, message, wParam, lParam); });
        if (result)
            return *result;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace TeskLib::Platform
