#include "layout/LayoutItem.h"

#include "core/Dpi.h"
#include "layout/Axis.h"

namespace TeskLib {
namespace {

// The engine runs on the user-interface thread only.
int outsideScrollAreas = 0;

}  // namespace

OutsideScrollAreas::OutsideScrollAreas()
{
    ++outsideScrollAreas;
}

OutsideScrollAreas::~OutsideScrollAreas()
{
    --outsideScrollAreas;
}

bool OutsideScrollAreas::InForce()
{
    return outsideScrollAreas > 0;
}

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
    return PerAxis([this](Axis axis) { return axis.MayGrow(policy_) ? LayoutSizeCap() : axis.Of(size_); });
}

}  // namespace TeskLib
