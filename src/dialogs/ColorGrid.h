#pragma once

#include <cstdint>

/// The cells of the colour pop-up: the top strip, then the grid column by column, then the bottom strip.
namespace TeskLib::ColorGrid {

constexpr int kColumns = 13;
constexpr int kRows = 7;

constexpr int kNoColorCell = 0;
constexpr int kFirstCell = 1;
constexpr int kLastCell = kColumns * kRows;
constexpr int kMoreColorsCell = kLastCell + 1;

enum class Arrow { Up, Down, Left, Right };

constexpr bool IsInGrid(int cell)
{
    return cell >= kFirstCell && cell <= kLastCell;
}

constexpr int ColumnOf(int cell)
{
    return (cell - kFirstCell) / kRows;
}

constexpr int RowOf(int cell)
{
    return (cell - kFirstCell) % kRows;
}

/// The COLORREF of a cell of the grid: twelve hues and a column of greys, each from light to dark.
std::uint32_t ColorOf(int cell);

/// The cell of the grid that has exactly this colour, else the bottom strip.
int CellOf(std::uint32_t color);

/// Where an arrow key leads. Up and down stop at the ends; left and right go round all cells, row by row.
int Neighbor(int cell, Arrow arrow, bool hasNoColorCell);

}  // namespace TeskLib::ColorGrid
