// The geometry of a widget, and its dealings with the layout engine.

#include "MFC/core/BaseImplMFC.h"

#include "layout/Layout.h"
#include "layout/WidgetItem.h"

#include <cstdint>
#include <utility>

namespace TeskLib {

namespace {

/// What a layout fills while the window has no size yet.
constexpr Size kSizeOfEmptyWindow(640, 480);

/// How far the parent of window has scrolled its children.
Point ParentScrollPosition(const CWnd& window)
{
    const HWND parent = (window.GetStyle() & WS_CHILD) ? window.GetParent() : nullptr;
    if (!parent || !(GetWindowLongW(parent, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)))
        return {};
    return {GetScrollPos(parent, SB_HORZ), GetScrollPos(parent, SB_VERT)};
}

}  // namespace

void BaseImplMFC::SetTopLayout(std::unique_ptr<Layout> layout)
{
    topLayout_ = std::move(layout);
    if (topLayout_)
        topLayout_->SetOwner(this);
}

std::unique_ptr<Layout> BaseImplMFC::TakeTopLayout()
{
    if (topLayout_)
        topLayout_->SetOwner(nullptr);
    return std::move(topLayout_);
}

Size BaseImplMFC::IdealSize()
{
    return topLayout_ ? topLayout_->TotalSizeHint() : Size(-1, -1);
}

Size BaseImplMFC::MinimumIdealSize()
{
    return topLayout_ ? topLayout_->TotalMinimumSize() : Size(-1, -1);
}

Size BaseImplMFC::ImposedLeastSize()
{
    return topLayout_ ? topLayout_->TotalMinimumSize() : Size();
}

bool BaseImplMFC::HasHeightForWidth()
{
    return topLayout_ ? topLayout_->HasHeightForWidth() : sizePolicy_.HasHeightForWidth();
}

int BaseImplMFC::HeightForWidth(int width)
{
    return topLayout_ && topLayout_->HasHeightForWidth() ? topLayout_->TotalHeightForWidth(width) : -1;
}

void BaseImplMFC::SetMinimumSize(const Size& size)
{
    const auto given = [](int length) { return length == UnlimitedWidgetSize() ? 0 : length; };
    const Size minimum(given(size.width), given(size.height));
    if (minimum == minimumSize_)
        return;
    ownMinimumWidth_ = minimum.width != 0;
    ownMinimumHeight_ = minimum.height != 0;
    ImposeMinimumSize(minimum);
    // A dimension left to the layout takes the layout's minimum again with its next pass.
    if (Handle() && !(ownMinimumWidth_ && ownMinimumHeight_))
        UpdateLayout();
}

void BaseImplMFC::ImposeMinimumSize(const Size& size)
{
    const Size minimum = size.GetDeflated(maximumSize_);
    if (std::exchange(minimumSize_, minimum) == minimum)
        return;
    OnSizeLimitsChanged();
    UpdateGeometry();
}

void BaseImplMFC::SetMaximumSize(const Size& size)
{
    if (std::exchange(maximumSize_, size) == size)
        return;
    OnSizeLimitsChanged();
    UpdateGeometry();
}

void BaseImplMFC::SetGivenLimits(const GivenLimits& limits)
{
    minimumSize_ = {limits.minimumWidth.value_or(minimumSize_.width),
                    limits.minimumHeight.value_or(minimumSize_.height)};
    maximumSize_ = {limits.maximumWidth.value_or(maximumSize_.width),
                    limits.maximumHeight.value_or(maximumSize_.height)};
    // As in SetMinimumSize, 0 means that the widget has no minimum of its own in that dimension.
    ownMinimumWidth_ |= limits.minimumWidth.value_or(0) != 0;
    ownMinimumHeight_ |= limits.minimumHeight.value_or(0) != 0;
}

void BaseImplMFC::MoveWindow(int x, int y, int width, int height, bool /*repaint*/)
{
    CheckedWindow();
    CWnd& window = *OuterWindow();
    const KeepAlive alive(*this);
    const Size size = Size(width, height).GetDeflated(MaximumSize()).GetInflated(MinimumSize());

    // Scrolling moves the window too, so what is remembered is its place in the unscrolled parent.
    const Point scroll = ParentScrollPosition(window);
    const Rect place(AddLengths(x, scroll.x), AddLengths(y, scroll.y), AddLengths(size.width), AddLengths(size.height));

    // Marked before the move, so that the pass which WM_SIZE starts is the only one.
    if (topLayout_)
        topLayout_->MarkDirty();
    if (cachedGeometry_ != place) {
        ForgetGeometry();
        // Siblings overlap while they move one by one, so the old pixels are of no use.
        window.SetWindowPos(nullptr, x, y, size.width, size.height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
        // The host may have moved the window on from an event.
        cachedGeometry_ = cachedGeometry_.value_or(place);
    }
    if (alive)
        ArrangeContents();
}

void BaseImplMFC::ArrangeContents()
{
    if (topLayout_)
        topLayout_->SetGeometry(LayoutArea());
}

void BaseImplMFC::PlaceInLayout(const Rect& rect)
{
    const KeepAlive alive(*this);
    const Point scroll = ParentScrollPosition(*OuterWindow());
    owner_->MoveWindow(rect.left - scroll.x, rect.top - scroll.y, rect.Width(), rect.Height(), true);

    // A window that has moved is repainted anyway, and one that has neither moved nor changed need not be.
    if (alive && std::exchange(changedSincePlaced_, false))
        owner_->Update();
}

void BaseImplMFC::Resize(int width, int height)
{
    if (!Handle())
        ThrowControlNotValid();
    UpdateGeometry();
    ForgetGeometry();
    OuterWindow()->SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Rect BaseImplMFC::GetLayoutRect()
{
    const Rect client = CheckedWindow().GetClientRect();
    return client.GetSize() == Size() ? Rect(0, 0, kSizeOfEmptyWindow.width, kSizeOfEmptyWindow.height) : client;
}

Rect BaseImplMFC::GetContentsRect()
{
    return contentsMargins_.Inside(GetLayoutRect());
}

Rect BaseImplMFC::LayoutArea()
{
    Rect area = GetContentsRect();
    if (!owner_ || owner_->Type() != BaseGUIObject::GuiType::GroupBox)
        return area;
    // The widgets of a group box are its siblings, so its contents rectangle has scrolled along with it.
    const Point scroll = ParentScrollPosition(CheckedWindow());
    return area.OffsetRect(scroll.x, scroll.y);
}

void BaseImplMFC::SetContentsMargins(int left, int top, int right, int bottom)
{
    const auto narrow = [](int margin) -> int { return static_cast<std::int16_t>(margin); };
    const LayoutMargins margins{narrow(left), narrow(top), narrow(right), narrow(bottom)};
    if (std::exchange(contentsMargins_, margins) != margins)
        UpdateLayout();
}

void BaseImplMFC::UpdateLayout()
{
    if (!topLayout_)
        return;
    topLayout_->InvalidateParents();
    topLayout_->Update();
}

void BaseImplMFC::UpdateGeometry(bool afterOwnPass)
{
    changedSincePlaced_ = true;
    if (layoutItem_)
        layoutItem_->ResetCache();
    if (menuBarOf_)
        menuBarOf_->Invalidate(true);

    BaseImplMFC* parent = Of(parentObject_);
    if (!created || !parent || !owner_ || owner_->Type() == BaseGUIObject::GuiType::Dialog)
        return;
    if (parent->topLayout_)
        parent->topLayout_->Invalidate(true);
    else if (topLayout_ && parent->Handle() && parent->IsVisible())
        afterOwnPass ? topLayout_->UpdateEnclosing() : topLayout_->Update(true);
}

void BaseImplMFC::LayOutForSize(const Size& size)
{
    if (!topLayout_ || topLayout_->Activate())
        return;
    // A layout is placing this widget, and ArrangeContents will follow. DoResize would first spread the contents to
    // their minimum, and so move them twice at every level of nesting.
    if (layoutItem_ && Layout::IsPassRunning())
        topLayout_->SetGeometry(LayoutArea());
    else
        topLayout_->DoResize(size);
}

bool BaseImplMFC::AnswerLayoutRequest()
{
    if (!topLayout_)
        return false;
    topLayout_->AnswerRequest();
    return true;
}

}  // namespace TeskLib
