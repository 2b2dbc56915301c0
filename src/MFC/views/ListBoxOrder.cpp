/*
 * Puts list rows into a new order, either sorted by a column or moved by a drop. Both ways end in
 * ReorderRows, which ranks the ids of the rows and has the control sort by rank. A sort copies one
 * key per row, sorts siblings only among themselves and then lays the groups out parent by parent,
 * so a subtree stays together. Row numbers hold only until rowsVersion_ changes, and tree items
 * are held across slots by weak links, so both are tested again after host code has run.
 */
#include "MFC/views/ListBoxImplMFC.h"

#include "core/HostCalls.h"

#include <TeskLib/platform/Barrier.h>

#include <algorithm>

namespace TeskLib {

namespace {

struct RowSortKey {
    static constexpr int kNotPinned = INT_MAX;

    int pin = kNotPinned;
    std::wstring text;
    any data;
};

/// A stable merge sort that stays within its rows whatever precedes answers. The standard sorts need a consistent
/// order, which a host's function may not be.
template <typename Precedes>
void MergeSortRows(std::span<int> rows, const Precedes& precedes)
{
    if (rows.size() < 2)
        return;
    const size_t middle = rows.size() / 2;
    MergeSortRows(rows.first(middle), precedes);
    MergeSortRows(rows.subspan(middle), precedes);

    // Copying the upper half is enough, since writing never overtakes the unread lower rows. If
    // the rows are 5, 8 and 6, 9, ordered by number, then 5, 6 and 8 are written and 9 already
    // stands in its place. Of equal rows the upper one is taken, which keeps the sort stable.
    const std::vector<int> upper(rows.begin(), rows.begin() + middle);
    for (size_t to = 0, above = 0, below = middle; above < upper.size(); ++to)
        rows[to] = below < rows.size() && precedes(rows[below], upper[above]) ? rows[below++] : upper[above++];
}

void LowerLatinLetters(std::wstring& text)
{
    for (wchar_t& unit : text) {
        if (unit >= L'A' && unit <= L'Z')
            unit += L'a' - L'A';
    }
}

/// For each pinned text of the column, its place among the pinned rows.
std::unordered_map<std::wstring, int> PinsByText(const std::vector<ListBoxImpl::Texts>& pinnedRows, int column)
{
    // Of pinned rows with the same text the first counts, but the place still advances: X, X, Y
    // give X the place 0 and Y the place 2.
    std::unordered_map<std::wstring, int> pins;
    for (int place = 0; const auto& texts : pinnedRows)
        pins.emplace(*std::next(texts.begin(), column), place++);
    return pins;
}

// Pins are compared before the direction matters, so pinned rows lead a descending list too.
// Descending swaps the operands rather than negating the answer, so equal rows answer false both
// ways and keep their order.
bool SortsBefore(const RowSortKey& a, const RowSortKey& b, bool ascending, const ListBox::SortFunction* compare)
{
    if (a.pin != RowSortKey::kNotPinned || b.pin != RowSortKey::kNotPinned)
        return a.pin < b.pin;
    const RowSortKey& low = ascending ? a : b;
    const RowSortKey& high = ascending ? b : a;
    return compare ? CallHost(false, [&] { return (*compare)(low.text, low.data, high.text, high.data); })
                   : low.text < high.text;
}

using RowRanks = std::unordered_map<LPARAM, int>;

int CALLBACK CompareRowRanks(LPARAM first, LPARAM second, LPARAM context)
{
    const auto& ranks = *reinterpret_cast<const RowRanks*>(context);
    return Barrier(0, [&] { return ranks.at(first) - ranks.at(second); });
}

}  // namespace

void ListBoxImpl::EnableSorting(bool enable)
{
    Window().ModifyStyle(kSortStyles, enable ? LVS_SORTASCENDING : 0);
    if (!enable)
        Window().Header().RemoveSortColumn();
}

ListBox::SortMode ListBoxImpl::NextSortMode() const
{
    return sortAscending_ ? ListBox::SortMode::Descending : ListBox::SortMode::Ascending;
}

void ListBoxImpl::PinRow(int row)
{
    if (IsRow(row))
        sortExcludedRows_.push_back(GetRowTexts(row));
}

void ListBoxImpl::Unpin(Texts texts)
{
    texts.resize(columnWidths_.size());
    if (const auto pinned = std::ranges::find(sortExcludedRows_, texts); pinned != sortExcludedRows_.end())
        sortExcludedRows_.erase(pinned);
}

bool ListBoxImpl::SortColumn(int column, ListBox::SortMode mode, bool caseSensitive)
{
    if (IsColumn(column))
        CommitEditItem();
    if (!Handle() || !IsColumn(column))
        return false;
    if (mode == ListBox::SortMode::Ascending || mode == ListBox::SortMode::Descending)
        sortAscending_ = mode == ListBox::SortMode::Ascending;
    Window().ModifyStyle(kSortStyles, sortAscending_ ? LVS_SORTASCENDING : LVS_SORTDESCENDING);
    Window().Header().SetSortColumn(column, sortAscending_);

    const auto compare = columnSortFuncs[column];
    const auto pins = PinsByText(sortExcludedRows_, column);
    std::vector<RowSortKey> keys(Window().GetItemCount());
    // Plain rows count as siblings of the root items.
    std::unordered_map<ListBoxTreeItem*, std::vector<int>> rowsByParent;
    for (int row = 0; RowSortKey & key : keys) {
        key.text = Window().GetItemText(row, column);
        // Looked up before the text is folded to lower case, as the pinned texts were stored
        // unchanged.
        if (const auto pin = pins.find(key.text); pin != pins.end())
            key.pin = pin->second;
        if (const ListBoxItemData* record = compare ? FindRecord(IdOf(row), column) : nullptr)
            key.data = record->data;
        if (!compare && !caseSensitive)
            LowerLatinLetters(key.text);
        const ListBoxTreeItem* item = GetTreeItem(row);
        rowsByParent[item ? item->Parent() : nullptr].push_back(row++);
    }

    // The host's function runs on copies and outside the control, so whatever it does harms nothing.
    const unsigned version = rowsVersion_;
    const bool ascending = sortAscending_;
    for (auto& [parent, rows] : rowsByParent)
        MergeSortRows(rows, [&](int a, int b) { return SortsBefore(keys[a], keys[b], ascending, compare.get()); });
    // If the version has moved on, rows came, went or changed places during the host's function,
    // and the collected row numbers no longer name the same rows.
    return version == rowsVersion_ && Handle() && ReorderSiblings(rowsByParent);
}

// Lays the sorted groups out as one list, each parent followed at once by its subtree. With the
// roots sorted as 3, 0 and the children of 0 as 2, 1, the order becomes 3, 0, 2, 1. Groups go onto
// the stack backwards so that their first row comes off first.
bool ListBoxImpl::ReorderSiblings(const std::unordered_map<ListBoxTreeItem*, std::vector<int>>& rowsByParent)
{
    std::vector<int> waiting;
    const auto awaitChildren = [&](ListBoxTreeItem* parent) {
        if (const auto rows = rowsByParent.find(parent); rows != rowsByParent.end())
            waiting.insert(waiting.end(), rows->second.rbegin(), rows->second.rend());
    };
    std::vector<int> order;
    std::unordered_map<ListBoxTreeItem*, std::vector<ListBoxTreeItem*>> itemsByParent;
    for (awaitChildren(nullptr); !waiting.empty();) {
        order.push_back(waiting.back());
        waiting.pop_back();
        if (ListBoxTreeItem* item = GetTreeItem(order.back())) {
            itemsByParent[&tree_.ParentOrTop(*item)].push_back(item);
            awaitChildren(item);
        }
    }

    if (!ReorderRows(order))
        return false;
    for (const auto& [parent, children] : itemsByParent)
        tree_.Reorder(*parent, children);
    return true;
}

// The order must name each row once, the new first row in front. For 2, 0, 1 the id of row 2 gets
// the rank 0, that of row 0 the rank 1 and that of row 1 the rank 2.
bool ListBoxImpl::ReorderRows(const std::vector<int>& order)
{
    RowRanks ranks;
    for (int rank = 0; const int row : order) {
        Record(row, 0);
        ranks.emplace(IdOf(row), rank++);
    }
    OnRowsChanged();
    return Window().SortItems(CompareRowRanks, &ranks);
}

// The rows must ascend, as the binary search relies on it, and the anchor is a row number from
// before the move. Of five rows, moving 1 and 3 after 4 gives 0, 2, 4, 1, 3. An anchor of -1 moves
// them to the front, and an anchor that is itself moved stands for the gap it leaves.
void ListBoxImpl::MoveRowsAfter(const std::vector<int>& rows, int anchor)
{
    std::vector<int> order;
    for (int row = 0; IsRow(row); ++row) {
        if (!std::ranges::binary_search(rows, row))
            order.push_back(row);
    }
    order.insert(std::ranges::upper_bound(order, anchor), rows.begin(), rows.end());
    ReorderRows(order);
}

void ListBoxImpl::EnableDragAndDrop(bool enable)
{
    if (!enable)
        ole_.reset();
    else if (!ole_)
        ole_.emplace();
}

bool ListBoxImpl::CanDropOn(int row)
{
    const std::vector<int> selected = Window().GetSelectedRows();
    const auto treeRows = std::ranges::count_if(selected, [this](int each) { return GetTreeItem(each); });
    ListBoxTreeItem* const target = GetTreeItem(row);
    // Tree rows cannot go where their items cannot follow.
    if (!IsRow(row) || selected.empty() || (treeRows > 0 && (!target || treeRows < std::ssize(selected))))
        return false;
    // A selected item on the way up to the root would have to be dropped on itself or into its own
    // subtree.
    for (ListBoxTreeItem* item = target; item; item = item->Parent()) {
        if (Window().IsSelected(ShownRow(*item)))
            return false;
    }
    return true;
}

void ListBoxImpl::DropRows(int target, bool asChild)
{
    CommitEditItem();
    if (!CanDropOn(target))
        return;
    const std::vector<int> selected = Window().GetSelectedRows();
    if (GetTreeItem(selected.front())) {
        DropTreeItems(*GetTreeItem(target), asChild);
        return;
    }
    if (selected == std::vector{target})
        return;

    const CWaitCursor wait;
    // Rows from above land after the target, rows from below before it.
    MoveRowsAfter(selected, selected.front() < target ? target : target - 1);
    // A single row now stands at the target's old number: row 1 dropped on row 4 ends up as row 4,
    // and row 4 dropped on row 1 as row 1.
    FocusRow(target);
}

void ListBoxImpl::DropTreeItems(ListBoxTreeItem& target, bool asChild)
{
    const WeakLink targetLink(&target);
    std::list<ListBoxTreeItem*> dragged;
    for (const int row : Window().GetSelectedRows())
        dragged.push_back(GetTreeItem(row));
    const std::vector<WeakLink<ListBoxTreeItem>> links(dragged.begin(), dragged.end());
    if (!Emit(&ListBox::onTreeRowsMoving, &target, dragged, true) || !targetLink)
        return;
    if (asChild)
        Expand(target);
    if (!targetLink || ShownRow(target) < 0 || (asChild && target.IsCollapsed()))
        return;

    // A slot may have deleted or hidden some of them.
    dragged.clear();
    for (ListBoxTreeItem* item : links) {
        if (item && ShownRow(*item) >= 0)
            dragged.push_back(item);
    }
    if (!dragged.empty())
        MoveTreeItems(dragged, target, asChild);
    if (targetLink)
        Emit(&ListBox::onTreeRowsMoved, &target, dragged, true);
}

void ListBoxImpl::MoveTreeItems(const std::list<ListBoxTreeItem*>& items, ListBoxTreeItem& target, bool asChild)
{
    std::vector<int> rows;
    for (ListBoxTreeItem* item : items)
        rows.push_back(ShownRow(*item));
    std::ranges::sort(rows);
    rows = WithDescendants(rows);
    // The anchor must agree with the index used for linking below: right after the target's own
    // row for index 0 among its children, or after its last row for the place behind it among its
    // siblings.
    const int anchor = asChild ? ShownRow(target) : LastRowOf(target);

    // An item whose ancestor moves just follows it.
    std::vector<ListBoxTreeItem*> heads;
    // If the rows are 2, 3, 4, 7 and the item of row 2 has an extent of 3, the heads are the items
    // of rows 2 and 7.
    for (size_t next = 0; next < rows.size(); next += heads.back()->Extent())
        heads.push_back(GetTreeItem(rows[next]));

    const CWaitCursor wait;
    const BulkUpdate update(*this, true);
    std::vector<std::unique_ptr<ListBoxTreeItem>> loose;
    loose.reserve(heads.size());
    for (ListBoxTreeItem* head : heads)
        loose.push_back(tree_.Unlink(*head));
    // The target's index is taken after the heads are unlinked, because they may have stood before
    // it. With siblings A, B, C and A dropped on C, C has moved to index 1 and A is linked at 2.
    ListBoxTreeItem& parent = asChild ? target : tree_.ParentOrTop(target);
    for (int index = asChild ? 0 : tree_.IndexOf(target) + 1; auto& item : loose)
        tree_.Link(std::move(item), parent, index++);

    // The rows still have their old numbers here, which MoveRowsAfter makes stale.
    for (const int row : rows)
        IndentRow(row);
    MoveRowsAfter(rows, anchor);
    FocusRow(ShownRow(*heads.front()));
}

void ListBoxImpl::FocusRow(int row)
{
    Window().EnsureVisible(row, false);
    Window().SetItemState(row, LVIS_FOCUSED, LVIS_FOCUSED);
}

}  // namespace TeskLib
