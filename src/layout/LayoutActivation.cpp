// The request cycle of a layout: a change posts one request, and its answer lays the tree out.

#include "layout/Layout.h"

#include "MFC/core/BaseImplMFC.h"

#include <TeskLib/BaseGUIObject.h>

namespace TeskLib {

/// The top-level layout of the owning widget's parent, or else of its grandparent: a page's container has none.
Layout* Layout::EnclosingLayout() const
{
    const BaseImplMFC* parent = owner_ ? BaseImplMFC::Of(owner_->GetParentObject()) : nullptr;
    if (!parent)
        return nullptr;
    return parent->TopLayout() ? parent->TopLayout() : TopLayoutOf(parent->GetParentObject());
}

/// Deactivates this layout and returns the one that speaks for it: a child dialog leaves that to what encloses it.
Layout& Layout::RequestingLayout()
{
    activated_ = false;
    const BaseGUIObject* widget = OwningWidget();
    Layout* outer = widget && widget->Type() == BaseGUIObject::GuiType::ChildDialog ? EnclosingLayout() : nullptr;
    return outer ? outer->RequestingLayout() : *this;
}

void Layout::PostRequest()
{
    if (!owner_ || requestPending_)
        return;
    // Without a window the request goes to the thread's queue, where nobody answers it: it must not bar the next.
    const HWND window = owner_->Handle();
    requestPending_ = PostMessageW(window, WM_LAYOUT_REQUEST, 0, 0) && window;
}

void Layout::Update(bool force)
{
    if (!activated_ && !force)
        return;

    // Activation reports the limits it imposes like any other change. That is news only to the enclosing layouts.
    Layout* reached = this;
    if (!(force && activating_)) {
        reached = &RequestingLayout();
        reached->PostRequest();
    }
    if (Layout* next = reached->owner_ ? reached->EnclosingLayout() : reached->ParentLayout())
        next->Update(force);
}

void Layout::UpdateEnclosing()
{
    if (Layout* next = owner_ ? EnclosingLayout() : nullptr)
        next->Update(true);
}

void Layout::AnswerRequest()
{
    // Cleared first, so that what the host changes during the pass gets a request of its own.
    requestPending_ = false;
    if (owner_ && owner_->Handle() && owner_->IsVisible())
        Activate();
}

template <typename Visit>
void Layout::ForEachInTree(const Visit& visit)
{
    const auto descend = [&visit](Layout* layout) {
        if (layout)
            layout->ForEachInTree(visit);
    };
    visit(*this);
    for (int index = 0; LayoutItem* item = ItemAt(index); ++index) {
        descend(item->GetLayout());
        if (const BaseImplMFC* impl = BaseImplMFC::Of(item->GetWidget())) {
            for (const BaseGUIObject* page : impl->Pages())
                descend(TopLayoutOf(page));
            descend(impl->TopLayout());
        }
    }
}

void Layout::MarkActivated()
{
    ForEachInTree([](Layout& layout) {
        layout.Invalidate(false);
        layout.activated_ = true;
    });
}

void Layout::ClearPendingRequests()
{
    ForEachInTree([](Layout& layout) { layout.requestPending_ = false; });
}

void Layout::ApplySizeConstraint()
{
    BaseImplMFC& impl = *owner_;
    switch (constraint_) {
    case SizeConstraint::SetDefaultConstraint: {
        const Size imposed = impl.Owner()->Type() == BaseGUIObject::GuiType::Dialog ? impl.ImposedLeastSize() : Size();
        const Size own = impl.MinimumSize();
        impl.ImposeMinimumSize(
            Size((impl.ownMinimumWidth_ ? own : imposed).width, (impl.ownMinimumHeight_ ? own : imposed).height));
        break;
    }
    case SizeConstraint::SetNoConstraint:
        break;
    case SizeConstraint::SetMinimumSize:
        impl.ImposeMinimumSize(impl.ImposedLeastSize());
        break;
    case SizeConstraint::SetFixedSize: {
        // Both limits are the size hint, so that the window keeps its border but cannot be resized. A minimum never
        // exceeds the maximum, which therefore goes to the larger of the two first.
        const Size hint = TotalSizeHint();
        impl.SetMaximumSize(hint.GetInflated(impl.MinimumSize()));
        impl.ImposeMinimumSize(hint);
        impl.SetMaximumSize(hint);
        if (impl.Handle())
            impl.Resize(hint.Width(), hint.Height());
        break;
    }
    case SizeConstraint::SetMaximumSize:
        impl.SetMaximumSize(TotalMaximumSize());
        break;
    case SizeConstraint::SetMinAndMaxSize: {
        const Size maximum = TotalMaximumSize();
        impl.ImposeMinimumSize(impl.ImposedLeastSize());
        impl.SetMaximumSize(maximum);
        break;
    }
    }
}

bool Layout::Activate()
{
    if (Layout* parent = ParentLayout())
        return parent->Activate();
    if (activated_ || !OwningWidget() || !owner_->Handle())
        return false;

    // Moving a window calls the host, which may close the window or destroy the widget.
    BaseImplMFC& impl = *owner_;
    const KeepAlive alive(impl);
    struct Activation {
        WeakLink<Layout> layout;
        ~Activation()
        {
            if (layout)
                layout->activating_ = false;
        }
    } const activation{this};

    const Pass pass;
    activating_ = true;
    MarkActivated();
    ApplySizeConstraint();
    if (alive && activation.layout)
        DoResize(impl.GetLayoutRect().GetSize());
    impl.UpdateGeometry();
    ActivateBelow(impl);
    if (alive)
        impl.OnLaidOut();
    return true;
}

void Layout::ActivateAll(BaseGUIObject& widget)
{
    const WeakLink<Layout> layout = TopLayoutOf(&widget);
    if (layout && layout->Activate()) {
        if (layout)
            layout->ClearPendingRequests();
    } else if (BaseImplMFC* impl = BaseImplMFC::Of(&widget)) {
        ActivateBelow(*impl);
    }
}

/// A pass stops at a container without a layout, although the widgets in it may have layouts of their own.
void Layout::ActivateBelow(BaseImplMFC& impl)
{
    for (const WeakLink<BaseGUIObject>& child : impl.GetChildObjects()) {
        if (child)
            ActivateAll(*child);
    }
}

}  // namespace TeskLib
