/*
 * Gives the scaled size limits and a spacer's bounds, which its policy sets for each axis on its
 * own.
 */
#include "layout/LayoutItem.h"

#include "core/Dpi.h"
#include "layout/Axis.h"

namespace TeskLib {

int LayoutSizeCap()
{
    return Scaled(524287);
}

int UnlimitedWidgetSize()
{
    return Scaled(16777215);
}

SpacerItem::SpacerItem(int width, int height, SizePolicy::Policy horizontal, SizePolicy::Policy vertical)
    : size_(width, height), policy_(horizontal, vertical)
{
}

Size SpacerItem::MinimumSize()
{
    return PerAxis([this](Axis axis) { return axis.MayShrink(policy_) ? 0 : axis.Of(size_); });
}

Size SpacerItem::MaximumSize()
{
    // An axis that may not grow is pinned to the spacer's size.
    return PerAxis([this](Axis axis) { return axis.MayGrow(policy_) ? LayoutSizeCap() : axis.Of(size_); });
}

}  // namespace TeskLib
