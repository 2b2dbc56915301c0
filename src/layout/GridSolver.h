#pragma once

#include "layout/GridLayout.h"
#include "layout/ItemDemand.h"

#include <span>
#include <vector>

namespace TeskLib {

/// Turns what the items of a grid ask for, at one moment, into one slot per row and one per column.
class GridLayout::Solver {
public:
    Solver(const GridLayout& grid, int horizontalSpacing, int verticalSpacing);

    const std::vector<LayoutSlot>& Slots(Axis axis) const { return axis.IsHorizontal() ? columns_ : rows_; }
    bool HasHeightForWidth() const { return hasHeightForWidth_; }

    /// The height of the rows at this width: the one that they would like to have, or the least, as length picks.
    int HeightForWidth(int width, int LayoutSlot::*length) const;

    /// The rectangle of every cell, in the order of the grid's items.
    std::vector<Rect> Places(const Rect& area) const;

private:
    struct MeasuredCell {
        LayoutItem* item;
        ItemDemand demand;
        Span rows;
        Span columns;

        const Span& Along(Axis axis) const { return axis.IsHorizontal() ? columns : rows; }
    };

    std::vector<LayoutSlot> BuildSlots(Axis axis, int spacing) const;
    void AddSpacing(std::span<LayoutSlot> slots, Axis axis, int spacing) const;
    void Spread(std::span<LayoutSlot> slots, Axis axis, Span span, const LayoutSlot& demand) const;
    std::vector<LayoutSlot> RowsFor(std::span<const LayoutSlot> placedColumns) const;
    const std::vector<Track>& Tracks(Axis axis) const { return axis.IsHorizontal() ? grid_.columns_ : grid_.rows_; }

    const GridLayout& grid_;
    std::vector<MeasuredCell> cells_;
    std::vector<const MeasuredCell*> table_;  ///< The cell at each position, row by row.
    std::vector<LayoutSlot> rows_;
    std::vector<LayoutSlot> columns_;
    bool hasHeightForWidth_ = false;
};

/// The length of all slots with the gaps between them, where length picks the minimum, preferred or maximum size.
int TotalLength(std::span<const LayoutSlot> slots, int LayoutSlot::*length);

}  // namespace TeskLib
