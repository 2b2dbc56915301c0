/*
 * Takes a snapshot of an item's sizes, policy and flags on construction, from which Along picks
 * one direction as a slot without asking the item again.
 */
#include "layout/ItemDemand.h"

#include <TeskLib/BaseGUIObject.h>

namespace TeskLib {

// hiddenWidget_ is worked out from empty_, so empty_ must stay declared before it.
ItemDemand::ItemDemand(LayoutItem& item)
    : minimum_(item.MinimumSize()),
      hint_(item.SizeHint()),
      maximum_(item.MaximumSize()),
      policy_(item.GetWidget() ? item.GetWidget()->GetSizePolicy() : SizePolicy()),
      expanding_(item.ExpandingDirections()),
      empty_(item.IsEmpty()),
      hiddenWidget_(empty_ && !item.GetLayout() && !item.GetSpacerItem()),
      hasHeightForWidth_(item.HasHeightForWidth())
{
}

LayoutSlot ItemDemand::Along(Axis axis) const
{
    return {.stretch = axis.StretchOf(policy_),
            .preferred = axis.Of(hint_),
            .maximum = axis.Of(maximum_),
            .minimum = axis.Of(minimum_),
            .expanding = axis.IsIn(expanding_),
            .empty = empty_};
}

}  // namespace TeskLib
