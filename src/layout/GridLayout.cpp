#include "layout/GridLayout.h"

#include "layout/GridSolver.h"

#include <TeskLib/Exception.h>

#include <algorithm>
#include <utility>

namespace TeskLib {

void GridLayout::GrowToHold(std::int64_t row, std::int64_t column)
{
    if (row < 0 || column < 0)
        throw OrlaneUIException(nullptr, 0, "A grid layout has no negative rows or columns.");
    const std::int64_t rowCount = std::max<std::int64_t>(row + 1, std::ssize(rows_));
    const std::int64_t columnCount = std::max<std::int64_t>(column + 1, std::ssize(columns_));
    if (rowCount > kMaxCells / columnCount)
        throw OrlaneUIException(nullptr, 0, "A grid layout has too many cells.");
    rows_.resize(rowCount);
    columns_.resize(columnCount);
}

void GridLayout::AddItem(std::unique_ptr<LayoutItem> item)
{
    AddItemAt(std::move(item), nextRow_, nextColumn_);
}

void GridLayout::AddItemAt(std::unique_ptr<LayoutItem> item, int row, int column, int rowSpan, int columnSpan)
{
    const auto furthest = [](int first, int span) { return std::int64_t{first} + std::max(span, 1) - 1; };
    GrowToHold(row, column);
    GrowToHold(furthest(row, rowSpan), furthest(column, columnSpan));

    const auto spanOf = [&](int first, int span) {
        return Span{first, span < 0 ? Span::kToTheEnd : static_cast<int>(furthest(first, span))};
    };
    cells_.push_back({Adopt(std::move(item)), spanOf(row, rowSpan), spanOf(column, columnSpan)});
    AdvancePast(cells_.back());
    Invalidate(true);
}

void GridLayout::AdvancePast(const Cell& cell)
{
    const int lastColumn = static_cast<int>(columns_.size()) - 1;
    const int row = cell.rows.last;
    const int column = cell.columns.last == Span::kToTheEnd ? lastColumn : cell.columns.last;
    if (std::pair(row, column) < std::pair(nextRow_, nextColumn_))
        return;
    nextRow_ = column == lastColumn ? row + 1 : row;
    nextColumn_ = column == lastColumn ? 0 : column + 1;
}

void GridLayout::SetRowStretch(int row, int stretch)
{
    GrowToHold(row, 0);
    rows_[row].stretch = stretch;
    Invalidate(true);
}

void GridLayout::SetColumnStretch(int column, int stretch)
{
    GrowToHold(0, column);
    columns_[column].stretch = stretch;
    Invalidate(true);
}

void GridLayout::SetRowMinimumHeight(int row, int height)
{
    GrowToHold(row, 0);
    rows_[row].minimum = height;
    Invalidate(true);
}

void GridLayout::SetColumnMinimumWidth(int column, int width)
{
    GrowToHold(0, column);
    columns_[column].minimum = width;
    Invalidate(true);
}

void GridLayout::SetHorizontalSpacing(int spacing)
{
    horizontalSpacing_ = spacing;
    Invalidate(true);
}

void GridLayout::SetVerticalSpacing(int spacing)
{
    verticalSpacing_ = spacing;
    Invalidate(true);
}

LayoutItem* GridLayout::ItemAt(int index) const
{
    return index >= 0 && index < Count() ? cells_[index].item.get() : nullptr;
}

std::unique_ptr<LayoutItem> GridLayout::TakeAt(int index)
{
    if (!ItemAt(index))
        return nullptr;
    auto item = Release(std::move(cells_[index].item));
    cells_.erase(cells_.begin() + index);
    solved_.Reset();
    return item;
}

std::unique_ptr<LayoutItem> GridLayout::ReplaceAt(int index, std::unique_ptr<LayoutItem> item)
{
    if (!item)
        return nullptr;
    solved_.Reset();
    return Release(std::exchange(cells_.at(index).item, Adopt(std::move(item))));
}

void GridLayout::DropCaches()
{
    solved_.Reset();
    contentForWidth_.Reset();
}

/// A grid notices a widget that was hidden without a layout update, so it measures anew in every pass. Within one it
/// must not: each query of a nested grid would ask five more of the grid below.
std::shared_ptr<const GridLayout::Solver> GridLayout::Solved()
{
    const Pass pass;
    Solution& solved = solved_.Current();
    if (!solved.solver || solved.pass != Pass::Current()) {
        const auto resolved = [this](int spacing) { return spacing == -1 ? DefaultSpacing() : spacing; };
        solved = {std::make_shared<Solver>(*this, resolved(horizontalSpacing_), resolved(verticalSpacing_)),
                  Pass::Current()};
    }
    return solved.solver;
}

Size GridLayout::Total(int LayoutSlot::*length)
{
    const auto solver = Solved();
    return GetContentsMargins().Around(
        PerAxis([&](Axis axis) { return std::min(TotalLength(solver->Slots(axis), length), LayoutSizeCap()); }));
}

Size GridLayout::SizeHint()
{
    return Total(&LayoutSlot::preferred);
}

Size GridLayout::MinimumSize()
{
    return Total(&LayoutSlot::minimum);
}

Size GridLayout::MaximumSize()
{
    return Total(&LayoutSlot::maximum).GetDeflated(Size(LayoutSizeCap(), LayoutSizeCap()));
}

Orientation GridLayout::ExpandingDirections()
{
    const auto solver = Solved();
    return DirectionsWhere([&](Axis axis) { return std::ranges::any_of(solver->Slots(axis), &LayoutSlot::expanding); });
}

bool GridLayout::HasHeightForWidth()
{
    return Solved()->HasHeightForWidth();
}

int GridLayout::HeightForWidth(int width)
{
    const Pass pass;
    if (!HasHeightForWidth())
        return -1;
    const LayoutMargins margins = GetContentsMargins();
    const int inner = margins.Inside(Rect(0, 0, width, 0)).Width();
    std::optional<Size>& known = contentForWidth_.Current();
    if (!known || known->Width() != inner)
        known = Size(inner, Solved()->HeightForWidth(inner, &LayoutSlot::preferred));
    return margins.Around(*known).Height();
}

int GridLayout::MinimumHeightForWidth(int width)
{
    const Pass pass;
    if (!HasHeightForWidth())
        return MinimumSize().Height();
    const LayoutMargins margins = GetContentsMargins();
    const int inner = margins.Inside(Rect(0, 0, width, 0)).Width();
    return margins.Around(Size(inner, Solved()->HeightForWidth(inner, &LayoutSlot::minimum))).Height();
}

void GridLayout::PlaceItems(const Rect& rect, const Rect& previous)
{
    // When the grid grows the last items make way first, so that fewer windows overlap on their way.
    const Rect area = GetContentsMargins().Inside(rect);
    const bool grows = std::pair(area.Bottom(), area.Right()) > std::pair(previous.Bottom(), previous.Right());
    MoveItems(Solved()->Places(area), grows);
}

}  // namespace TeskLib
