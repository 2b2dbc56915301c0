#include "MFC/platform/InputState.h"
#include "MFC/views/ListBoxImplMFC.h"
#include "MFC/views/ViewSupport.h"

#include <TeskLib/platform/Barrier.h>

#include <algorithm>

namespace TeskLib {

namespace {

constexpr UINT kOnIconOrLabel = LVHT_ONITEMICON | LVHT_ONITEMLABEL;

/// A character that a search by typing would take, as opposed to the control characters of Tab, Enter or Ctrl+A.
bool IsPrintable(WPARAM character)
{
    return character >= L' ' && !(character >= 0x7F && character <= 0x9F);
}

}  // namespace

void ListBoxMFC::Select(int row, bool select)
{
    constexpr UINT kBoth = LVIS_SELECTED | LVIS_FOCUSED;
    if (row >= 0)
        SetItemState(row, select ? kBoth : 0, kBoth);
}

void ListBoxMFC::OnLButtonDown(UINT keys, CPoint point)
{
    const KeepAlive alive(Impl());
    cellTips_.Hide();
    const bool hadFocus = HasFocus();
    pressedRow_.reset();
    if (const int row = HitTest(point).iItem; row >= 0)
        pressedRow_ = PressedRow{GetItemData(row), GetSubItemRect(row, 0, LVIR_BOUNDS).top};
    if (Impl().IsEditing()) {
        // Ended first, so that the press reaches the row that the user clicked wherever the edit's slots move it.
        Impl().CommitEditItem();
        const std::optional<CPoint> followed = alive ? FollowPressedRow(point) : std::nullopt;
        if (!followed) {
            if (alive)
                FocusInDialog(Impl().Owner());
            return;
        }
        point = *followed;
    }
    if (PressExpandButtonBesideCheckBox(point))
        return;
    buttonDown_ = true;
    anchorRow_ = dragLastRow_ = -1;
    const bool multiple = IsMultipleSelection();
    const LVHITTESTINFO hit = HitTest(point);
    const bool wasSelected = IsSelected(hit.iItem);

    if ((hit.flags & kOnIconOrLabel) && (hadFocus || !wasSelected || GetSelectedCount() == 1))
        anchorRow_ = hit.iItem;
    if (multiple && hadFocus && !(keys & (MK_SHIFT | MK_CONTROL)) && !Impl().IsDragAndDropEnabled())
        Impl().ClearSelectionExcept(hit.iItem);
    if (alive)
        FocusInDialog(Impl().Owner());

    if (multiple)
        Impl().Emit(&ListBox::onSelectionBatchBegin);
    if (alive)
        Barrier([&] { HandlePress(hit, keys, point, hadFocus, wasSelected); });
    if (multiple)
        Impl().Emit(&ListBox::onSelectionBatchEnd);

    // The control, a drag or a slot may have run a loop that took the release of the button.
    if (!alive || !IsKeyDown(VK_LBUTTON))
        EndPress();
    // The control lets go of the mouse once it has detected a drag, which may yet end outside the list.
    if (buttonDown_ && !::GetCapture())
        ::SetCapture(GetSafeHwnd());
}

bool ListBoxMFC::PressExpandButtonBesideCheckBox(CPoint point)
{
    // Some list controls take the whole indent for the check box, and would toggle that too.
    if (!Impl().HasCheckBoxes() || !(HitTest(point).flags & LVHT_ONITEMSTATEICON) ||
        Impl().HitTest(point).flags != ListBox::kHitExpandButton)
        return false;
    FocusInDialog(Impl().Owner());
    OnClick(point);
    return true;
}

std::optional<CPoint> ListBoxMFC::FollowPressedRow(CPoint point) const
{
    if (!pressedRow_)
        return point;
    const int row = FindItemByData(pressedRow_->id);
    if (row < 0)
        return std::nullopt;
    const CPoint followed(point.x, point.y + GetSubItemRect(row, 0, LVIR_BOUNDS).top - pressedRow_->top);
    if (HitTest(followed).iItem != row)
        return std::nullopt;
    return followed;
}

void ListBoxMFC::HandlePress(const LVHITTESTINFO& hit, UINT keys, CPoint point, bool hadFocus, bool wasSelected)
{
    const int row = hit.iItem;
    const bool onCheckBox = (hit.flags & LVHT_ONITEMSTATEICON) != 0;
    ::SetCapture(GetSafeHwnd());
    if (row >= 0 && (hadFocus || !wasSelected))
        ClickCheckRules(hit);

    const bool onlyTakesFocus = row < 0 ? !hadFocus : wasSelected && !(onCheckBox && hadFocus) && !(keys & MK_CONTROL);
    if (!selectItemOnSetFocus || !onlyTakesFocus)
        DefWindowProcW(WM_LBUTTONDOWN, keys, MAKELPARAM(point.x, point.y));

    if (row >= 0 && hadFocus) {
        ClickCheckRules(hit);
    } else if (selectItemOnSetFocus && !hadFocus && GetSelectedCount() == 0) {
        if (onCheckBox)
            SetSelectionMark(row);
        SelectMarkedRow();
    }
}

void ListBoxMFC::EndPress()
{
    buttonDown_ = false;
    anchorRow_ = dragLastRow_ = -1;
    if (GetSafeHwnd() && ::GetCapture() == GetSafeHwnd())
        ::ReleaseCapture();
}

void ListBoxMFC::OnLButtonUp(UINT, CPoint)
{
    EndPress();
    Default();
}

void ListBoxMFC::OnLButtonDblClk(UINT keys, CPoint point)
{
    // The second press of a double click goes to the row of the first, which the slots that ran since may have moved.
    if (const std::optional<CPoint> followed = FollowPressedRow(point))
        DefWindowProcW(WM_LBUTTONDBLCLK, keys, MAKELPARAM(followed->x, followed->y));
}

void ListBoxMFC::OnRButtonDown(UINT, CPoint)
{
    cellTips_.Hide();
    Default();
}

void ListBoxMFC::OnMouseMove(UINT keys, CPoint point)
{
    if (keys == MK_LBUTTON && anchorRow_ >= 0 && IsMultipleSelection() && !Impl().IsDragAndDropEnabled()) {
        if (const int row = HitTest(point).iItem; row >= 0)
            DragSelectTo(row);
    }
    cellTips_.OnMouseMove(point);
    Default();
}

void ListBoxMFC::DragSelectTo(int row)
{
    for (const int neighbour : {row + 1, row - 1}) {
        if (Impl().IsRow(neighbour))
            EnsureVisible(neighbour, true);
    }
    const int anchor = anchorRow_;
    const int last = std::exchange(dragLastRow_, row);
    if (last == row)
        return;
    if (row == anchor) {
        ReturnToAnchor(anchor, last);
        return;
    }

    const auto inRange = [&](int each) { return each >= std::min(anchor, row) && each <= std::max(anchor, row); };
    if (last < 0) {
        for (const int selected : GetSelectedRows())
            Impl().SelectWithCheck(selected, inRange(selected));
    }
    // Only the rows that the mouse has passed since the last time can change.
    const int from = last < 0 ? anchor : last;
    const int step = row < from ? -1 : 1;
    for (int each = from; each != row + step; each += step)
        Impl().SelectWithCheck(each, inRange(each));
    if (Impl().IsRow(row))
        SetItemState(row, LVIS_FOCUSED, LVIS_FOCUSED);
}

void ListBoxMFC::ReturnToAnchor(int anchor, int from)
{
    Impl().ClearSelectionExcept(anchor);
    Impl().SelectWithCheck(anchor, true);
    if (from >= 0 && Impl().GetCheckMode() == ListBox::CheckMode::FollowsSelection) {
        for (int row = from; row != anchor; row += from < anchor ? 1 : -1)
            SetCheck(row, false);
    }
    Select(anchor, true);
}

void ListBoxMFC::OnMouseLeave()
{
    cellTips_.OnMouseLeave();
    Default();
}

bool ListBoxMFC::OnMouseWheel(UINT, int, CPoint)
{
    cellTips_.Hide();
    Impl().CommitEditItem();
    return Default() != 0;
}

void ListBoxMFC::OnHScroll(UINT, int, HWND)
{
    Impl().CommitEditItem();
    Default();
}

void ListBoxMFC::OnVScroll(UINT, int, HWND)
{
    Impl().CommitEditItem();
    Default();
}

void ListBoxMFC::ClickCheckRules(const LVHITTESTINFO& hit)
{
    const int row = hit.iItem;
    const bool onCheckBox = (hit.flags & LVHT_ONITEMSTATEICON) != 0;
    const ListBox::CheckMode mode = Impl().GetCheckMode();
    if (mode == ListBox::CheckMode::CheckSelects) {
        if (onCheckBox && !(hit.flags & LVHT_ONITEMLABEL) && !IsSelected(row))
            Impl().SetSel(row, true, true);
    } else if (mode == ListBox::CheckMode::FollowsSelection && !(hit.flags & kOnIconOrLabel)) {
        if (onCheckBox && IsMultipleSelection())
            Impl().ClearSelectionExcept(row);
        SetSelectionMark(row);
        Select(row, true);
    }
}

void ListBoxMFC::OnClick(CPoint point)
{
    EndPress();
    Impl().CommitEditItem();
    const LVHITTESTINFO hit = Impl().HitTest(point);
    if (hit.iItem < 0)
        return;
    const WeakLink item(Impl().GetTreeItem(hit.iItem));
    const bool alive =
        Impl().Emit(&ListBox::onRowClick, hit.iItem) && Impl().Emit(&ListBox::onCellClick, hit.iItem, hit.iSubItem);
    if (alive && item && hit.flags == ListBox::kHitExpandButton)
        Impl().SetExpanded(item, item->IsCollapsed());
}

bool ListBoxMFC::OnDoubleClick(CPoint point)
{
    const LVHITTESTINFO hit = Impl().HitTest(point);
    if (hit.iItem < 0)
        return false;
    const WeakLink item(Impl().GetTreeItem(hit.iItem));
    ClickCheckRules(hit);
    const unsigned rows = Impl().RowsVersion();
    if (!Impl().Emit(&ListBox::onRowDoubleClick, hit.iItem) ||
        !Impl().Emit(&ListBox::onCellDoubleClick, hit.iItem, hit.iSubItem))
        return true;

    const bool onButton = hit.flags == ListBox::kHitRowButton || hit.flags == ListBox::kHitExpandButton;
    if (!onButton && Impl().editable != ListBox::Editable::No) {
        // After a slot has deleted, added or moved rows, another row may stand where the user double-clicked.
        if (Impl().RowsVersion() == rows)
            Impl().BeginEditItem(hit.iItem, hit.iSubItem);
    } else if (item)
        Impl().SetExpanded(item, item->IsCollapsed());
    return true;
}

void ListBoxMFC::OnBeginDrag()
{
    if (!Impl().IsDragAndDropEnabled() || GetSelectedCount() == 0 || rowDrag_)
        return;
    EndPress();
    ListBoxRowDrag drag(Impl());
    rowDrag_ = &drag;
    drag.Run();
}

void ListBoxMFC::OnItemChanged(const NMLISTVIEW& change)
{
    if (!(change.uChanged & LVIF_STATE))
        return;
    KeepChecksWithSelection(change);
    if (Impl().IsChangingRows())
        return;
    // The box that the list draws may reach beyond the part that the control repaints for its own.
    if (redrawOn_ && ((change.uOldState ^ change.uNewState) & LVIS_STATEIMAGEMASK))
        InvalidateRect(GetSubItemRect(change.iItem, 0, LVIR_BOUNDS));
    const bool wasInside = std::exchange(inItemChanged_, true);
    Barrier([&] { ReportStateChange(change); });
    inItemChanged_ = wasInside;
    if (pendingSelectRow_ >= 0)
        Post(WM_LISTBOX_RESELECT);
}

void ListBoxMFC::ReportStateChange(const NMLISTVIEW& change)
{
    const int row = change.iItem;
    const UINT changed = change.uOldState ^ change.uNewState;
    if (!((change.uOldState | change.uNewState) & LVIS_SELECTED)) {
        if ((changed & LVIS_STATEIMAGEMASK) && (change.uNewState & LVIS_STATEIMAGEMASK))
            Impl().Emit(&ListBox::onRowCheckToggle, row);
        return;
    }
    if (!(changed & LVIS_SELECTED))
        return;
    if (Impl().Emit(&ListBox::onSelectionChange))
        Impl().Emit(&ListBox::onRowSelectionChange, row);
}

void ListBoxMFC::KeepChecksWithSelection(const NMLISTVIEW& change)
{
    // Whatever selects or deselects a row, and whatever but the host toggles its check box, as the control does
    // for a click on the box or for the space bar.
    const UINT changed = change.uOldState ^ change.uNewState;
    const bool follows = (changed & LVIS_SELECTED) || ((changed & LVIS_STATEIMAGEMASK) && !hostSetsCheck_);
    if (Impl().GetCheckMode() != ListBox::CheckMode::FollowsSelection || !follows)
        return;
    // -1 stands for every row.
    const int first = change.iItem < 0 ? 0 : change.iItem;
    const int last = change.iItem < 0 ? GetItemCount() - 1 : change.iItem;
    for (int row = first; row <= last; ++row) {
        if (GetCheck(row) != IsSelected(row))
            SetCheck(row, IsSelected(row));
    }
}

void ListBoxMFC::SetHostCheck(int row, bool checked)
{
    const bool wasSetting = std::exchange(hostSetsCheck_, true);
    SetCheck(row, checked);
    hostSetsCheck_ = wasSetting;
}

void ListBoxMFC::Reselect()
{
    if (const int row = std::exchange(pendingSelectRow_, -1); Impl().IsRow(row)) {
        Select(row, true);
        EnsureVisible(row, false);
    }
}

void ListBoxMFC::OnFocusGained()
{
    if (GetSelectionMark() < 0 && GetItemCount() > 0) {
        const std::vector<int> selected = GetSelectedRows();
        SetItemState(selected.empty() ? 0 : selected.front(), LVIS_FOCUSED, LVIS_FOCUSED);
    }
    if (selectItemOnSetFocus && !buttonDown_ && GetSelectedCount() == 0)
        SelectMarkedRow();
}

void ListBoxMFC::SelectMarkedRow()
{
    Impl().SetSel(std::max(GetSelectionMark(), 0), true, true);
}

bool ListBoxMFC::PreTranslateMessage(MSG& message)
{
    // Without the search, a typed character is kept from the control, and from the dialog, which would take it for a
    // mnemonic. The keys of the editors, which pass here too, are theirs.
    if (message.message == WM_CHAR)
        return !automaticSearch && message.hwnd == GetSafeHwnd() && IsPrintable(message.wParam);
    if (message.message != WM_KEYDOWN)
        return false;
    cellTips_.Hide();
    // Enter and Escape end an edit; otherwise they belong to the dialog, for its default button and to cancel it.
    if ((message.wParam == VK_ESCAPE || message.wParam == VK_RETURN) && Impl().IsEditing() &&
        !Impl().EditorTakesKey(message.wParam)) {
        Impl().EndEditItem(message.wParam == VK_RETURN ? ListBoxImpl::EditEnd::Accept : ListBoxImpl::EditEnd::Cancel);
        return true;
    }
    return false;
}

void ListBoxMFC::OnKeyDown(UINT key)
{
    if (key == 'A' && IsKeyDown(VK_CONTROL) && IsMultipleSelection()) {
        // The key repeats while it is held.
        if (!std::exchange(selectingAll_, true) && !Impl().Emit(&ListBox::onSelectionBatchBegin))
            return;
        SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
    }
    Default();
}

void ListBoxMFC::OnKeyUp(UINT key)
{
    if (key == 'A')
        EndSelectAll();
    Default();
}

void ListBoxMFC::OnKillFocus(HWND)
{
    Default();
    EndSelectAll();
}

void ListBoxMFC::EndSelectAll()
{
    if (std::exchange(selectingAll_, false))
        Impl().Emit(&ListBox::onSelectionBatchEnd);
}

}  // namespace TeskLib
