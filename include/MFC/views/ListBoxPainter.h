#pragma once

#include "MFC/views/ListBoxImplMFC.h"

namespace TeskLib {

/// Draws what a list box adds to the control's own painting, or draws in its place.
class ListBoxPainter {
public:
    ListBoxPainter(ListBoxImpl& list, HDC dc) : list_(list), window_(list.Window()), dc_(dc), saved_(dc) {}

    /// The whole of a cell, for the skins that the control cannot draw.
    void DrawCell(int row, int column);
    /// Completes a cell that the control has drawn.
    void FinishCell(int row, int column);
    /// Goes on with the grid below the last row.
    void DrawEmptyAreaGrid();

private:
    /// The label, with the picture that lies in it after the first column.
    void DrawLabel(int row, int column, COLORREF background, COLORREF text);
    /// Draws the text in its place, and lets it run no further than the cell.
    void DrawCellText(const std::wstring& text, const CRect& place, const CRect& cell);
    /// The expand button, the row button and the lines.
    void DrawOrnaments(int row, int column);
    /// Returns the width that the picture takes.
    int DrawPicture(int row, int column);
    void DrawImage(int index, const CRect& place);
    CRect CheckBoxRoom(int row);
    void DrawCheckBox(int row);
    /// Draws the control's own box again, since not every list control keeps its tick from being mirrored.
    void UnflipCheckBox(int row);
    void DrawTreeExpander(int row);
    void DrawRowButton(int row, int column);
    void DrawGridLines(int row, int column, const CRect& bounds);

    ListBoxImpl& list_;
    ListBoxMFC& window_;
    CDC dc_;
    SaveDCGuard saved_;
};

}  // namespace TeskLib
