// How a check that the user toggles spreads through a tree.

#include "MFC/views/TreeViewMFC.h"

#include <algorithm>

namespace TeskLib {

// Takes the item's check before the control's own handling and compares it afterwards. Signals
// raised while postponing_ is set go out at the end, once the check has been compared.
void TreeViewMFC::DefaultWatchingCheck(HTREEITEM item)
{
    // Not every control announces a toggle, so the state is compared instead.
    checkWatch_ = {item, GetCheck(item)};
    // Entries of an outer call may already be waiting, so this position marks where this call's
    // own begin.
    const std::size_t earlier = postponed_.size();
    {
        const ScopedValue postponing(postponing_, true);
        Default();
    }
    // The watch is cleared as it is read. Default() may have removed the item, hence the validity
    // test before its check is compared.
    const auto [watched, wasChecked] = std::exchange(checkWatch_, {});
    if (IsValidItem(watched) && GetCheck(watched) != wasChecked) {
        // The click precedes the toggle, so the toggle waits for its turn behind the click's signals.
        SetCheck(watched, wasChecked);
        postponed_.push_back({&TreeView::itemCheckChanged, watched});
    }
    EmitPostponed(earlier);
}

// Only the toggled item is reported; its descendants and parent change without a signal from here.
void TreeViewMFC::ToggleCheck(HTREEITEM item)
{
    if (!IsValidItem(item) || !(GetStyle() & TVS_CHECKBOXES))
        return;
    const bool checked = !GetCheck(item);
    SetCheck(item, checked);
    CheckDescendants(item, checked);
    UpdateParentCheck(item, checked);
    Report(&TreeView::itemCheckChanged, item);
}

// Walks down with its own stack. A child that already has the wanted state is not pushed, so its
// branch stays as it is.
void TreeViewMFC::CheckDescendants(HTREEITEM item, bool checked)
{
    for (std::vector<HTREEITEM> changed{item}; !changed.empty();) {
        const HTREEITEM parent = changed.back();
        changed.pop_back();
        for (const HTREEITEM child : Children(parent)) {
            if (GetCheck(child) != checked) {
                SetCheck(child, checked);
                changed.push_back(child);
            }
        }
    }
}

// Goes up one level only. Unchecking one child unchecks the parent at once, while checking needs
// all of them: with three children, the parent follows when the third is checked.
void TreeViewMFC::UpdateParentCheck(HTREEITEM item, bool checked)
{
    const HTREEITEM parent = items.ParentOf(item);
    if (!checked || std::ranges::all_of(Children(parent), [this](HTREEITEM child) { return GetCheck(child); }))
        SetCheck(parent, checked);
}

/// A Shift+click carries the anchor's check along its siblings, up to item.
void TreeViewMFC::ContinueCheckRun(HTREEITEM item, bool onBox)
{
    if (!GetCheck(rangeAnchor_) || items.ParentOf(rangeAnchor_) != items.ParentOf(item))
        return;
    const HTREEITEM last = std::exchange(lastClicked_, item);
    const auto liesBetween = [this](HTREEITEM middle, HTREEITEM one, HTREEITEM other) {
        return (IsAbove(one, middle) && IsAbove(middle, other)) || (IsAbove(other, middle) && IsAbove(middle, one));
    };
    // Read before CheckBetween changes the item's check.
    const bool wasChecked = GetCheck(item);

    if (checkedInRange_.empty()) {
        CheckBetween(rangeAnchor_, item, !wasChecked, onBox);
    } else if (liesBetween(last, rangeAnchor_, item)) {
        // The run grows: with the anchor at 3, the last click at 5 and this one at 8, siblings 6
        // and 7 become checked and 8 is settled at the end of CheckBetween.
        CheckBetween(last, item, true, onBox);
    } else if (liesBetween(item, rangeAnchor_, last) || (item == rangeAnchor_ && IsAbove(item, last))) {
        CheckBetween(item, last, false, onBox);
        if (!onBox)
            SetCheck(item, true);
    } else {
        // The click fell on the anchor's other side, so the old run is undone before the new one
        // is made.
        CheckBetween(rangeAnchor_, last, wasChecked, onBox);
        CheckBetween(rangeAnchor_, item, !wasChecked, onBox);
    }
}

// The walk includes from and stops short of to. Both must share a parent, or following siblings
// would never reach to.
void TreeViewMFC::CheckBetween(HTREEITEM from, HTREEITEM to, bool checked, bool onBox)
{
    if (from == to || !IsValidItem(from) || !IsValidItem(to) || items.ParentOf(from) != items.ParentOf(to))
        return;
    const UINT onwards = IsAbove(from, to) ? TVGN_NEXT : TVGN_PREVIOUS;
    bool changed = false;
    for (HTREEITEM item = from; item && item != to; item = GetNextItem(item, onwards)) {
        if (GetCheck(item) == checked)
            continue;
        SetCheck(item, checked);
        CheckDescendants(item, checked);
        // Items that already had the state were skipped above, so the set holds only checks that a
        // run has made.
        if (checked)
            checkedInRange_.insert(item);
        else
            checkedInRange_.erase(item);
        changed = true;
    }
    if (changed)
        UpdateParentCheck(from, checked);
    // After a click on the box, the control is about to toggle it.
    SetCheck(to, !onBox);
}

}  // namespace TeskLib
