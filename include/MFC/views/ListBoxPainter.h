#pragma once

#include "MFC/views/ListBoxImplMFC.h"

namespace TeskLib {

/// Draws what a list box adds to the control's own painting, or draws in its place.
class ListBoxPainter {
public:
    ListBoxPainter(ListBoxImpl& list, HDC dc) : list_(list), window_(list.Window()), dc_(dc), saved_(dc) {}

    /// The whole of a cell, for the skins that the control cannot draw.
    void DrawCell(int row, int column);
    /// The expand button, the row button and the lines, over a cell that is drawn.
    void DrawOrnaments(int row, int column);
    /// Goes on with the grid below the last row.
    void DrawEmptyAreaGrid();

private:
    /// Returns the width that the picture takes.
    int DrawPicture(int row, int column);
    void DrawImage(int index, const CRect& place);
    void DrawCheckBox(int row, const CRect& label);
    void DrawTreeExpander(int row);
    void DrawRowButton(int row, int column);
    void DrawGridLines(int row, int column, const CRect& bounds);

    ListBoxImpl& list_;
    ListBoxMFC& window_;
    CDC dc_;
    SaveDCGuard saved_;
};

}  // namespace TeskLib
