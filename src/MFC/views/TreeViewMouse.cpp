// What the mouse buttons do in a tree.

#include "MFC/platform/InputState.h"
#include "MFC/views/TreeViewImplMFC.h"

namespace TeskLib {

namespace {

constexpr UINT kLabelEditDelay = 300;

}  // namespace

/// The control does not know how wide a label is in a font of its own.
bool TreeViewMFC::IsOnLabel(const Hit& hit, CPoint point)
{
    if (hit.flags & TVHT_ONITEMLABEL)
        return true;
    if (!items.StyleOf(hit.item))
        return false;
    CRect label = GetItemRect(hit.item, true);
    label.right = label.left + Impl().TextInset(hit.item) + Impl().MeasureItemText(hit.item).cx;
    return label.PtInRect(point);
}

bool TreeViewMFC::IsOnItem(const Hit& hit, CPoint point)
{
    return hit.item && ((hit.flags & TVHT_ONITEM) || IsOnLabel(hit, point));
}

INT_PTR TreeViewMFC::OnToolHitTest(CPoint point, TTTOOLINFOW& tool)
{
    const Hit hit = HitTest(point);
    if (!hit.item || !(hit.flags & TVHT_ONITEMLABEL))
        return -1;
    tool.hwnd = GetSafeHwnd();
    tool.uId = reinterpret_cast<UINT_PTR>(hit.item);
    tool.rect = GetItemRect(hit.item, true);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    return reinterpret_cast<INT_PTR>(hit.item);
}

void TreeViewMFC::OnLButtonDown(UINT keys, CPoint point)
{
    Impl().HideToolTips();
    CancelPendingEdit();
    // Now, since the control would end the edit by taking the focus in the middle of its own work.
    Impl().EndEditLabel(true);
    pressPoint_ = point;

    const Hit hit = HitTest(point);
    if (!IsOnItem(hit, point) || Impl().GetCheckMode() != TreeView::CheckMode::None) {
        if (hit.flags & TVHT_ONITEMBUTTON)
            SelectAlone(hit.item);
        DefaultWatchingCheck(hit.item);
        return;
    }

    buttonDownTicks_ = GetTickCount();
    if (IsOnLabel(hit, point)) {
        SetCapture(GetSafeHwnd());
        captured_ = true;
    }
    if (!multiSelection_) {
        PressSingle(hit.item);
        return;
    }
    lastClicked_ = hit.item;
    if (keys & MK_CONTROL)
        PressWithControl(hit.item);
    else if (keys & MK_SHIFT)
        PressWithShift(hit.item);
    else
        PressPlain(hit.item);
}

void TreeViewMFC::PressSingle(HTREEITEM item)
{
    if (item == GetCaretItem() && Impl().CanEdit(item))
        editCandidate_ = item;
    rangeAnchor_ = nullptr;
    SelectAlone(item);
    FocusTree();
    Report(&TreeView::itemClicked, item);
}

void TreeViewMFC::PressPlain(HTREEITEM item)
{
    Notify(&TreeView::selectionChangeStarted);
    rangeAnchor_ = nullptr;
    const bool wasSelected = items.IsSelected(item);
    if (wasSelected && Impl().CanEdit(item))
        editCandidate_ = item;

    // Several items may be about to be dragged; otherwise the release leaves only this one selected.
    const bool caretMoves = item != GetCaretItem();
    if (!(caretMoves && wasSelected && Impl().IsRowsDragAndDrop()))
        ClearSelection(item);
    suppressSelSignal_ = item != GetCaretItem() && items.IsSelected(item);
    SelectItemEx(item);
    if (!caretMoves && !wasSelected)
        Report(&TreeView::selectionChanged, item);

    Report(&TreeView::itemClicked, item);
    FocusTree();
    Notify(&TreeView::selectionChangeFinished);
}

void TreeViewMFC::PressWithControl(HTREEITEM item)
{
    Notify(&TreeView::selectionChangeStarted);
    const bool allowed = !items.IsAncestorSelected(item);
    if (allowed) {
        DeselectDescendants(item);
        const bool caretMoves = item != GetCaretItem();
        SelectItemEx(item, !items.IsSelected(item));
        FocusTree();
        if (!caretMoves)
            Report(&TreeView::selectionChanged, item);
        rangeAnchor_ = nullptr;
    }
    Notify(&TreeView::selectionChangeFinished);
    // The control does not get the press, since it would highlight the item again.
    if (allowed)
        Report(&TreeView::itemClicked, item);
}

void TreeViewMFC::PressWithShift(HTREEITEM item)
{
    if (!rangeAnchor_)
        rangeAnchor_ = GetCaretItem();
    if (!rangeAnchor_ || items.ParentOf(rangeAnchor_) != items.ParentOf(item))
        return;
    Notify(&TreeView::selectionChangeStarted);
    // So that the item is reported when the caret comes back to it.
    if (item == GetCaretItem())
        SelectItemEx(nullptr);
    SelectRange(rangeAnchor_, item);
    FocusTree();
    Report(&TreeView::itemClicked, item);
    Notify(&TreeView::selectionChangeFinished);
}

/// A press that was left to the control has become a click. The control has not toggled the check box yet.
void TreeViewMFC::OnClick()
{
    const Hit hit = HitTest(pressPoint_);
    const HTREEITEM previous = GetCaretItem();
    if (hit.item && (hit.flags & TVHT_ONITEM)) {
        if (multiSelection_) {
            SetCaretItem(hit.item);
        } else {
            ClearSelection();
            SelectItemEx(hit.item);
        }
        Report(&TreeView::itemClicked, hit.item);
    }
    if (hit.item && multiSelection_ && Impl().GetCheckMode() == TreeView::CheckMode::CheckBoxes &&
        IsKeyDown(VK_SHIFT)) {
        rangeAnchor_ = previous ? previous : rangeAnchor_;
        ContinueCheckRun(hit.item, (hit.flags & TVHT_ONITEMSTATEICON) != 0);
        checkWatch_.checked = GetCheck(checkWatch_.item);
    }
}

void TreeViewMFC::OnLButtonUp(UINT keys, CPoint point)
{
    const Hit hit = HitTest(point);
    const bool onButton = (hit.flags & TVHT_ONITEMBUTTON) != 0;
    if (editCandidate_ && editCandidate_ == hit.item && hit.item == GetCaretItem() && !onButton && !IsModifierDown())
        SetTimer(kEditTimer, kLabelEditDelay);
    else
        CancelPendingEdit();

    const bool dropping = Impl().IsRowsDragAndDrop() && captured_ && dropMark_.target && hit.item;
    // The capture goes first, for the sake of a slot that asks the user something.
    EndPress();
    if (dropping) {
        const Drop drop = DropAt(point);
        if (!drop.target)
            return;
        MoveItems(drop);
        rangeAnchor_ = nullptr;
    } else if (multiSelection_ && Impl().GetCheckMode() == TreeView::CheckMode::None && IsOnItem(hit, point) &&
               !(keys & (MK_CONTROL | MK_SHIFT))) {
        ClearSelection(hit.item);
        if (!items.IsSelected(hit.item))
            SelectItemEx(hit.item);
        rangeAnchor_ = nullptr;
    }
    DefaultWatchingCheck(hit.item);
}

void TreeViewMFC::EndPress()
{
    if (Impl().GetCheckMode() == TreeView::CheckMode::None)
        lastClicked_ = nullptr;
    SetDropMark({});
    autoScrolling_ = false;
    KillTimer(kAutoScrollTimer);
    if (std::exchange(captured_, false) && GetCapture() == GetSafeHwnd())
        ReleaseCapture();
}

void TreeViewMFC::CancelPendingEdit()
{
    if (std::exchange(editCandidate_, nullptr))
        KillTimer(kEditTimer);
}

void TreeViewMFC::OnLButtonDblClk(UINT, CPoint point)
{
    CancelPendingEdit();
    pressPoint_ = point;
    const Hit hit = HitTest(point);
    if (IsOnItem(hit, point) && !(IsModifierDown() && items.IsAncestorSelected(hit.item)))
        Report(&TreeView::itemDoubleClicked, hit.item);
    // Another item may have taken the place of one that a slot has removed.
    if (HitTest(point).item == hit.item)
        DefaultWatchingCheck(hit.item);
}

void TreeViewMFC::OnRButtonDown(UINT, CPoint point)
{
    if (const HWND ownTips = GetToolTips())
        ::ShowWindow(ownTips, SW_HIDE);
    if (const HTREEITEM item = HitTest(point).item; !items.IsSelected(item))
        SelectAlone(item);
    FocusTree();
}

void TreeViewMFC::OnRButtonUp(UINT, CPoint point)
{
    const Hit hit = HitTest(point);
    if (!hit.item)
        return;
    if (hit.flags & TVHT_ONITEM)
        Report(&TreeView::itemRightClicked, hit.item);
    Default();
}

}  // namespace TeskLib
