/*
 * Measures the items of a grid once, on construction, and folds what they ask for into one slot
 * per row and one per column. Items lying in a single row or column shape its slot first, then the
 * gaps are set, and spanning items add what is still lacking. Later queries work on copies of
 * these slots, so the solver stays as built. In those queries widths are settled before heights,
 * because an item's height may depend on the columns it covers.
 */
#include "layout/GridSolver.h"

#include <algorithm>

namespace TeskLib {
namespace {

/// Makes a row or column fit an item that lies in it alone.
void Combine(LayoutSlot& slot, const LayoutSlot& item, bool hasOwnStretch)
{
    if (!hasOwnStretch)
        slot.stretch = std::max(slot.stretch, item.stretch);
    slot.preferred = std::max(slot.preferred, item.preferred);
    slot.minimum = std::max(slot.minimum, item.minimum);

    // An expanding item overrules the maximums of the others; among the rest the smallest counts.
    // With maximums of 100 and 60 the slot gets 60, an expanding item of 500 then makes it 500,
    // and a later fixed one of 40 leaves it there.
    if (slot.expanding) {
        if (item.expanding)
            slot.maximum = std::max(slot.maximum, item.maximum);
    } else if (item.expanding || (slot.empty && (!item.empty || slot.maximum == 0))) {
        slot.maximum = item.maximum;
    } else if (slot.empty == item.empty) {
        slot.maximum = std::min(slot.maximum, item.maximum);
    }
    // The flags change last, since the choice of maximum above needs their state from before this
    // item.
    slot.expanding |= item.expanding;
    slot.empty &= item.empty;
}

/// Opens the rows or columns under a spanning item for it.
void MarkSpanned(std::span<LayoutSlot> slots)
{
    for (LayoutSlot& slot : slots) {
        // A maximum still at 0 would leave the spanning item no room here.
        if (slot.empty && slot.maximum == 0)
            slot.maximum = UnlimitedWidgetSize();
        slot.empty = false;
    }
}

/// Raises one length of each slot to its part of space.
void RaiseToFill(std::span<LayoutSlot> slots, int LayoutSlot::*length, int space)
{
    DistributeSpace(slots, 0, space);
    for (LayoutSlot& slot : slots)
        slot.*length = std::max(slot.*length, slot.size);
}

/// Makes slots whose maximums are too small for space fill it all the same, the gaps left over included.
void ForceToFill(std::span<LayoutSlot> slots, int space)
{
    // Each slot takes the distance to the next slot's start, less its own spacing. If space is 100
    // and the second of two slots starts at 53 after a gap of 6, the first gets a minimum of 47
    // and the last 100 - 53 = 47.
    DistributeSpace(slots, 0, space);
    int start = 0;
    for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
        const bool isLast = slot + 1 == slots.end();
        const int end = isLast ? space : slot[1].position;
        slot->minimum = std::max(slot->minimum, AddLengths(end, -start, isLast ? 0 : -slot->spacing));
        slot->maximum = std::max(slot->maximum, slot->minimum);
        start = end;
    }
}

void ExpandStretched(std::span<LayoutSlot> slots)
{
    for (LayoutSlot& slot : slots)
        slot.expanding |= slot.stretch > 0;
}

// A view from first to last, both included, so writing through it changes the slots themselves.
// Here last must be a real index, not kToTheEnd.
template <typename Slots, typename Span>
auto Covered(Slots& slots, const Span& span)
{
    return std::span(slots).subspan(span.first, span.last - span.first + 1);
}

int Extent(std::span<const LayoutSlot> placed)
{
    return AddLengths(placed.back().End(), -placed.front().position);
}

}  // namespace

// Needs at least one slot. Starting at minus the last spacing cancels the gap after the last slot:
// lengths of 50 and 30 with 6 after each give -6 + 56 + 36 = 86. The sum has 64 bits, so large
// maximums saturate instead of overflowing.
int TotalLength(std::span<const LayoutSlot> slots, int LayoutSlot::*length)
{
    std::int64_t total = -slots.back().spacing;
    for (const LayoutSlot& slot : slots)
        total += std::int64_t{slot.*length} + slot.spacing;
    return SaturateLength(total);
}

// The grid is held by reference and RowsFor reads its row minimums again, so it must outlive the
// solver.
GridLayout::Solver::Solver(const GridLayout& grid, int horizontalSpacing, int verticalSpacing)
    : grid_(grid), table_(grid.rows_.size() * grid.columns_.size())
{
    const auto resolved = [this](Span span, Axis axis) {
        return Span{span.first, span.last == Span::kToTheEnd ? static_cast<int>(Tracks(axis).size()) - 1 : span.last};
    };
    // table_ keeps pointers into cells_, so the vector must not reallocate while it is filled.
    cells_.reserve(grid.cells_.size());
    for (const auto& [item, rows, columns] : grid.cells_) {
        const MeasuredCell& cell = cells_.emplace_back(
            MeasuredCell{item.get(), ItemDemand(*item), resolved(rows, kVertical), resolved(columns, kHorizontal)});
        hasHeightForWidth_ |= cell.demand.HasHeightForWidth();
        for (int row = cell.rows.first; row <= cell.rows.last; ++row) {
            const auto positions = std::span(table_).subspan(row * grid.columns_.size());
            std::ranges::fill(Covered(positions, cell.columns), &cell);
        }
    }
    rows_ = BuildSlots(kVertical, verticalSpacing);
    columns_ = BuildSlots(kHorizontal, horizontalSpacing);
}

std::vector<LayoutSlot> GridLayout::Solver::BuildSlots(Axis axis, int spacing) const
{
    const std::vector<Track>& tracks = Tracks(axis);
    std::vector<LayoutSlot> slots;
    slots.reserve(tracks.size());
    for (const Track& track : tracks) {
        // Without a stretch the set minimum is also the first maximum, so a row with nothing in it
        // keeps that size.
        slots.push_back({.stretch = track.stretch,
                         .preferred = track.minimum,
                         .maximum = track.stretch != 0 ? LayoutSizeCap() : track.minimum,
                         .minimum = track.minimum,
                         .empty = true});
    }

    for (const MeasuredCell& cell : cells_) {
        const Span span = cell.Along(axis);
        if (span.first != span.last)
            MarkSpanned(Covered(slots, span));
        else if (!cell.demand.IsHiddenWidget())
            Combine(slots[span.first], cell.demand.Along(axis), tracks[span.first].stretch != 0);
    }
    // Gaps go in between the two passes: they depend on which slots the first one found filled,
    // and Spread counts them as room that a spanning item already has.
    AddSpacing(slots, axis, spacing);
    for (const MeasuredCell& cell : cells_) {
        if (const Span span = cell.Along(axis); span.first != span.last)
            Spread(slots, axis, span, cell.demand.Along(axis));
    }
    ExpandStretched(slots);
    return slots;
}

/// Two neighbouring rows or columns are set apart unless the same cells span both all along.
void GridLayout::Solver::AddSpacing(std::span<LayoutSlot> slots, Axis axis, int spacing) const
{
    const std::size_t columnCount = grid_.columns_.size();
    const auto cellAt = [&](std::size_t along, std::size_t across) {
        return table_[axis.IsHorizontal() ? across * columnCount + along : along * columnCount + across];
    };
    // One position across that is not held by the same cell on both sides is enough for a gap, and
    // an unfilled one counts too. Between rows, an empty item on the later side does not.
    const auto needsGap = [&](std::size_t before, std::size_t after) {
        for (std::size_t across = 0; across < Tracks(axis.Cross()).size(); ++across) {
            const MeasuredCell* cell = cellAt(after, across);
            const bool blankBelow = !axis.IsHorizontal() && cell && cell->demand.IsEmpty();
            const bool spansBoth = cell && cell == cellAt(before, across);
            if (!spansBoth && !blankBelow)
                return true;
        }
        return false;
    };

    // Empty slots are passed over: with rows 0 and 2 filled and row 1 empty, row 0 carries any gap
    // between them.
    std::optional<std::size_t> previous;
    for (std::size_t index = 0; index < slots.size(); ++index) {
        if (slots[index].empty)
            continue;
        if (previous && needsGap(*previous, index))
            slots[*previous].spacing = SaturateLength(std::max(spacing, 0));
        previous = index;
    }
}

/// Makes the rows or columns under a spanning item large enough for it, together.
void GridLayout::Solver::Spread(std::span<LayoutSlot> slots, Axis axis, Span span, const LayoutSlot& demand) const
{
    for (int index = span.first; index <= span.last; ++index) {
        if (Tracks(axis)[index].stretch == 0)
            slots[index].stretch = std::max(slots[index].stretch, demand.stretch);
    }
    const auto covered = Covered(slots, span);
    const int preferred = TotalLength(covered, &LayoutSlot::preferred);
    // When even the maximums fall short, they must rise as well: two slots limited to 20 with a
    // gap of 6 hold 46, so a minimum of 100 goes to ForceToFill.
    if (TotalLength(covered, &LayoutSlot::maximum) < demand.minimum)
        ForceToFill(covered, demand.minimum);
    else if (TotalLength(covered, &LayoutSlot::minimum) < demand.minimum)
        RaiseToFill(covered, &LayoutSlot::minimum, demand.minimum);
    if (preferred < demand.preferred)
        RaiseToFill(covered, &LayoutSlot::preferred, demand.preferred);
}

// Rebuilds the preferred and minimum heights from the set minimums up, since those in rows_ were
// found without a width; stretch, maximum and gaps start from rows_. placedColumns must have been
// through DistributeSpace.
std::vector<LayoutSlot> GridLayout::Solver::RowsFor(std::span<const LayoutSlot> placedColumns) const
{
    std::vector<LayoutSlot> rows = rows_;
    for (std::size_t index = 0; index < rows.size(); ++index)
        rows[index].preferred = rows[index].minimum = grid_.rows_[index].minimum;
    const auto heightOf = [&](const MeasuredCell& cell) {
        return cell.item->HeightForWidth(Extent(Covered(placedColumns, cell.columns)));
    };

    for (const MeasuredCell& cell : cells_) {
        if (cell.rows.first != cell.rows.last)
            continue;
        LayoutSlot demand = cell.demand.Along(kVertical);
        // The height at this width replaces the item's own figures here, while for a spanning item
        // below it can only raise them.
        if (cell.demand.HasHeightForWidth())
            demand.preferred = demand.minimum = heightOf(cell);
        LayoutSlot& row = rows[cell.rows.first];
        row.preferred = std::max(row.preferred, demand.preferred);
        row.minimum = std::max(row.minimum, demand.minimum);
    }
    for (const MeasuredCell& cell : cells_) {
        if (cell.rows.first == cell.rows.last)
            continue;
        LayoutSlot demand = cell.demand.Along(kVertical);
        if (cell.demand.HasHeightForWidth()) {
            const int height = heightOf(cell);
            demand.preferred = std::max(demand.preferred, height);
            demand.minimum = std::max(demand.minimum, height);
        }
        Spread(rows, kVertical, cell.rows, demand);
    }
    return rows;
}

int GridLayout::Solver::HeightForWidth(int width, int LayoutSlot::*length) const
{
    constexpr int kTallest = 524287;
    // A copy, because DistributeSpace writes into the slots.
    std::vector<LayoutSlot> columns = columns_;
    DistributeSpace(columns, 0, width);
    return std::min(TotalLength(RowsFor(columns), length), kTallest);
}

std::vector<Rect> GridLayout::Solver::Places(const Rect& area) const
{
    std::vector<LayoutSlot> columns = columns_;
    DistributeSpace(columns, area.Left(), area.Width());
    // RowsFor reads the placed columns, so these are distributed first. When no item's height
    // depends on its width, the rows as built will do.
    std::vector<LayoutSlot> rows = hasHeightForWidth_ ? RowsFor(columns) : rows_;
    DistributeSpace(rows, area.Top(), area.Height());

    std::vector<Rect> places;
    places.reserve(cells_.size());
    for (const MeasuredCell& cell : cells_) {
        // A spanning cell's rectangle runs over the gaps it covers: columns from 0 to 50 and from
        // 56 to 106 give a width of 106.
        places.emplace_back(columns[cell.columns.first].position, rows[cell.rows.first].position,
                            Extent(Covered(columns, cell.columns)), Extent(Covered(rows, cell.rows)));
    }
    return places;
}

}  // namespace TeskLib
