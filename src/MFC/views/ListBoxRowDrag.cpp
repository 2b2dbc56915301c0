/*
 * Runs the drag of the selected rows within the list and shows where they would land. OnDragOver
 * scrolls near the edges or marks the row under the pointer, DrawMark paints that mark, and Run
 * hands the last marked row to DropRows once the drag loop has ended. The marked row is -1 while
 * there is no place to drop.
 */
#include "MFC/views/ListBoxRowDrag.h"

#include "MFC/views/ListBoxImplMFC.h"
#include "core/Dpi.h"

namespace TeskLib {

namespace {

constexpr ULONGLONG kDragScrollInterval = 100;
constexpr int kInsertionArrowSize = 3;

}  // namespace

void ListBoxRowDrag::Run()
{
    if (Register(list_.Handle()))
        DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
    // Both are copied because Mark clears them, and the mark must be gone before the rows move.
    const int row = markedRow_;
    const bool asChild = asChild_;
    Mark(-1, false);
    // Not from OnDrop: a dialog that a slot opened inside the drag's loop would not get its keys.
    if (dropped_ && list_.IsDragAndDropEnabled())
        list_.DropRows(row, asChild);
}

DWORD ListBoxRowDrag::OnDragOver(CPoint point)
{
    ListBoxMFC& window = list_.Window();
    const int row = point.y < window.HeaderHeight() ? -1 : window.SubItemHitTest(point).iItem;
    if (row < 0 || ScrollAt(point)) {
        Mark(-1, false);
        return row < 0 ? DROPEFFECT_NONE : DROPEFFECT_SCROLL;
    }
    if (!list_.CanDropOn(row)) {
        Mark(-1, false);
        return DROPEFFECT_NONE;
    }

    const ListBoxTreeItem* item = list_.GetTreeItem(row);
    // Over its label a tree row takes the dragged items as children, unless it refuses them;
    // elsewhere in the row they become its siblings.
    Mark(row, item && !item->childItemsDisabled && window.GetSubItemRect(row, 0, LVIR_LABEL).PtInRect(point));
    return DROPEFFECT_MOVE;
}

bool ListBoxRowDrag::ScrollAt(CPoint point)
{
    ListBoxMFC& window = list_.Window();
    const int rowHeight = window.GetSubItemRect(0, 0, LVIR_BOUNDS).Height();
    const bool up = point.y < window.HeaderHeight() + rowHeight && window.CanScrollUp();
    if (!up && !(point.y > window.GetClientRect().bottom - rowHeight && window.CanScrollDown()))
        return false;

    // However often the pointer moves, the list scrolls by one row per interval at most. The
    // answer is true in between as well, so no row is marked while the pointer stays at an edge.
    if (const ULONGLONG now = ::GetTickCount64(); now - lastScroll_ >= kDragScrollInterval) {
        lastScroll_ = now;
        Mark(-1, false);
        window.Scroll(0, up ? -rowHeight : rowHeight);
    }
    return true;
}

void ListBoxRowDrag::Mark(int row, bool asChild)
{
    if (row == markedRow_ && asChild == asChild_)
        return;
    markedRow_ = row;
    asChild_ = asChild;
    list_.Window().SetHotItem(row);
    list_.Window().Invalidate(false);
}

// A plain row gets a frame, a tree row an insertion line with an arrow. The line starts at the
// label if the items become children, and further out at the expand button if they become
// siblings.
void ListBoxRowDrag::DrawMark(CDC& dc)
{
    if (!list_.IsRow(markedRow_))
        return;
    const SaveDCGuard saved(dc);
    dc.SetBkMode(TRANSPARENT);
    const SelectObjectGuard hollow(dc, ::GetStockObject(NULL_BRUSH));

    if (!list_.GetTreeItem(markedRow_)) {
        CRect frame = list_.Window().GetSubItemRect(markedRow_, 0, LVIR_BOUNDS);
        frame.DeflateRect(1, 1);
        const CPen pen(PS_SOLID, Scaled(1), list_.Color(Palette::ListDropFrame));
        const SelectObjectGuard selected(dc, pen);
        dc.Rectangle(frame);
        return;
    }

    const CRect label = list_.Window().GetSubItemRect(markedRow_, 0, LVIR_LABEL);
    const CPoint tip(asChild_ ? label.left : list_.GetExpandButtonRect(markedRow_).left, label.bottom - 1);
    const POINT arrow[] = {tip, tip + CSize(-kInsertionArrowSize, -kInsertionArrowSize),
                           tip + CSize(-kInsertionArrowSize, kInsertionArrowSize)};
    // The pens are declared before the guards that select them, so each is deselected before it is
    // destroyed.
    const CPen solid(PS_SOLID, 1, list_.Color(Palette::ListText));
    const CPen dotted(PS_DOT, 1, list_.Color(Palette::ListText));
    const SelectObjectGuard arrowPen(dc, solid);
    dc.Polygon(arrow);
    const SelectObjectGuard linePen(dc, dotted);
    dc.MoveTo(tip);
    dc.LineTo(label.right, tip.y);
}

}  // namespace TeskLib
