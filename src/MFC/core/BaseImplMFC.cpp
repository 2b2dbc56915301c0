/*
 * Ties a widget's implementation to its owner object, its parent and children, its window and the
 * skin of the dialog around it. Parent links run both ways, parentObject_ here and children_ in
 * the parent's implementation, and SetParentObject and LeaveParentObject change the two together.
 * LoseOwner cuts these links when the owner goes, even if the implementation lives on.
 * JoinOpenDialog hands a widget the dialog's font, then takes the skin through InheritParentSkin
 * before updating the colours.
 */
#include "MFC/core/BaseImplMFC.h"

#include "MFC/core/OwnerDialog.h"
#include "MFC/core/WidgetWindow.h"
#include "core/HostCalls.h"
#include "core/TeskLibConfig.h"
#include "layout/Layout.h"

#include <TeskLib/Exception.h>
#include <TeskLib/platform/Barrier.h>

#include <utility>

namespace TeskLib {

void ThrowControlNotValid()
{
    throw OrlaneUIException(nullptr, 0, "Control is not valid.");
}

void ImplDeleter::operator()(BaseImplMFC* impl) const noexcept
{
    // Freed only at the end of the body, because destroying the window and CutLinks still use the
    // object.
    const std::unique_ptr<BaseImplMFC> doomed(impl);
    Barrier([&] {
        if (CWnd* window = impl->GetPlatformWindow())
            window->DestroyWindow();
    });
    impl->CutLinks();
}

BaseImplMFC::BaseImplMFC() : skin_(this) {}

BaseImplMFC::~BaseImplMFC() = default;

BaseImplMFC* BaseImplMFC::FromWindow(HWND window)
{
    const auto* link = CWnd::FromHandleAs<WidgetWindowLink>(window);
    return link ? link->LinkedImpl() : nullptr;
}

void BaseImplMFC::LoseOwner(BaseGUIObject& owner, bool outlivesOwner) noexcept
{
    LeaveParentObject(owner);
    children_.clear();
    owner_ = nullptr;
    // The link is cleared before the call, so that anything reaching this object from SetMenuBar
    // finds it already cut.
    if (Layout* layout = std::exchange(menuBarOf_, nullptr))
        Barrier([layout] { layout->SetMenuBar(nullptr); });
    if (outlivesOwner)
        Barrier([this] { OnOutlivingOwner(); });
}

void BaseImplMFC::OnOutlivingOwner()
{
    if (CWnd* window = GetPlatformWindow())
        window->ShowWindow(SW_HIDE);
}

WidgetLife::operator bool() const
{
    if (!impl_.Owner())
        return false;
    // The dialog is looked up on the first test only. A widget that had none then is judged by its
    // owner alone from then on; one that had a dialog counts as alive only while that dialog has
    // its owner too.
    if (!std::exchange(tested_, true)) {
        if (OwnerDialog* dialog = OwnerDialog::Of(impl_.Owner()); dialog && dialog->DialogImpl().Owner()) {
            dialog_ = dialog->DialogImpl().weak_from_this();
            hadDialog_ = !dialog_.expired();
        }
    }
    if (!hadDialog_)
        return true;
    const auto dialog = dialog_.lock();
    return dialog && dialog->Owner();
}

bool BaseImplMFC::Deliver(Event& event)
{
    if (!owner_ || !owner_->EventProcedure())
        return false;
    // A copy, since the procedure may replace itself or destroy its widget.
    const BaseGUIObject::EventProcedureType procedure = owner_->EventProcedure();
    return CallHost(false, [&] { return procedure(owner_, &event); });
}

void BaseImplMFC::SetParentObject(BaseGUIObject* parent)
{
    if (!owner_ || parent == parentObject_)
        return;
    // Must come before parentObject_ changes, since the old parent's list is found through that
    // field.
    LeaveParentObject(*owner_);
    parentObject_ = parent;
    if (BaseImplMFC* parentImpl = Of(parent))
        parentImpl->children_.push_back(owner_);
}

void BaseImplMFC::LeaveParentObject(const BaseGUIObject& owner)
{
    if (BaseImplMFC* parentImpl = Of(parentObject_))
        std::erase(parentImpl->children_, &owner);
    parentObject_ = nullptr;
}

std::vector<WeakLink<BaseGUIObject>> BaseImplMFC::GetChildObjects() const
{
    // A separate list of weak links, so children_ may change while the caller walks it.
    return {children_.begin(), children_.end()};
}

bool BaseImplMFC::SetSkinMode(SkinMode mode, bool redraw)
{
    if (mode == SkinMode::XML)
        skin_.SetParentSkinManager(&TeskLibConfig::Instance().paletteMapSkin);
    // Children are only marked with the mode; SetSkinMode itself runs for this widget alone.
    for (const BaseGUIObject* child : children_)
        Of(child)->skin_.MarkSkinMode(mode);

    const bool loaded = skin_.SetSkinMode(mode);
    skin_.SetColorChangeFlag(true);
    if (CWnd* window = GetPlatformWindow(); window && redraw)
        window->UpdateWindow();
    return loaded;
}

void BaseImplMFC::PassOnColorChange(BaseGUIObject& widget)
{
    if (BaseImplMFC* impl = Of(&widget))
        impl->skin_.SetColorChangeFlag(true);
}

void BaseImplMFC::InheritParentSkin(HWND parentWindow)
{
    if (!inheritsParentSkin)
        return;

    // A widget directly in a dialog belongs to that one; any other to the outermost window around it.
    HWND dialogWindow = parentWindow;
    if (!dynamic_cast<OwnerDialog*>(FromWindow(parentWindow))) {
        // For a popup GetParent returns the owner window, so the climb must stop at the first
        // window without WS_CHILD. From a page inside a dialog it goes page, dialog, and ends
        // there even if a main window owns the dialog.
        while (const HWND outer = GetParent(dialogWindow)) {
            if (!(GetWindowLongW(dialogWindow, GWL_STYLE) & WS_CHILD))
                break;
            dialogWindow = outer;
        }
    }
    auto* dialog = dynamic_cast<OwnerDialog*>(FromWindow(dialogWindow));
    if (!dialog || !owner_)
        return;

    dialog->AddExtraObject(*owner_);
    // In a window of the dialog's that is no widget, such as a page, the widget follows the dialog itself.
    const BaseImplMFC* container = Of(dialog->FindObjectByWindow(parentWindow));
    if (!container)
        container = &dialog->DialogImpl();
    if (container->skin_.GetSkinMode() == SkinMode::Custom)
        skin_.FollowCustomSkin(container->skin_);
    else
        skin_.InitSkinManager(&container->skin_, container->skin_.GetSkinMode());
}

void BaseImplMFC::JoinOpenDialog(HWND parentWindow)
{
    const OwnerDialog* dialog = inheritsParentSkin && madeByHost ? OwnerDialog::Around(parentWindow) : nullptr;
    const HWND window = dialog ? Handle() : nullptr;
    if (!window)
        return;
    // The windows inside the widget too, such as the edit field of a combo box, as for the elements.
    const auto font = reinterpret_cast<WPARAM>(dialog->WidgetFont());
    ::SendMessageW(window, WM_SETFONT, font, FALSE);
    ::EnumChildWindows(
        window,
        [](HWND child, LPARAM font) {
            ::SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
            // TRUE keeps the enumeration going, which also reaches windows nested deeper than
            // direct children.
            return TRUE;
        },
        static_cast<LPARAM>(font));
    InheritParentSkin(parentWindow);
    UpdateColors();
}

}  // namespace TeskLib
