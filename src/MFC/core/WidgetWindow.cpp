/*
 * Handles the messages that matter to a widget's window whatever its kind: it drops outdated
 * geometry and accessibility state and answers accessibility queries. A window without an owner
 * still wants the messages that announce a destruction or a deleted item.
 */
#include "MFC/core/WidgetWindow.h"

namespace TeskLib {

namespace {

bool FreesSomething(UINT message, LPARAM lParam)
{
    if (message == WM_NOTIFY && lParam) {
        const UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
        // Tree, list and extended combo box controls announce deleted items by notification, not
        // by WM_DELETEITEM.
        return code == TVN_DELETEITEMW || code == LVN_DELETEITEM || code == CBEN_DELETEITEM;
    }
    return message == WM_DESTROY || message == WM_NCDESTROY || message == WM_DELETEITEM;
}

bool ChangesGeometry(UINT message, LPARAM lParam)
{
    constexpr UINT kInPlace = SWP_NOMOVE | SWP_NOSIZE;
    // A change of visibility or order alone carries both flags; if either is absent, the window
    // may have moved or been resized.
    if (message == WM_WINDOWPOSCHANGED)
        return (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & kInPlace) != kInPlace;
    // Scrolling the parent moves a child with WM_MOVE alone.
    return message == WM_MOVE || message == WM_NCCREATE;
}

}  // namespace

bool WidgetWindowLink::WantsMessage(UINT message, LPARAM lParam) const
{
    return impl_ && (impl_->Owner() || FreesSomething(message, lParam));
}

std::optional<LRESULT> WidgetWindowLink::HandleForAnyWidget(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A re-created window comes without a WM_DESTROY for the old one.
    if (message == WM_DESTROY || message == WM_NCCREATE)
        accessibility_.Release();

    // The release above comes before this check, so it also happens when the owner has gone.
    const BaseGUIObject* owner = impl_ ? impl_->Owner() : nullptr;
    if (!owner)
        return std::nullopt;
    // Messages for another window leave the cached geometry alone.
    if (ChangesGeometry(message, lParam) && window == impl_->Handle())
        impl_->ForgetGeometry();
    if (message != WM_GETOBJECT)
        return std::nullopt;

    // Without child names, the window answers as a single object under its owner's name.
    const std::vector<std::wstring> names = AccessibleChildNames();
    return names.empty() ? accessibility_.AnswerGetObject(window, owner->GetName(), wParam, lParam)
                         : accessibility_.AnswerGetObject(window, names, wParam, lParam);
}

}  // namespace TeskLib
