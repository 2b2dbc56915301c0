#include "layout/ScrollAreaItem.h"

#include "core/Dpi.h"
#include "layout/Axis.h"

#include <algorithm>

namespace TeskLib {
namespace {

/// Of an area whose document gives it no least size: room for a line step of its content each way.
constexpr int kSmallAreaLength = 60;

}  // namespace

ScrollAreaItem::ScrollAreaItem(std::unique_ptr<LayoutItem> content, Size least)
    : content_(std::move(content)), least_(least)
{
}

Size ScrollAreaItem::MinimumSize()
{
    const Size content = content_->MinimumSize();
    if (!OutsideScrollAreas::InForce() || content_->IsEmpty())
        return content;
    return PerAxis([&](Axis axis) {
        return axis.Of(least_) > 0 ? axis.Of(least_) : std::min(Scaled(kSmallAreaLength), axis.Of(content));
    });
}

Size ScrollAreaItem::MaximumSize()
{
    return content_->MaximumSize().GetInflated(MinimumSize());
}

bool ScrollAreaItem::HasHeightForWidth()
{
    return !OutsideScrollAreas::InForce() && content_->HasHeightForWidth();
}

int ScrollAreaItem::HeightForWidth(int width)
{
    return HasHeightForWidth() ? content_->HeightForWidth(width) : -1;
}

}  // namespace TeskLib
