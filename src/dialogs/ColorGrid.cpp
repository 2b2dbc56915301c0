/*
 * Computes the colours of the pop-up's cells and the moves between them from the cell number
 * alone, without any stored table or state. ColorOf turns column and row into hue and lightness,
 * and CellOf inverts it by trying every cell. Neighbor picks one of four helpers, which treat the
 * strips and the grid's edges before they fall back on plain steps of one row or one column.
 */
#include "dialogs/ColorGrid.h"

namespace TeskLib::ColorGrid {

namespace {

/// The end of the scales of hue, lightness and saturation, as in the system's colour dialog.
constexpr int kFullScale = 240;
constexpr int kLastColumn = kColumns - 1;
constexpr int kLastRow = kRows - 1;

constexpr int CellAt(int column, int row)
{
    return kFirstCell + column * kRows + row;
}

float Fraction(int value)
{
    return static_cast<float>(value) / kFullScale;
}

/// A channel's share of a hue: it rises from low to high, stays there, falls and stays low.
float ChannelLevel(float low, float high, float hue)
{
    // The caller shifts the hue by a third of a turn either way, so one correction brings it back
    // into range: 1.25 becomes 0.25.
    if (hue < 0)
        hue += 1;
    else if (hue > 1)
        hue -= 1;

    if (6 * hue < 1)
        return low + (high - low) * 6 * hue;
    if (2 * hue < 1)
        return high;
    return 3 * hue < 2 ? low + (high - low) * (2.0F / 3 - hue) * 6 : low;
}

std::uint32_t HslToRgb(int hue, int lightness, int saturation)
{
    const float h = Fraction(hue);
    const float l = Fraction(lightness);
    const float s = Fraction(saturation);
    const float high = l < 0.5F ? l * (1 + s) : l + s - l * s;
    const float low = 2 * l - high;
    const auto channel = [&](float turn) {
        return static_cast<std::uint32_t>(std::floor(ChannelLevel(low, high, h + turn) * 255 + 0.5F));
    };
    // A COLORREF keeps red in the lowest byte, then green, then blue.
    return channel(1.0F / 3) | channel(0) << 8 | channel(-1.0F / 3) << 16;
}

int Above(int cell, bool hasNoColorCell)
{
    if (cell == kNoColorCell)
        return cell;
    if (IsInGrid(cell) && RowOf(cell) == 0)
        return hasNoColorCell ? kNoColorCell : cell;
    // From the bottom strip this leads to the last grey, 92 to 91.
    return cell - 1;
}

int Below(int cell)
{
    if (cell == kMoreColorsCell || (IsInGrid(cell) && RowOf(cell) == kLastRow))
        return kMoreColorsCell;
    return cell + 1;
}

int Before(int cell, bool hasNoColorCell)
{
    if (cell == kMoreColorsCell)
        return kLastCell;
    if (cell == kNoColorCell)
        return kMoreColorsCell;
    if (cell == kFirstCell)
        return hasNoColorCell ? kNoColorCell : kMoreColorsCell;
    // The first cell has been dealt with, so a cell in column 0 has a row above it: cell 2 leads
    // to cell 85, the end of the first row.
    return ColumnOf(cell) == 0 ? CellAt(kLastColumn, RowOf(cell) - 1) : cell - kRows;
}

int After(int cell, bool hasNoColorCell)
{
    if (cell == kNoColorCell)
        return kFirstCell;
    if (cell == kLastCell)
        return kMoreColorsCell;
    if (cell == kMoreColorsCell)
        return hasNoColorCell ? kNoColorCell : kFirstCell;
    // Cells run down the columns, so one column is kRows apart: 1 leads to 8, and 85, at the end
    // of the first row, to 2.
    return ColumnOf(cell) == kLastColumn ? CellAt(0, RowOf(cell) + 1) : cell + kRows;
}

}  // namespace

std::uint32_t ColorOf(int cell)
{
    constexpr int kHueStep = kFullScale / kLastColumn;
    // The greys reach white and black; the hues, which would all be alike there, stop one step short of both.
    constexpr int kGreyStep = kFullScale / kLastRow;
    // Gives 30, so the seven shades have lightness 210 down to 30, while the greys go from 240 to
    // 0 in steps of 40.
    constexpr int kShadeStep = kFullScale / (kRows + 1);

    const int row = RowOf(cell);
    if (ColumnOf(cell) == kLastColumn)
        return HslToRgb(0, kFullScale - kGreyStep * row, 0);
    return HslToRgb(kHueStep * ColumnOf(cell), kFullScale - kShadeStep * (row + 1), kFullScale);
}

int CellOf(std::uint32_t color)
{
    for (int cell = kFirstCell; cell <= kLastCell; ++cell) {
        if (ColorOf(cell) == color)
            return cell;
    }
    return kMoreColorsCell;
}

int Neighbor(int cell, Arrow arrow, bool hasNoColorCell)
{
    switch (arrow) {
    case Arrow::Up:
        return Above(cell, hasNoColorCell);
    case Arrow::Down:
        return Below(cell);
    case Arrow::Left:
        return Before(cell, hasNoColorCell);
    case Arrow::Right:
        return After(cell, hasNoColorCell);
    }
    return cell;
}

}  // namespace TeskLib::ColorGrid
