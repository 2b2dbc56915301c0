/*
 * Turns a widget's ideal sizes, explicit limits and size policy into what a layout asks of an
 * item, and places the widget in its cell. The plain item measures at every call. The remembering
 * one overrides only Measure and MeasureHeight, so the shared logic goes through its caches
 * unchanged. Both methods use the widget link without testing it, so their callers rule out an
 * empty item first.
 */
#include "layout/WidgetItem.h"

#include "MFC/core/BaseImplMFC.h"
#include "layout/Axis.h"
#include "layout/DistributeSpace.h"
#include "layout/Layout.h"

#include <TeskLib/BaseGUIObject.h>

#include <algorithm>

namespace TeskLib {

ItemSizes MeasureWidget(BaseGUIObject& widget)
{
    const Size smallest = widget.MinimumIdealSize();
    const Size ideal = widget.IdealSize().GetInflated(smallest);
    const Size lower = widget.MinimumSize();
    const Size upper = widget.MaximumSize();
    const SizePolicy policy = widget.GetSizePolicy();

    // An explicit minimum wins even over a smaller maximum. Without one, an ideal width of 100
    // that may not shrink gives 80 under a maximum of 80.
    const auto minimum = [&](Axis axis) {
        if (axis.Of(lower) > 0)
            return axis.Of(lower);
        if (axis.IgnoresHint(policy))
            return 0;
        return std::max(0, std::min(axis.Of(upper), axis.Of(axis.MayShrink(policy) ? smallest : ideal)));
    };
    // The lower limit is applied last and so wins: ideal 100, maximum 80 and minimum 90 give 90.
    const auto hint = [&](Axis axis) {
        return axis.IgnoresHint(policy) ? 0 : axis.Of(ideal.GetDeflated(upper).GetInflated(lower));
    };
    const auto maximum = [&](Axis axis) {
        // Only an axis with no maximum of its own is held at the ideal size; an explicit maximum
        // stands whatever the policy says.
        const bool heldAtHint = axis.Of(upper) == UnlimitedWidgetSize() && !axis.MayGrow(policy);
        return axis.Of(heldAtHint ? ideal.GetInflated(lower) : upper);
    };
    return {PerAxis(minimum), PerAxis(hint), PerAxis(maximum)};
}

WidgetItem::WidgetItem(BaseGUIObject& widget) : impl_(BaseImplMFC::Of(&widget)) {}

BaseGUIObject* WidgetItem::GetWidget() const
{
    return impl_ ? impl_->Owner() : nullptr;
}

BaseImplMFC* WidgetItem::Impl() const
{
    return impl_;
}

bool WidgetItem::IsEmpty() const
{
    BaseGUIObject* widget = GetWidget();
    return !widget || widget->Type() == BaseGUIObject::GuiType::Dialog || !impl_->Handle() || !widget->IsVisible();
}

Orientation WidgetItem::ExpandingDirections()
{
    if (IsEmpty())
        return {};
    const SizePolicy policy = impl_->GetSizePolicy();
    Layout* content = impl_->TopLayout();
    const Orientation ofContent = content ? content->ExpandingDirections() : Orientation{};
    // What the content wants counts only where the widget's own policy lets it grow.
    return DirectionsWhere([&](Axis axis) {
        return axis.IsIn(policy.ExpandingDirections()) || (axis.MayGrow(policy) && axis.IsIn(ofContent));
    });
}

void WidgetItem::SetGeometry(const Rect& rect)
{
    if (IsEmpty())
        return;
    const Size size = rect.GetSize().GetDeflated(Measure().maximum);
    const int left = rect.Left();
    // A cell taller than the maximum centres the widget: height 50 and maximum 20 move the top
    // down by 15. The width stays at the left edge.
    const int top = AddLengths(rect.Top(), (std::int64_t{rect.Height()} - size.Height()) / 2);

    // What overhangs the parent's origin is cut off.
    impl_->PlaceInLayout(Rect(std::max(left, 0), std::max(top, 0), AddLengths(size.Width(), std::min(left, 0)),
                              AddLengths(size.Height(), std::min(top, 0))));
}

Rect WidgetItem::GetGeometry() const
{
    // A hidden widget that has a window still reports its place, though the item counts as empty.
    return impl_ && impl_->Handle() ? impl_->GetLayoutRect() : Rect();
}

bool WidgetItem::HasHeightForWidth()
{
    return !IsEmpty() && impl_->HasHeightForWidth();
}

int WidgetItem::HeightForWidth(int width)
{
    return IsEmpty() ? -1 : MeasureHeight(width);
}

int WidgetItem::MinimumHeightForWidth(int width)
{
    // A container lays out what it holds by its own layout, which may need less than the height it would like.
    Layout* content = HasHeightForWidth() ? impl_->TopLayout() : nullptr;
    if (!content)
        return LayoutItem::MinimumHeightForWidth(width);
    return ClampHeight(content->TotalMinimumHeightForWidth(width));
}

ItemSizes WidgetItem::Measure()
{
    return MeasureWidget(*GetWidget());
}

int WidgetItem::MeasureHeight(int width)
{
    Layout* content = impl_->TopLayout();
    return ClampHeight(content ? content->TotalHeightForWidth(width) : impl_->HeightForWidth(width));
}

int WidgetItem::ClampHeight(int height) const
{
    // The minimum wins over the maximum: 300 with a maximum of 200 and a minimum of 250 comes out
    // as 250.
    return std::max({std::min(height, impl_->MaximumSize().Height()), impl_->MinimumSize().Height(), 0});
}

WidgetItemV2::WidgetItemV2(BaseGUIObject& widget, Layout* parentLayout)
    : WidgetItem(widget), parentLayout_(parentLayout), registered_(Impl() && !Impl()->layoutItem_)
{
    if (registered_)
        Impl()->layoutItem_ = this;
}

void WidgetItemV2::ResetCache()
{
    sizes_.Reset();
    heights_.Reset();
    if (parentLayout_)
        parentLayout_->InvalidateParents();
}

ItemSizes WidgetItemV2::Measure()
{
    std::optional<ItemSizes>& sizes = sizes_.Current();
    if (!sizes || !registered_)
        sizes = WidgetItem::Measure();
    return *sizes;
}

int WidgetItemV2::MeasureHeight(int width)
{
    if (!registered_)
        return WidgetItem::MeasureHeight(width);

    auto& heights = heights_.Current();
    auto entry = std::ranges::find_if(heights, [width](const auto& known) { return known && known->width == width; });
    // With widths 100, 200 and 300 remembered in this order, asking for 400 overwrites 300, the
    // least recently used, and leaves 400, 100, 200.
    if (entry == heights.end())
        *--entry = KnownHeight{width, WidgetItem::MeasureHeight(width)};
    std::rotate(heights.begin(), entry, entry + 1);
    return heights.front()->height;
}

}  // namespace TeskLib
