#pragma once

#include "layout/LayoutItem.h"

#include <TeskLib/WeakLink.h>

#include <array>
#include <optional>

namespace TeskLib {

class BaseImplMFC;

/// What a widget asks of a layout: its ideal sizes, reconciled with its explicit limits and its size policy.
struct ItemSizes {
    Size minimum;
    Size hint;
    Size maximum;
};

ItemSizes MeasureWidget(BaseGUIObject& widget);

/// A widget's entry in a layout. It is empty while the widget is hidden, has no window or is gone, and for a dialog.
class WidgetItem : public LayoutItem {
public:
    explicit WidgetItem(BaseGUIObject& widget);

    Size SizeHint() override { return Sizes().hint; }
    Size MinimumSize() override { return Sizes().minimum; }
    Size MaximumSize() override { return Sizes().maximum; }
    Orientation ExpandingDirections() override;
    void SetGeometry(const Rect& rect) override;
    Rect GetGeometry() const override;
    bool IsEmpty() const override;
    BaseGUIObject* GetWidget() const override;
    bool HasHeightForWidth() override;
    int HeightForWidth(int width) override;
    int MinimumHeightForWidth(int width) override;

protected:
    /// These two are asked only while the item is not empty.
    virtual ItemSizes Measure();
    virtual int MeasureHeight(int width);

    BaseImplMFC* Impl() const;

private:
    /// Within the widget's own limits.
    int ClampHeight(int height) const;

    ItemSizes Sizes() { return IsEmpty() ? ItemSizes{} : Measure(); }

    WeakLink<BaseImplMFC> impl_;
};

/// A widget item that remembers its sizes until the widget reports a change. The widget reports to the first such item
/// made for it; any further one measures afresh each time.
class WidgetItemV2 final : public WidgetItem, public Linkable {
public:
    WidgetItemV2(BaseGUIObject& widget, Layout* parentLayout);

    /// Forgets the sizes, and has every enclosing layout forget its own.
    void ResetCache();

private:
    struct KnownHeight {
        int width;
        int height;
    };

    ItemSizes Measure() override;
    int MeasureHeight(int width) override;

    WeakLink<Layout> parentLayout_;
    bool registered_ = false;
    PerWayOfMeasuring<std::optional<ItemSizes>> sizes_;
    PerWayOfMeasuring<std::array<std::optional<KnownHeight>, 3>> heights_;  ///< The most recently used first.
};

}  // namespace TeskLib
