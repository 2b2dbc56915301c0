// The control knows one selected item, its caret. The others are items whose highlight has been set by hand.

#include "MFC/core/Keys.h"
#include "MFC/platform/InputState.h"
#include "MFC/views/TreeViewImplMFC.h"
#include "MFC/views/ViewSupport.h"

namespace TeskLib {

void TreeViewMFC::MarkSelected(HTREEITEM item, bool selected)
{
    items.SetSelected(item, selected);
    if (HasItemState(item, TVIS_SELECTED) == selected)
        return;
    SetItemState(item, TVIS_SELECTED, selected);
    // An item in a font of its own reaches beyond the label, which is all that the control repaints.
    if (IsRedrawOn())
        InvalidateRow(item);
}

void TreeViewMFC::LeaveSelection(HTREEITEM item)
{
    if (!items.IsSelected(item))
        return;
    MarkSelected(item, false);
    Report(&TreeView::selectionChanged, item);
}

void TreeViewMFC::FollowCaret()
{
    const HTREEITEM caret = GetCaretItem();
    const HTREEITEM old = std::exchange(caret_, caret);
    if (old == caret)
        return;
    // The control has moved the highlight along with the caret. It is right, unless the move was our own.
    const bool ownMove = std::exchange(movingCaret_, false);
    MarkSelected(old, ownMove && items.IsSelected(old));
    MarkSelected(caret, !ownMove || items.IsSelected(caret));
    if (IsRedrawOn()) {
        InvalidateRow(old);
        InvalidateRow(caret);
    }
}

void TreeViewMFC::SelectItemEx(HTREEITEM item, bool select)
{
    if (item && !IsValidItem(item))
        return;
    if (!multiSelection_) {
        for (const HTREEITEM other : Selection())
            MarkSelected(other, other == item);
    }
    MarkSelected(item, select);
    if (item == GetCaretItem())
        return;
    const ScopedValue moving(movingCaret_, true);
    SetCaretItem(item);
}

void TreeViewMFC::SetMultiSelection(bool multiple)
{
    multiSelection_ = multiple;
    if (!multiple) {
        for (const HTREEITEM item : Selection())
            MarkSelected(item, item == GetCaretItem());
    }
    Invalidate();
}

void TreeViewMFC::ClearSelection(HTREEITEM keep)
{
    for (const HTREEITEM item : Selection()) {
        if (item != keep)
            LeaveSelection(item);
    }
}

void TreeViewMFC::SelectAlone(HTREEITEM item)
{
    ClearSelection(item);
    SelectItemEx(item);
}

void TreeViewMFC::Deselect(HTREEITEM item)
{
    if (!items.IsSelected(item))
        return;
    LeaveSelection(item);
    if (items.Selection().empty())
        SelectItemEx(nullptr);
}

void TreeViewMFC::DeselectDescendants(HTREEITEM item)
{
    if (items.Selection().empty())
        return;
    for (const HTREEITEM descendant : Descendants(item))
        LeaveSelection(descendant);
}

bool TreeViewMFC::IsAbove(HTREEITEM item, HTREEITEM other)
{
    return GetItemRect(item, true).top < GetItemRect(other, true).top;
}

void TreeViewMFC::SelectRange(HTREEITEM anchor, HTREEITEM item)
{
    if (!IsValidItem(anchor) || !IsValidItem(item) || items.ParentOf(anchor) != items.ParentOf(item))
        return;
    const UINT towardsItem = IsAbove(item, anchor) ? TVGN_PREVIOUS : TVGN_NEXT;
    InOneStep([&] {
        ClearSelection(anchor);
        if (anchor == item)
            SelectItemEx(item, items.IsSelected(item));
        for (HTREEITEM next = anchor; next != item && (next = GetNextItem(next, towardsItem));)
            SelectItemEx(next);
    });
}

void TreeViewMFC::FocusTree()
{
    FocusInDialog(Impl().Owner());
}

void TreeViewMFC::ExtendSelectionByKey(bool upwards)
{
    Notify(&TreeView::selectionChangeStarted);
    const HTREEITEM caret = GetCaretItem();
    if (!rangeAnchor_) {
        rangeAnchor_ = caret;
        SelectItemEx(caret);
    }
    if (const HTREEITEM next = GetNextItem(caret, upwards ? TVGN_PREVIOUS : TVGN_NEXT)) {
        if (items.IsSelected(next))
            Deselect(caret);
        SelectItemEx(next);
        DeselectDescendants(next);
    }
    Notify(&TreeView::selectionChangeFinished);
}

bool TreeViewMFC::KeyMovesCaret(UINT key)
{
    const HTREEITEM caret = GetCaretItem();
    switch (key) {
    case VK_UP:
    case VK_PRIOR:
        return GetNextItem(caret, TVGN_PREVIOUSVISIBLE) != nullptr;
    case VK_DOWN:
    case VK_NEXT:
        return GetNextItem(caret, TVGN_NEXTVISIBLE) != nullptr;
    case VK_RIGHT:
        return HasItemState(caret, TVIS_EXPANDED) && items.HasChildren(caret);
    case VK_LEFT:
        return !HasItemState(caret, TVIS_EXPANDED) && items.ParentOf(caret);
    default:
        return false;
    }
}

void TreeViewMFC::OnKeyDown(UINT key)
{
    Impl().HideToolTips();
    if (multiSelection_ && Impl().GetCheckMode() == TreeView::CheckMode::None && key >= VK_SPACE) {
        if ((key == VK_UP || key == VK_DOWN) && IsKeyDown(VK_SHIFT)) {
            ExtendSelectionByKey(key == VK_UP);
            return;
        }
        rangeAnchor_ = nullptr;
        if (!IsKeyDown(VK_CONTROL) && KeyMovesCaret(key))
            ClearSelection();
    }
    DefaultWatchingCheck(GetCaretItem());
}

void TreeViewMFC::OnKeyUp(UINT key)
{
    if (key == VK_SHIFT && multiSelection_ && Impl().GetCheckMode() == TreeView::CheckMode::CheckBoxes) {
        lastClicked_ = rangeAnchor_ = nullptr;
        checkedInRange_.clear();
    }
    Notify(&TreeView::keyReleased, VirtualKeyToEventKey(key));
    Default();
}

}  // namespace TeskLib
