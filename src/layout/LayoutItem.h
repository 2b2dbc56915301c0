#pragma once

#include <TeskLib/Geometry.h>
#include <TeskLib/SizePolicy.h>

#include <array>

namespace TeskLib {

class BaseGUIObject;
class Layout;
class SpacerItem;

/// The largest size a layout reports, in device pixels.
int LayoutSizeCap();

/// The maximum size of a widget for which none was set, in device pixels.
int UnlimitedWidgetSize();

/// While one lives, sizes are measured as the widget around a scroll area sees them: the content of each scroll area
/// asks no more than the area's own least size. Elsewhere the content asks for what it holds, and is laid out so.
class OutsideScrollAreas {
public:
    OutsideScrollAreas();
    OutsideScrollAreas(const OutsideScrollAreas&) = delete;
    OutsideScrollAreas& operator=(const OutsideScrollAreas&) = delete;
    ~OutsideScrollAreas();

    static bool InForce();
};

/// What an item works out from the items below it, kept apart for each way of measuring, since both may be asked for
/// within one pass.
template <typename Value>
class PerWayOfMeasuring {
public:
    /// The value for the way in force.
    Value& Current() { return values_[OutsideScrollAreas::InForce() ? 1 : 0]; }
    void Reset() { values_ = {}; }

private:
    std::array<Value, 2> values_{};
};

/// One entry of a layout: a widget, a spacer or a nested layout. All lengths are device pixels.
class LayoutItem {
public:
    LayoutItem() = default;
    LayoutItem(const LayoutItem&) = delete;
    LayoutItem& operator=(const LayoutItem&) = delete;
    virtual ~LayoutItem() = default;

    virtual Size SizeHint() = 0;
    virtual Size MinimumSize() = 0;
    virtual Size MaximumSize() = 0;
    virtual Orientation ExpandingDirections() = 0;
    virtual void SetGeometry(const Rect& rect) = 0;
    virtual Rect GetGeometry() const = 0;

    /// An empty item gets no spacing around it.
    virtual bool IsEmpty() const = 0;

    /// Drops what a layout has worked out; with update it also asks for a layout pass.
    virtual void Invalidate(bool /*update*/) {}

    virtual BaseGUIObject* GetWidget() const { return nullptr; }
    virtual Layout* GetLayout() { return nullptr; }
    virtual SpacerItem* GetSpacerItem() { return nullptr; }

    virtual bool HasHeightForWidth() { return false; }
    virtual int HeightForWidth(int /*width*/) { return -1; }

    /// The least height at which the item, given this width, has room for all it holds: what wraps gets the height it
    /// needs at the width that it is placed at, and everything else its minimum.
    virtual int MinimumHeightForWidth(int width)
    {
        return HasHeightForWidth() ? HeightForWidth(width) : MinimumSize().Height();
    }
};

/// Blank space in a layout.
class SpacerItem final : public LayoutItem {
public:
    SpacerItem(int width, int height, SizePolicy::Policy horizontal, SizePolicy::Policy vertical);

    Size SizeHint() override { return size_; }
    Size MinimumSize() override;
    Size MaximumSize() override;
    Orientation ExpandingDirections() override { return policy_.ExpandingDirections(); }
    void SetGeometry(const Rect& rect) override { geometry_ = rect; }
    Rect GetGeometry() const override { return geometry_; }
    bool IsEmpty() const override { return true; }
    SpacerItem* GetSpacerItem() override { return this; }

private:
    Size size_;
    SizePolicy policy_;
    Rect geometry_;
};

}  // namespace TeskLib
