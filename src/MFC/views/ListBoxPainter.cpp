/*
 * Paints the cells of the list control, either whole with DrawCell or, with FinishCell, over what
 * the control has drawn itself. Both go through DrawLabel for background and text and end in
 * DrawOrnaments, which adds the expand button, the row button and the lines. Backgrounds are
 * filled before what lies on them, so the order of the calls matters. DrawEmptyAreaGrid continues
 * the grid below the last row. Everything is drawn into the one device context dc_, whose
 * mirroring decides how texts and check boxes are handled.
 */
#include "MFC/views/ListBoxPainter.h"

#include "core/Dpi.h"
#include "core/ReadingDirection.h"

#include <algorithm>

namespace TeskLib {

namespace {

constexpr int kCellTextInset = 3;
constexpr int kExpanderHalfSide = 5;
constexpr int kEmptyRowPadding = 4;

// A size of 16 by 16 in a room of 40 by 20 starts 12 pixels in and 2 down. A size larger than the
// room sticks out evenly on both sides.
CRect CenteredInCell(const CRect& room, CSize size)
{
    return {CPoint(room.left + (room.Width() - size.cx) / 2, room.top + (room.Height() - size.cy) / 2), size};
}

}  // namespace

void ListBoxPainter::DrawCell(int row, int column)
{
    const bool marked = list_.GetLook().showSelection && window_.IsSelected(row);
    DrawLabel(row, column, marked ? list_.Color(Palette::ListSelection) : window_.GetBkColor(), window_.GetTextColor());
    // In other columns DrawLabel has drawn the picture already, since the text there starts after
    // it.
    if (column == 0)
        DrawPicture(row, 0);
    if (column == 0 && list_.HasCheckBoxes())
        DrawCheckBox(row);
    DrawOrnaments(row, column);
}

void ListBoxPainter::FinishCell(int row, int column)
{
    // Not every list control wraps the text of a tall row, leaves the button's cell unselected when it is told to, or
    // keeps whole a text that it aligns with the right edge of its place (see DrawCellText).
    if (list_.GetLook().wordWrap || !list_.IsColumn(column) || dc_.IsMirrored()) {
        // The row button's column lies beyond the real columns, so it keeps the plain background
        // even in a selected row.
        if (!list_.GetLook().showSelection || !list_.IsColumn(column) || !window_.IsSelected(row))
            DrawLabel(row, column, window_.GetBkColor(), list_.RowTextColor(row));
        else if (window_.HasFocus())
            DrawLabel(row, column, ::GetSysColor(COLOR_HIGHLIGHT), ::GetSysColor(COLOR_HIGHLIGHTTEXT));
        else
            DrawLabel(row, column, ::GetSysColor(COLOR_BTNFACE), ::GetSysColor(COLOR_BTNTEXT));
    }
    if (column == 0 && list_.HasCheckBoxes() && dc_.IsMirrored())
        UnflipCheckBox(row);
    DrawOrnaments(row, column);
}

void ListBoxPainter::DrawLabel(int row, int column, COLORREF background, COLORREF text)
{
    const CRect cell = window_.GetSubItemRect(row, column, LVIR_LABEL);
    dc_.FillSolidRect(cell, background);
    CRect place = cell;
    // The picture's width moves the text: one 16 pixels wide puts it 19 pixels from the left edge
    // of the label, one that is missing leaves it at 3. The background must be filled before this,
    // or it would cover the picture.
    place.left += kCellTextInset + (column == 0 ? 0 : DrawPicture(row, column));
    dc_.SetTextColor(text);
    dc_.SetBkMode(TRANSPARENT);
    if (!place.IsRectEmpty())
        DrawCellText(list_.GetItemText(row, column), place, cell);
}

void ListBoxPainter::DrawCellText(const std::wstring& text, const CRect& place, const CRect& cell)
{
    // A text may be drawn a few pixels wider than it measures, as Wine draws small Latin letters: clipped to its
    // place, a text aligned with the place's right edge, as every text of a mirrored list is, loses its last letter.
    // The inset of the cell gives it the room.
    const SaveDCGuard clipped(dc_);
    dc_.IntersectClipRect(cell);
    const bool wraps = list_.GetLook().wordWrap;
    // DT_NOCLIP leaves the clipping to the region set above, which is wider than the place.
    // DT_NOPREFIX keeps an ampersand in the text from turning into an underline.
    const UINT format = (wraps ? DT_WORDBREAK : DT_SINGLELINE | DT_END_ELLIPSIS) | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP;
    if (!dc_.IsMirrored()) {
        dc_.DrawTextW(text, place, format | (IsRightToLeft() ? DT_RTLREADING : 0));
    } else if (wraps) {
        // A mirrored context does not read from right to left everywhere, which misplaces the stops of sentences.
        const UnmirroredScope unmirrored(dc_, place);
        dc_.DrawTextW(text, unmirrored.Place(), format | DT_RIGHT | DT_RTLREADING);
    } else {
        dc_.DrawTextW(text, place, format);
    }
}

// Returns the width that the picture takes from the text, or 0 if none was drawn here.
int ListBoxPainter::DrawPicture(int row, int column)
{
    // The picture beside an expand button is drawn with that.
    if (!list_.Pictures() || (column == 0 && list_.GetTreeItem(row)))
        return 0;
    const int image = window_.GetItemImage(row, column);
    if (image <= ItemImageList::kBlank)
        return 0;
    CRect place = window_.GetSubItemRect(row, column, LVIR_ICON);
    if (column == 0)
        place.OffsetRect(-1, 0);
    DrawImage(image, place);
    return place.Width();
}

// The list must have pictures. The image is centered only from top to bottom and starts at the
// left edge of the place.
void ListBoxPainter::DrawImage(int index, const CRect& place)
{
    const int top = place.top + (place.Height() - list_.Pictures()->GetIconSize().cy) / 2;
    TeskLibUtils::DrawIconFromImageList(&dc_, list_.Pictures(), index, {place.left, top});
}

// The room reaches from the expand button, or from the left edge of a row without one, to the
// picture if the list has pictures and to the text otherwise.
CRect ListBoxPainter::CheckBoxRoom(int row)
{
    CRect room = window_.GetSubItemRect(row, 0, LVIR_BOUNDS);
    if (const CRect expandButton = list_.GetExpandButtonRect(row); !expandButton.IsRectEmpty())
        room.left = expandButton.right;
    room.right = window_.GetSubItemRect(row, 0, list_.Pictures() ? LVIR_ICON : LVIR_LABEL).left;
    return room;
}

void ListBoxPainter::DrawCheckBox(int row)
{
    TeskLibUtils::DrawCheckBox(&window_, &dc_, &list_.GetSkinManager(), window_.GetCheck(row), false, false,
                               CenteredInCell(CheckBoxRoom(row), list_.CheckBoxSize()), 0);
}

void ListBoxPainter::UnflipCheckBox(int row)
{
    const HIMAGELIST boxes = window_.GetStateImageList();
    int width = 0;
    int height = 0;
    // Tested before anything is erased, so that the box drawn by the control stays if it cannot be
    // drawn again.
    if (!boxes || !::ImageList_GetIconSize(boxes, &width, &height))
        return;
    const CRect room = CheckBoxRoom(row);
    dc_.FillSolidRect(room, window_.GetBkColor());
    const UnmirroredScope unmirrored(dc_, CenteredInCell(room, {width, height}));
    ::ImageList_Draw(boxes, window_.GetCheck(row) ? 1 : 0, dc_, unmirrored.Place().left, unmirrored.Place().top,
                     ILD_TRANSPARENT);
}

// The lines come last, because DrawTreeExpander fills whole rectangles that would cover them. The
// row button has the column just past the real ones: column 3 in a list with columns 0 to 2.
void ListBoxPainter::DrawOrnaments(int row, int column)
{
    if (column == 0)
        DrawTreeExpander(row);
    if (list_.RowButtonIcon() && column == list_.ColumnCount())
        DrawRowButton(row, column);

    const CRect bounds = window_.GetSubItemRect(row, 0, LVIR_BOUNDS);
    if (list_.GetLook().underlineItems) {
        const CRect line(1, bounds.bottom - 1, window_.GetClientRect().right - 1, bounds.bottom);
        dc_.FillSolidRect(line, list_.Color(Palette::ListGridLine));
    }
    if (list_.GetLook().showGridlines &&
        (list_.HasSkin(SkinMode::Dark) || list_.HasSkin(SkinMode::Custom) || list_.HasSkin(SkinMode::HCMDark)))
        DrawGridLines(row, column, bounds);
}

void ListBoxPainter::DrawTreeExpander(int row)
{
    const ListBoxTreeItem* item = list_.GetTreeItem(row);
    if (!item || !list_.Pictures())
        return;
    const CRect icon = window_.GetSubItemRect(row, 0, LVIR_ICON);
    const CRect button = list_.GetExpandButtonRect(row);
    dc_.FillSolidRect(icon, window_.GetBkColor());
    dc_.FillSolidRect(button, window_.GetBkColor());
    if (const auto image = item->columnImages.find(0); image != item->columnImages.end())
        DrawImage(image->second, icon);
    if (item->ChildCount() == 0)
        return;

    const CPoint center = button.CenterPoint();
    // Where scaling leaves 5 as it is, half is 5 and arm is 2: the box covers 4 pixels on either
    // side of the center, 9 in all, and a stroke covers 5. Such odd lengths keep the sign
    // symmetric around the center pixel.
    const int half = Scaled(kExpanderHalfSide);
    const int arm = half / 2;
    const CBrush ink(list_.Color(Palette::ListText));
    const CRect box(center.x - half + 1, center.y - half + 1, center.x + half, center.y + half);
    dc_.FillSolidRect(box, window_.GetBkColor());
    dc_.FrameRect(box, ink);
    dc_.FillRect({center.x - arm, center.y, center.x + arm + 1, center.y + 1}, ink);
    // The upright stroke turns the minus of an expanded item into the plus of a collapsed one.
    if (item->IsCollapsed())
        dc_.FillRect({center.x, center.y - arm, center.x + 1, center.y + arm + 1}, ink);
}

void ListBoxPainter::DrawRowButton(int row, int column)
{
    const CRect cell = window_.GetSubItemRect(row, column, LVIR_BOUNDS);
    const int side = list_.RowButtonWidth();
    if (!cell.IsRectEmpty())
        dc_.DrawIcon(CenteredInCell(cell, {side, side}), list_.RowButtonIcon());
}

void ListBoxPainter::DrawGridLines(int row, int column, const CRect& bounds)
{
    const bool contrast = list_.HasSkin(SkinMode::HCMDark);
    const CBrush ink(contrast ? ::GetSysColor(COLOR_WINDOWTEXT) : list_.Color(Palette::ListGridLine));
    // Outside high contrast a line lies on the first pixels of the next cell, whose drawing has just covered it.
    for (int each = std::max(column - 1, 0); each <= column; ++each) {
        const int x = window_.GetSubItemRect(row, each, LVIR_LABEL).right - (contrast ? 1 : 0);
        dc_.FillRect({x, bounds.top, x + 1, bounds.bottom}, ink);
    }
    dc_.FillRect({bounds.left, bounds.bottom - 1, window_.GetClientRect().right, bounds.bottom}, ink);
}

void ListBoxPainter::DrawEmptyAreaGrid()
{
    const CRect client = window_.GetClientRect();
    const int count = window_.GetItemCount();
    const CRect lastRow = count > 0 ? window_.GetSubItemRect(count - 1, 0, LVIR_BOUNDS) : CRect();
    const int top = std::max<int>(lastRow.bottom, window_.HeaderHeight());
    int pitch = lastRow.Height();
    // An empty list has no row to measure, so the height comes from the font, which must be
    // selected for the metrics to be its own. The pitch has to be positive, or the loop below
    // would not end.
    if (pitch <= 0) {
        const SelectObjectGuard font(dc_, window_.GetFont());
        const TEXTMETRICW metrics = dc_.GetTextMetricsW();
        pitch = metrics.tmHeight + metrics.tmExternalLeading + kEmptyRowPadding;
    }

    const CBrush ink(::GetSysColor(COLOR_WINDOWTEXT));
    // With the top at 100 and a pitch of 20 the lines lie on the pixels 119, 139 and so on, each
    // the last of its row.
    for (int y = top + pitch; y < client.bottom; y += pitch)
        dc_.FillRect({client.left, y - 1, client.right, y}, ink);
    // Starts left of the window by the scrolled distance. Scrolled by 30, columns of 100 and 50
    // pixels get their lines at 69 and 119.
    int x = -::GetScrollPos(window_.GetSafeHwnd(), SB_HORZ);
    for (int column = 0, columns = window_.Header().GetItemCount(); top < client.bottom && column < columns; ++column) {
        x += window_.GetColumnWidth(column);
        dc_.FillRect({x - 1, top, x, client.bottom}, ink);
    }
}

}  // namespace TeskLib
