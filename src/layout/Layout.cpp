/*
 * Ties a tree of layout items to the widget that owns its top, and does the work that concrete
 * layouts share: parent links, default margins and spacing, invalidation and placing. A change
 * marks the layout dirty and may ask for a pass; SetGeometry then skips what is still valid and
 * leaves the rest to PlaceItems. Pass numbers, common to all layouts, tell a current measurement
 * from an outdated one. The Total methods add the widget's margins and the menu bar to the items'
 * sizes.
 */
#include "layout/Layout.h"

#include "MFC/core/BaseImplMFC.h"
#include "core/Dpi.h"
#include "layout/DistributeSpace.h"
#include "layout/WidgetItem.h"

#include <TeskLib/BaseGUIObject.h>

#include <algorithm>
#include <utility>

namespace TeskLib {
namespace {

constexpr int kDialogMargin = 11;
constexpr int kWidgetMargin = 9;
constexpr int kSpacing = 6;

// The engine runs on the user-interface thread only.
int passDepth = 0;
std::uint64_t passNumber = 0;
int outsideScrollAreas = 0;

}  // namespace

// What is kept for the length of a pass was measured the other way, so either way begins a pass of its own.
OutsideScrollAreas::OutsideScrollAreas()
{
    ++outsideScrollAreas;
    ++passNumber;
}

OutsideScrollAreas::~OutsideScrollAreas()
{
    --outsideScrollAreas;
    ++passNumber;
}

bool OutsideScrollAreas::InForce()
{
    return outsideScrollAreas > 0;
}

// Only the outermost pass takes a new number. If DoResize begins pass 8, the SetGeometry it calls
// opens a nested one that stays at 8, so what was measured remains usable.
Layout::Pass::Pass()
{
    if (passDepth++ == 0)
        ++passNumber;
}

Layout::Pass::~Pass()
{
    // The number outlives the pass, so Current does not tell whether one is running; IsPassRunning
    // does.
    --passDepth;
}

std::uint64_t Layout::Pass::Current()
{
    return passNumber;
}

bool Layout::IsPassRunning()
{
    return passDepth > 0;
}

void Layout::SetOwner(BaseImplMFC* owner)
{
    // OwningWidget reads owner_, so this has to come before SetParent.
    owner_ = owner;
    SetParent(OwningWidget());
    Invalidate(owner != nullptr);
}

BaseGUIObject* Layout::OwningWidget() const
{
    return owner_ ? owner_->Owner() : nullptr;
}

Layout* Layout::ParentLayout() const
{
    // The cast relies on a layout without an owner having another layout, or null, as its parent.
    // With an owner the parent is the widget.
    return owner_ ? nullptr : static_cast<Layout*>(GetParent());
}

Layout* Layout::TopLayoutOf(const BaseGUIObject* widget)
{
    const BaseImplMFC* impl = BaseImplMFC::Of(widget);
    return impl ? impl->TopLayout() : nullptr;
}

BaseGUIObject* Layout::TopLevelWidget() const
{
    const Layout* parent = ParentLayout();
    return parent ? parent->TopLevelWidget() : OwningWidget();
}

std::unique_ptr<LayoutItem> Layout::Adopt(std::unique_ptr<LayoutItem> item)
{
    if (Layout* nested = item->GetLayout())
        nested->SetParent(this);
    return item;
}

std::unique_ptr<LayoutItem> Layout::Release(std::unique_ptr<LayoutItem> item)
{
    if (Layout* nested = item->GetLayout())
        nested->SetParent(nullptr);
    return item;
}

std::unique_ptr<LayoutItem> Layout::ReplaceWidget(const BaseGUIObject* from, BaseGUIObject* to)
{
    if (!to || from == to)
        return nullptr;
    std::unique_ptr<LayoutItem> item = std::make_unique<WidgetItem>(*to);
    return ReplaceItem(from, item);
}

std::unique_ptr<LayoutItem> Layout::ReplaceItem(const BaseGUIObject* from, std::unique_ptr<LayoutItem>& to)
{
    if (!from || !to)
        return nullptr;
    for (int index = 0; LayoutItem* item = ItemAt(index); ++index) {
        BaseGUIObject* widget = item->GetWidget();
        if (widget == from)
            return ReplaceAt(index, std::move(to));  // NOLINT(clang-analyzer-cplusplus.Move): this ends the search
        // An item with a widget is searched through that widget's own top-level layout, so the
        // replacement can happen inside a child widget.
        Layout* below = widget ? TopLayoutOf(widget) : item->GetLayout();
        if (auto replaced = below ? below->ReplaceItem(from, to) : nullptr)
            return replaced;
    }
    return nullptr;
}

void Layout::SetSpacing(int spacing)
{
    spacing_ = spacing;
    Invalidate(true);
}

int Layout::Spacing() const
{
    return spacing_ == -1 ? DefaultSpacing() : spacing_;
}

int Layout::DefaultSpacing() const
{
    // Goes up until a spacing is found: a layout and its parent both at -1, inside one set to 4,
    // give 4.
    if (const Layout* parent = ParentLayout())
        return parent->spacing_ >= 0 ? parent->spacing_ : parent->DefaultSpacing();
    return OwningWidget() ? Scaled(kSpacing) : -1;
}

void Layout::SetContentsMargins(const LayoutMargins& margins)
{
    if (std::exchange(margins_, margins) != margins)
        Invalidate(true);
}

LayoutMargins Layout::GetContentsMargins() const
{
    int standard = 0;
    if (const BaseGUIObject* widget = OwningWidget())
        standard = Scaled(widget->Type() == BaseGUIObject::GuiType::Dialog ? kDialogMargin : kWidgetMargin);
    // Each side is resolved by itself: -1, 4, -1, 0 in a dialog becomes the scaled 11, 4, the
    // scaled 11, 0.
    const auto resolved = [standard](int margin) { return margin < 0 ? standard : margin; };
    return {resolved(margins_.left), resolved(margins_.top), resolved(margins_.right), resolved(margins_.bottom)};
}

void Layout::SetSizeConstraint(SizeConstraint constraint)
{
    if (std::exchange(constraint_, constraint) != constraint)
        Invalidate(true);
}

void Layout::MoveItems(std::span<const Rect> places, bool lastFirst)
{
    // A host that resizes the window from an event starts a newer pass, whose places must stand.
    const WeakLink<Layout> self = this;
    // Placing an item can lead back here or destroy this layout, and either ends the loop. self is
    // tested before placements_, because that member goes with the layout.
    const unsigned placement = ++placements_;
    const int count = static_cast<int>(places.size());
    for (int step = 0; step < count && self && placements_ == placement; ++step) {
        const int index = lastFirst ? count - 1 - step : step;
        if (LayoutItem* item = ItemAt(index))
            item->SetGeometry(places[index]);
    }
}

bool Layout::IsEmpty() const
{
    for (int index = 0; const LayoutItem* item = ItemAt(index); ++index) {
        if (!item->IsEmpty())
            return false;
    }
    return true;
}

void Layout::MarkDirty()
{
    geometryDirty_ = true;
    DropCaches();
}

void Layout::Invalidate(bool update)
{
    MarkDirty();
    // PlaceItems gets this empty rectangle as the previous one next time; MarkDirty alone keeps
    // the old one.
    geometry_ = Rect();
    if (update)
        Update();
}

void Layout::InvalidateParents()
{
    MarkDirty();
    if (Layout* parent = ParentLayout()) {
        parent->InvalidateParents();
    } else if (owner_) {
        // A page has no item of its own: its container's item stands for it.
        WidgetItemV2* item = owner_->layoutItem_;
        const BaseImplMFC* container = BaseImplMFC::Of(owner_->GetParentObject());
        if (!item && container)
            item = container->layoutItem_;
        if (item)
            item->ResetCache();
    }
}

void Layout::SetGeometry(const Rect& rect)
{
    // The flag is cleared even when the rectangle is the same, and before the items move, so a
    // change made during placing leaves the layout dirty for the next call.
    if (!std::exchange(geometryDirty_, false) && rect == geometry_)
        return;
    const Pass pass;
    PlaceItems(rect, std::exchange(geometry_, rect));
}

void Layout::DoResize(const Size& size)
{
    BaseImplMFC* impl = BaseImplMFC::Of(TopLevelWidget());
    if (!impl || !impl->Handle())
        return;
    const Pass pass;
    const Rect contents = impl->LayoutArea();
    const Size filled = contents.GetSize().GetInflated(MinimumSize());
    // The bar takes its height off the top of the items' area: with 300 to fill and a bar of 20,
    // they start 20 lower and get 280.
    const int barHeight = MenuBarHeightForWidth(size.Width());
    // Held weakly, because placing the items can destroy the bar; it is tested again before it is
    // moved.
    const WeakLink<BaseGUIObject> bar = VisibleMenuBar();

    SetGeometry(Rect(contents.Left(), AddLengths(contents.Top(), barHeight), filled.Width(),
                     AddLengths(filled.Height(), -barHeight)));
    if (bar && bar->GetPlatformHandle())
        bar->MoveWindow(contents.Left(), contents.Top(), size.Width(), barHeight, true);
}

void Layout::SetMenuBar(BaseGUIObject* bar)
{
    // The old link is cleared first, so that setting the same bar again leaves it linked.
    if (BaseImplMFC* old = BaseImplMFC::Of(menuBar_))
        old->menuBarOf_ = nullptr;
    menuBar_ = bar;
    if (BaseImplMFC* impl = BaseImplMFC::Of(bar))
        impl->menuBarOf_ = this;
    // Until the widget has a window, its first pass is still to come.
    Invalidate(owner_ && owner_->Handle());
}

BaseGUIObject* Layout::VisibleMenuBar() const
{
    return menuBar_ && menuBar_->GetPlatformHandle() && menuBar_->IsVisible() ? menuBar_.Get() : nullptr;
}

int Layout::MenuBarHeightForWidth(int width) const
{
    BaseGUIObject* bar = VisibleMenuBar();
    if (!bar)
        return 0;
    int height = BaseImplMFC::Of(bar)->HeightForWidth(std::max(width, bar->MinimumSize().Width()));
    // Here -1 means that the bar has no height for a width, and its ideal height serves instead.
    if (height == -1)
        height = bar->IdealSize().Height();
    // The minimum is applied last and wins: a height of 40 with maximum 30 and minimum 35 gives
    // 35.
    return std::max(std::min(height, bar->MaximumSize().Height()), MeasureWidget(*bar).minimum.Height());
}

LayoutMargins Layout::WidgetMargins() const
{
    return owner_ ? owner_->contentsMargins_ : LayoutMargins{0, 0, 0, 0};
}

Size Layout::TotalSizeHint()
{
    const Pass pass;
    const LayoutMargins margins = WidgetMargins();
    const Size hint = SizeHint();
    const int height = HasHeightForWidth() ? HeightForWidth(margins.Around(hint).Width()) : hint.Height();
    const Size total = margins.Around(Size(hint.Width(), AddLengths(height, MenuBarHeightForWidth(hint.Width()))));
    // A bar wider than the items would hide the items at its end.
    BaseGUIObject* bar = VisibleMenuBar();
    return bar ? Size(std::max(total.Width(), bar->IdealSize().Width()), total.Height()) : total;
}

Size Layout::TotalMinimumSize()
{
    const Size total = WidgetMargins().Around(MinimumSize());
    return Size(total.Width(), AddLengths(total.Height(), MenuBarHeightForWidth(total.Width())));
}

Size Layout::TotalMaximumSize()
{
    const Size maximum = MaximumSize();
    const Size withBar(maximum.Width(), AddLengths(maximum.Height(), MenuBarHeightForWidth(maximum.Width())));
    return WidgetMargins().Around(withBar).GetDeflated(Size(LayoutSizeCap(), LayoutSizeCap()));
}

int Layout::TotalMinimumHeightForWidth(int width)
{
    const Pass pass;
    const Size margins = WidgetMargins().Around(Size());
    const int least = MinimumSize().Height();
    // At width 200 with margins of 10 all round, the items are asked for 180. If they need 70
    // there and their plain minimum is 50, a bar of 20 makes the total 70 + 20 + 20 = 110.
    const int content =
        HasHeightForWidth() ? std::max(least, MinimumHeightForWidth(AddLengths(width, -margins.Width()))) : least;
    return AddLengths(content, margins.Height(), MenuBarHeightForWidth(width));
}

int Layout::LeastHeightOfWindowAt(int width)
{
    if (!owner_ || owner_->ScrollsItsLayout() || !HasHeightForWidth())
        return 0;
    // The default constraint counts only while the widget has no minimum height of its own; the
    // fixed, maximum and no-constraint settings give 0.
    const bool imposesHeight = constraint_ == SizeConstraint::SetMinimumSize ||
                               constraint_ == SizeConstraint::SetMinAndMaxSize ||
                               (constraint_ == SizeConstraint::SetDefaultConstraint && !owner_->ownMinimumHeight_);
    // A width below the layout's own minimum is answered as if it were that minimum.
    return imposesHeight ? TotalMinimumHeightForWidth(std::max(width, TotalMinimumSize().Width())) : 0;
}

// The bar is measured at the full width, the items at what the side margins leave. Unlike
// TotalMinimumHeightForWidth, this does not ask HasHeightForWidth, which is left to the caller.
int Layout::TotalHeightForWidth(int width)
{
    const Size margins = WidgetMargins().Around(Size());
    return AddLengths(HeightForWidth(AddLengths(width, -margins.Width())), margins.Height(),
                      MenuBarHeightForWidth(width));
}

}  // namespace TeskLib
