#pragma once

#include "layout/Axis.h"
#include "layout/DistributeSpace.h"
#include "layout/Layout.h"

#include <optional>
#include <vector>

namespace TeskLib {

/// Lines its items up in one direction and gives each the full extent of the other.
class BoxLayout : public Layout {
public:
    explicit BoxLayout(Orientation direction) : main_(direction) {}

    /// Sets the share of the space that the item at index gets. An index without an item is ignored.
    void SetStretch(int index, int stretch);

    void AddItem(std::unique_ptr<LayoutItem> item) override;
    int Count() const override { return static_cast<int>(entries_.size()); }
    LayoutItem* ItemAt(int index) const override;
    std::unique_ptr<LayoutItem> TakeAt(int index) override;
    std::unique_ptr<LayoutItem> ReplaceAt(int index, std::unique_ptr<LayoutItem> item) override;

    Size SizeHint() override { return Measured().hint; }
    Size MinimumSize() override { return Measured().minimum; }
    Size MaximumSize() override;
    Orientation ExpandingDirections() override { return Measured().expanding; }
    bool HasHeightForWidth() override { return Measured().hasHeightForWidth; }
    int HeightForWidth(int width) override;
    int MinimumHeightForWidth(int width) override;

private:
    struct Entry {
        std::unique_ptr<LayoutItem> item;
        int stretch = 0;
    };

    struct Measures {
        std::vector<LayoutSlot> slots;
        LayoutMargins margins;
        Size minimum;  ///< The three sizes include the margins.
        Size hint;
        Size maximum;
        Orientation expanding{};
        bool hasHeightForWidth = false;
    };

    void DropCaches() override;
    void PlaceItems(const Rect& rect, const Rect& previous) override;

    const Measures& Measured();
    Measures Measure() const;
    int ContentHeight(int width);

    Axis main_;
    std::vector<Entry> entries_;
    PerWayOfMeasuring<std::optional<Measures>> measures_;
    PerWayOfMeasuring<std::optional<Size>> contentForWidth_;  ///< The last answer of ContentHeight.
};

class HBoxLayout final : public BoxLayout {
public:
    HBoxLayout() : BoxLayout(Orientation::Horizontal) {}
};

class VBoxLayout final : public BoxLayout {
public:
    VBoxLayout() : BoxLayout(Orientation::Vertical) {}
};

}  // namespace TeskLib
