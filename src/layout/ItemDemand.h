#pragma once

#include "layout/Axis.h"
#include "layout/DistributeSpace.h"
#include "layout/LayoutItem.h"

namespace TeskLib {

/// Everything an item asks of its layout, asked once.
class ItemDemand {
public:
    explicit ItemDemand(LayoutItem& item);

    /// The demand in one direction, with the stretch factor of the widget's size policy and no spacing.
    LayoutSlot Along(Axis axis) const;

    bool IsEmpty() const { return empty_; }

    /// Unlike a spacer or an empty layout, a hidden widget has no say in the size of its row or column.
    bool IsHiddenWidget() const { return hiddenWidget_; }

    bool HasHeightForWidth() const { return hasHeightForWidth_; }

private:
    Size minimum_;
    Size hint_;
    Size maximum_;
    SizePolicy policy_;
    Orientation expanding_;
    bool empty_;
    bool hiddenWidget_;
    bool hasHeightForWidth_;
};

}  // namespace TeskLib
