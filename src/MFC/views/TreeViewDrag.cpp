// Moving a tree's items with the mouse, and the hover mark that shows which item a press would take.

#include "MFC/platform/InputState.h"
#include "MFC/views/TreeViewImplMFC.h"
#include "core/HostCalls.h"

#include <algorithm>
#include <array>

namespace TeskLib {

namespace {

constexpr DWORD kShortestTreeDrag = 200;
constexpr UINT kTreeAutoScrollInterval = 100;
constexpr int kSiblingZoneWidth = 20;
constexpr int kDropArrowSize = 3;

}  // namespace

void TreeViewMFC::OnMouseMove(UINT, CPoint point)
{
    const Hit hit = HitTest(point);
    Impl().TrackToolTips(point, GetCurrentMessage());
    if (!Impl().IsRowsDragAndDrop() || IsModifierDown()) {
        SetDropMark({});
        SetHotItem(nullptr);
        Default();
        return;
    }

    // A press with a modifier has left its item unselected, and the drag goes on without the modifier.
    if (lastClicked_ && !items.IsSelected(lastClicked_)) {
        SelectAlone(std::exchange(lastClicked_, nullptr));
        FocusTree();
    }
    if (captured_) {
        TrackDrag(point);
        return;
    }
    SetHotItem(IsOnItem(hit, point) ? hit.item : nullptr);
    if (!(hit.flags & TVHT_ONITEMBUTTON))
        Default();
}

void TreeViewMFC::OnMouseLeave()
{
    SetHotItem(nullptr);
    Default();
}

void TreeViewMFC::SetHotItem(HTREEITEM item)
{
    const HTREEITEM old = std::exchange(hotItem_, IsValidItem(item) ? item : nullptr);
    if (old == hotItem_)
        return;
    InvalidateRow(old);
    InvalidateRow(hotItem_);
    if (hotItem_)
        TrackMouseEvent(TME_LEAVE);
}

void TreeViewMFC::TrackDrag(CPoint point)
{
    const bool inside = GetClientRect().PtInRect(point);
    const Drop drop = inside && !items.IsSelected(HitTest(point).item) ? DropAt(point) : Drop();
    // The host's filter may have taken the mouse away.
    if (!captured_)
        return;
    SetDropMark(drop);
    if (!autoScrolling_ && AutoScroll())
        SetTimer(kAutoScrollTimer, kTreeAutoScrollInterval);
}

/// Scrolls by a line while the cursor is above or below the window; false, and no more timer, once it is not.
bool TreeViewMFC::AutoScroll()
{
    const CPoint cursor = CursorPosition();
    const int y = ScreenToClient(cursor).y;
    autoScrolling_ = captured_ && (y < 0 || y >= GetClientRect().bottom);
    if (autoScrolling_)
        Send(WM_VSCROLL, y < 0 ? SB_LINEUP : SB_LINEDOWN);
    else
        KillTimer(kAutoScrollTimer);
    return autoScrolling_;
}

TreeViewMFC::Drop TreeViewMFC::DropAt(CPoint point)
{
    const HTREEITEM target = HitTest(point).item;
    CRect zone = GetItemRect(target, true);
    if (zone.IsRectEmpty())
        return {};
    if (zone.PtInRect(point) && CanDrop({target, false}))
        return {target, false};
    zone.left -= kSiblingZoneWidth;
    return zone.PtInRect(point) && CanDrop({target, true}) ? Drop{target, true} : Drop();
}

bool TreeViewMFC::CanDrop(const Drop& drop)
{
    // So quick a drag is a slip of the hand during a click.
    if (GetTickCount() - buttonDownTicks_ < kShortestTreeDrag || items.Selection().empty() || !Impl().Owner())
        return false;
    if (const auto filter = canMove; filter && *filter) {
        std::vector<HTREEITEM> moving(items.Selection().begin(), items.Selection().end());
        if (!CallHost(false, [&] { return (*filter)(drop.target, moving, drop.asSibling); }))
            return false;
    }
    if (drop.asSibling && Impl().singleRoot && !items.ParentOf(drop.target))
        return false;
    return IsValidItem(drop.target) && !items.IsSelected(drop.target) && !items.IsAncestorSelected(drop.target);
}

void TreeViewMFC::SetDropMark(const Drop& drop)
{
    const Drop old = std::exchange(dropMark_, drop);
    if (old == drop)
        return;
    for (const HTREEITEM target : {old.target, drop.target}) {
        CRect row = GetItemRect(target, false);
        row.InflateRect(0, kDropArrowSize);
        InvalidateRect(row);
    }
}

void TreeViewMFC::PaintDropMark()
{
    const CRect label = GetItemRect(dropMark_.target, true);
    if (label.IsRectEmpty())
        return;
    const CPoint tip(label.left - (dropMark_.asSibling ? kSiblingZoneWidth : 0), label.bottom - 1);
    const COLORREF color = GetTextColor();
    const CPen solid(PS_SOLID, 1, color);
    const CPen dotted(PS_DOT, 1, color);
    CClientDC dc(this);
    const SelectObjectGuard arrowPen(dc, solid);
    dc.Polyline(std::array<POINT, 4>{tip, tip + CSize(-kDropArrowSize, -kDropArrowSize),
                                     tip + CSize(-kDropArrowSize, kDropArrowSize), tip});
    const SelectObjectGuard linePen(dc, dotted);
    dc.SetBkMode(TRANSPARENT);
    dc.MoveTo(tip);
    dc.LineTo(label.right, tip.y);
}

/// The control cannot move an item, so each is copied and then deleted.
void TreeViewMFC::MoveItems(const Drop& drop)
{
    std::vector<HTREEITEM> moving(items.Selection().begin(), items.Selection().end());
    ClearSelection();
    Notify(&TreeView::itemsMoving, drop.target, moving, drop.asSibling);
    // One that lies under another would lose its handle on the way, and a copy could be given the same.
    const std::unordered_set<HTREEITEM> wanted(moving.begin(), moving.end());
    std::unordered_set<HTREEITEM> seen;
    std::erase_if(moving, [&](HTREEITEM item) {
        for (HTREEITEM above = items.ParentOf(item); above; above = items.ParentOf(above)) {
            if (wanted.contains(above))
                return true;
        }
        return !IsValidItem(item) || items.IsInSubtree(item, drop.target) || !seen.insert(item).second;
    });

    std::vector<HTREEITEM> copies;
    if (IsValidItem(drop.target)) {
        const HTREEITEM parent = drop.asSibling ? items.ParentOf(drop.target) : drop.target;
        const HTREEITEM front = drop.asSibling ? drop.target : TVI_FIRST;
        InOneStep([&] {
            for (const HTREEITEM item : moving) {
                if (const HTREEITEM copy = CopySubtree(item, parent, copies.empty() ? front : copies.back())) {
                    copies.push_back(copy);
                    Expand(parent, true);
                    SelectItemEx(copy);
                    RemoveItem(item);
                }
            }
        });
    }
    Notify(&TreeView::itemsMoved, drop.target, copies, drop.asSibling);
}

/// Null, with nothing left behind, when the control refuses an item.
HTREEITEM TreeViewMFC::CopySubtree(HTREEITEM item, HTREEITEM parent, HTREEITEM after)
{
    const HTREEITEM root = CopyItem(item, parent, after);
    if (!root)
        return nullptr;
    std::unordered_map<HTREEITEM, HTREEITEM> copyOf{{item, root}};
    for (const HTREEITEM descendant : Descendants(item)) {
        const HTREEITEM copy = CopyItem(descendant, copyOf.at(items.ParentOf(descendant)), TVI_LAST);
        if (!copy) {
            RemoveItem(root);
            return nullptr;
        }
        copyOf.emplace(descendant, copy);
    }
    return root;
}

HTREEITEM TreeViewMFC::CopyItem(HTREEITEM item, HTREEITEM parent, HTREEITEM after)
{
    // Copying the host's value may throw.
    const HTREEITEM copy = CallHost(HTREEITEM{}, [&] {
        TreeItemData data = *items.Data(item);
        data.lines = 1;
        return AddItem(GetItemText(item), parent, after, std::move(data));
    });
    if (const TreeItemStyle* style = items.StyleOf(item))
        items.SetStyle(copy, *style);
    Impl().SetItemBold(copy, HasItemState(item, TVIS_BOLD));
    return copy;
}

}  // namespace TeskLib
