/*
 * Paints a header control through a buffer, with a highlighted item and a sort column. The mouse
 * handlers and the sort setters only change state and invalidate; the next OnPaint passes each
 * item, and then the space behind them, to OnDrawItem.
 */
#include "MFC/platform/HeaderCtrl.h"

#include <algorithm>
#include <utility>

namespace TeskLib::Platform {

CRect CMFCHeaderCtrl::GetItemRect(int item) const
{
    CRect rect;
    Send(HDM_GETITEMRECT, item, &rect);
    return rect;
}

HDHITTESTINFO CMFCHeaderCtrl::HitTest(POINT point) const
{
    HDHITTESTINFO hit{.pt = point, .iItem = -1};
    Send(HDM_HITTEST, 0, &hit);
    return hit;
}

void CMFCHeaderCtrl::SetSortColumn(int column, bool ascending)
{
    sortColumn_ = column;
    sortState_ = ascending ? SortState::Ascending : SortState::Descending;
    Invalidate();
}

void CMFCHeaderCtrl::RemoveSortColumn()
{
    // The column number stays behind, so it means something only while the state is not None.
    sortState_ = SortState::None;
    Invalidate();
}

void CMFCHeaderCtrl::OnPaint()
{
    const CPaintDC target(this);
    CBufferedDC dc(target, target.GetPaintRect());
    const SelectObjectGuard font(dc, GetFont());
    dc.SetBkMode(TRANSPARENT);
    DrawItems(dc);
}

void CMFCHeaderCtrl::DrawItems(CDC& dc)
{
    CRect rest = GetClientRect();
    for (int item = 0, count = GetItemCount(); item < count; ++item) {
        const CRect rect = GetItemRect(item);
        const SaveDCGuard saved(dc);
        dc.IntersectClipRect(rect);
        OnDrawItem(dc, item, rect, item == highlightedItem_);
        // Items may be shown in another order than their indexes, so the furthest right edge
        // counts, not that of the last index.
        rest.left = std::max(rest.left, rect.right);
    }
    // Index -1 stands for the empty space.
    OnDrawItem(dc, -1, rest, false);
}

void CMFCHeaderCtrl::OnMouseMove(UINT keys, CPoint point)
{
    // While the left button is down, as when a column is being resized, the highlight stays where
    // it is.
    if (!(keys & MK_LBUTTON)) {
        const HDHITTESTINFO hit = HitTest(point);
        Highlight((hit.flags & HHT_ONHEADER) ? hit.iItem : -1);
        TrackMouseEvent(TME_LEAVE);
    }
    Default();
}

void CMFCHeaderCtrl::OnMouseLeave()
{
    Highlight(-1);
    Default();
}

void CMFCHeaderCtrl::Highlight(int item)
{
    if (std::exchange(highlightedItem_, item) != item)
        Invalidate();
}

}  // namespace TeskLib::Platform
