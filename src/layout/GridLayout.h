#pragma once

#include "layout/DistributeSpace.h"
#include "layout/Layout.h"

#include <optional>
#include <vector>

namespace TeskLib {

/// Places its items in the cells of rows and columns. It starts as 1 x 1 and grows to hold whatever is named; growing
/// beyond kMaxCells, or naming a negative row or column, throws OrlaneUIException.
class GridLayout final : public Layout {
public:
    static constexpr int kMaxCells = 100'000;

    /// A negative span reaches to the last row or column, whichever that comes to be. A span of 0 counts as 1.
    void AddItemAt(std::unique_ptr<LayoutItem> item, int row, int column, int rowSpan = 1, int columnSpan = 1);

    /// Rows times columns.
    int CellCount() const { return static_cast<int>(rows_.size() * columns_.size()); }

    void SetRowStretch(int row, int stretch);
    void SetColumnStretch(int column, int stretch);
    void SetRowMinimumHeight(int row, int height);
    void SetColumnMinimumWidth(int column, int width);

    /// The gaps between the cells; -1 is the default spacing. Layout::SetSpacing has no part in them.
    void SetHorizontalSpacing(int spacing);
    void SetVerticalSpacing(int spacing);

    /// Puts the item in the cell that follows the furthest one filled.
    void AddItem(std::unique_ptr<LayoutItem> item) override;
    int Count() const override { return static_cast<int>(cells_.size()); }
    LayoutItem* ItemAt(int index) const override;

    /// Unlike a box's, these two leave the grid as it is until it is next invalidated.
    std::unique_ptr<LayoutItem> TakeAt(int index) override;
    std::unique_ptr<LayoutItem> ReplaceAt(int index, std::unique_ptr<LayoutItem> item) override;

    Size SizeHint() override;
    Size MinimumSize() override;
    Size MaximumSize() override;
    Orientation ExpandingDirections() override;
    bool HasHeightForWidth() override;
    int HeightForWidth(int width) override;
    int MinimumHeightForWidth(int width) override;

private:
    class Solver;

    /// What was set for a row or a column; 0 is "not set".
    struct Track {
        int stretch = 0;
        int minimum = 0;
    };

    /// The rows or the columns of a cell.
    struct Span {
        static constexpr int kToTheEnd = -1;

        int first = 0;
        int last = 0;
    };

    struct Cell {
        std::unique_ptr<LayoutItem> item;
        Span rows;
        Span columns;
    };

    void DropCaches() override;
    void PlaceItems(const Rect& rect, const Rect& previous) override;

    void GrowToHold(std::int64_t row, std::int64_t column);
    void AdvancePast(const Cell& cell);
    std::shared_ptr<const Solver> Solved();
    Size Total(int LayoutSlot::*length);

    std::vector<Track> rows_{1};
    std::vector<Track> columns_{1};
    std::vector<Cell> cells_;
    int nextRow_ = 0;
    int nextColumn_ = 0;
    int horizontalSpacing_ = -1;
    int verticalSpacing_ = -1;

    struct Solution {
        std::shared_ptr<const Solver> solver;
        std::uint64_t pass = 0;
    };

    PerWayOfMeasuring<Solution> solved_;
    PerWayOfMeasuring<std::optional<Size>>
        contentForWidth_;  ///< The last height worked out for a width, without the margins.
};

}  // namespace TeskLib
