/*
 * Inserts, deletes and reads rows and keeps the data that belongs to them. The item data of a row
 * in the control is an id, under which the store holds one record per column, and a tree row's
 * records also point to its tree item. Changes run inside a BulkUpdate, which puts off fitting the
 * layout until the outermost one ends. Whatever alters the row numbers calls OnRowsChanged, so
 * that code which runs slots can tell from rowsVersion_ whether its row numbers still hold.
 */
#include "MFC/views/ListBoxImplMFC.h"

#include "core/Opaque.h"

#include <TeskLib/platform/Barrier.h>

#include <algorithm>
#include <numeric>
#include <unordered_set>

namespace TeskLib {

// WM_SETREDRAW may show a hidden window, and must not undo the host's own.
ListBoxImpl::RedrawPause::RedrawPause(ListBoxMFC& window, bool wanted)
    : window_(window), paused_(wanted && window.IsRedrawOn() && (window.GetStyle() & WS_VISIBLE))
{
    if (paused_)
        window_.SetRedraw(false);
}

void ListBoxImpl::RedrawPause::End()
{
    // The flag is cleared as it is read, so a second call does nothing.
    if (std::exchange(paused_, false)) {
        window_.SetRedraw(true);
        window_.Invalidate();
    }
}

ListBoxImpl::BulkUpdate::BulkUpdate(ListBoxImpl& list, bool manyRows) : list_(list), pause_(list.Window(), manyRows)
{
    ++list_.updateDepth_;
}

// Of nested updates only the outermost brings the depth back to 0 and fits the layout, once for
// all changes. An exception that left a destructor would end the program, hence the barrier.
ListBoxImpl::BulkUpdate::~BulkUpdate()
{
    pause_.End();
    if (--list_.updateDepth_ == 0) {
        Barrier([this] {
            list_.FollowContent();
            list_.ApplyRowHeight(false);
        });
    }
}

const ListBoxItemData* ListBoxImpl::FindRecord(int id, int column, const wchar_t* trace) const
{
    const auto* record = any_cast<ListBoxItemData>(store_.Find(id, column));
    if (!record && trace)
        ::OutputDebugStringW(trace);
    return record;
}

ListBoxItemData& ListBoxImpl::Record(int row, int column)
{
    int id = IdOf(row);
    // Only a row that the host has put into the control itself comes without one.
    if (!FindRecord(id, 0)) {
        id = store_.Add(ListBoxItemData(), 0);
        Window().SetItemData(row, id);
    }
    // A column without a record of its own starts with a copy of the one of column 0, including
    // its data and tree item.
    if (!FindRecord(id, column))
        store_.Set(id, column, *FindRecord(id, 0));
    return *any_cast<ListBoxItemData>(store_.Find(id, column));
}

// Setting anything on a row also lifts the mark of RemoveItemData, which can then remove data
// again.
ListBoxItemData& ListBoxImpl::RecordToSet(int row, int column)
{
    Record(row, 0).dataRemoved = false;
    return Record(row, column);
}

int ListBoxImpl::AddRecords(std::list<any> datas, ListBoxTreeItem* item)
{
    if (datas.empty())
        return store_.Add(ListBoxItemData{.treeItem = item}, 0);
    // One piece of data per column is kept, but at least one, as column 0 must have a record. With
    // two columns and four pieces the last two are dropped.
    datas.resize(std::min(datas.size(), std::max<size_t>(columnWidths_.size(), 1)));
    int id = 0;
    for (int column = 0; any & data : datas)
        id = store_.Set(id, column++, ListBoxItemData{.data = std::move(data), .treeItem = item});
    return id;
}

int ListBoxImpl::InsertRow(int row, const Texts& texts, std::list<any> datas)
{
    if (texts.empty() || row < 0)
        return -1;
    // A sorted list may put the row anywhere.
    if (EditsFrom(row) || (IsEditing() && IsSortingEnabled()))
        CommitEditItem();

    const BulkUpdate update(*this);
    const int id = AddRecords(std::move(datas), nullptr);
    const int newRow = PutRow(row, texts, id, 0);
    // The records are made before the row because it needs their id, so they must go again if the
    // control refuses it.
    if (newRow < 0)
        store_.Remove(id);
    return newRow;
}

int ListBoxImpl::PutRow(int row, const Texts& texts, int id, int indent)
{
    auto text = texts.begin();
    // The control answers with the row it really used, which may differ from the one asked for in
    // a sorted list, so the steps below use its answer. The texts must not be empty, as the first
    // is read unchecked.
    row = Window().InsertItem(row, *text++, id, indent);
    if (row < 0)
        return -1;
    for (int column = 1; text != texts.end() && IsColumn(column); ++column)
        Window().SetItemText(row, column, *text++);
    OnRowsChanged();
    MeasureRows(row, 1);
    return row;
}

void ListBoxImpl::TakeRowOut(int row)
{
    // Without a height to count, nothing need be looked up.
    if (!rowsByTextHeight_.empty())
        SetTextHeight(Record(row, 0), 0);
    if (look_.wordWrap)
        rowTextHeight_ = TallestText();
    Window().RemoveItem(row);
    OnRowsChanged();
}

void ListBoxImpl::OnRowsChanged()
{
    ++rowsVersion_;
    Window().RepeatSelection(-1);
}

bool ListBoxImpl::DeleteRows(int first, int count)
{
    // The count is compared with a difference because first + count could overflow.
    if (!Handle() || first < 0 || count < 0 || count > Window().GetItemCount() - first)
        return false;
    std::vector<int> rows(count);
    std::iota(rows.begin(), rows.end(), first);
    DeleteWithDescendants(rows);
    return true;
}

bool ListBoxImpl::DeleteSelectedRows()
{
    if (!Handle())
        return false;
    DeleteWithDescendants(Window().GetSelectedRows());
    return true;
}

// Ends editing and deselects the rows, then returns those that are still there to delete. The rows
// must ascend. Slots may run on the way and change the list, so the ids are noted first: if the
// row with id 9 was row 4 and is now row 3, the answer holds 3.
std::vector<int> ListBoxImpl::ReleaseRows(std::vector<int> rows)
{
    if (rows.empty())
        return rows;
    const unsigned version = rowsVersion_;
    std::unordered_set<int> ids;
    for (const int row : rows)
        ids.insert(IdOf(row));

    // The edit of a row that is about to go is cancelled, while one in another row ends as if it
    // were left.
    if (EditsFrom(rows.front()))
        EndEditItem(std::ranges::binary_search(rows, edit_->row) ? EditEnd::Cancel : EditEnd::Leave);
    for (auto row = rows.rbegin(); row != rows.rend() && version == rowsVersion_; ++row) {
        if (Window().IsSelected(*row))
            Window().Select(*row, false);
    }
    if (version == rowsVersion_ && Handle())
        return rows;

    rows.clear();
    for (int row = 0; IsRow(row); ++row) {
        if (ids.contains(IdOf(row)))
            rows.push_back(row);
    }
    return rows;
}

void ListBoxImpl::DeleteWithDescendants(const std::vector<int>& rows)
{
    std::vector<int> doomed = WithDescendants(rows);
    // Each row that the control deselects it would draw at once.
    const RedrawPause pause(Window(), doomed.size() > 1);
    const unsigned version = rowsVersion_;
    doomed = ReleaseRows(std::move(doomed));
    // The slots may have given the items new children.
    if (version != rowsVersion_)
        doomed = WithDescendants(doomed);
    const BulkUpdate update(*this, doomed.size() > 1);
    // From the last row to the first, so that removing one does not shift those still to come.
    for (auto row = doomed.rbegin(); row != doomed.rend(); ++row) {
        const int id = IdOf(*row);
        const ListBoxItemData* record = FindRecord(id, 0, L"\ncatch7");
        ListBoxTreeItem* const item = record ? record->treeItem : nullptr;
        // Unpinning needs the texts, so it has to happen before the row is taken out.
        if (!item && !sortExcludedRows_.empty())
            Unpin(GetRowTexts(*row));
        TakeRowOut(*row);
        if (item)
            FreeTreeItem(*item);
        else
            store_.Remove(id);
    }
}

void ListBoxImpl::Clear()
{
    EndEditItem(EditEnd::Cancel);
    const BulkUpdate update(*this);
    Window().DeleteAllItems();
    ForgetRows();
    if (pictureList_)
        pictureList_->ClearPictures();
    UpdateTreeIndents();
}

void ListBoxImpl::ForgetRows()
{
    OnRowsChanged();
    tree_.Clear();
    sortExcludedRows_.clear();
    rowsByTextHeight_.clear();
    if (look_.wordWrap)
        rowTextHeight_ = 0;
    store_.Clear();
}

std::wstring ListBoxImpl::GetItemText(int row, int column) const
{
    return IsCell(row, column) ? Window().GetItemText(row, column) : std::wstring();
}

// The number of texts is the number of columns, which is what Unpin brings its texts to before it
// compares.
ListBoxImpl::Texts ListBoxImpl::GetRowTexts(int row) const
{
    Texts texts;
    for (int column = 0; IsCell(row, column); ++column)
        texts.push_back(Window().GetItemText(row, column));
    return texts;
}

bool ListBoxImpl::WriteText(int row, int column, const std::wstring& text)
{
    if (ListBoxTreeItem* item = GetTreeItem(row)) {
        // Also a cell that the item came without must have its text again after a collapse.
        item->texts.resize(std::max<size_t>(item->texts.size(), column + 1));
        *std::next(item->texts.begin(), column) = text;
    }
    return Window().SetItemText(row, column, text);
}

bool ListBoxImpl::SetItemText(int row, int column, const std::wstring& text)
{
    if (!IsCell(row, column))
        return false;
    const BulkUpdate update(*this);
    if (!WriteText(row, column, text))
        return false;
    RecordToSet(row, column);
    MeasureRows(row, 1);
    return true;
}

bool ListBoxImpl::SetRowTexts(int row, const Texts& texts)
{
    if (!IsRow(row))
        return false;
    const BulkUpdate update(*this);
    auto text = texts.begin();
    // Texts beyond the last column are ignored, and columns beyond the last text keep theirs.
    for (int column = 0; text != texts.end() && IsColumn(column); ++column)
        WriteText(row, column, *text++);
    MeasureRows(row, 1);
    return true;
}

// Finds the text anywhere within column 0, with case respected. A negative start searches from the
// first row, and an empty text is not found at all.
int ListBoxImpl::FindString(const std::wstring& text, int start) const
{
    if (text.empty())
        return -1;
    for (int row = std::max(start, 0); IsRow(row); ++row) {
        if (Window().GetItemText(row, 0).find(text) != std::wstring::npos)
            return row;
    }
    return -1;
}

LVHITTESTINFO ListBoxImpl::HitTest(CPoint point)
{
    FitColumns();
    LVHITTESTINFO hit = Window().SubItemHitTest(point);
    // The button's extra column is reported as the last real one, told apart by the flag: with
    // three columns a hit in column 3 becomes column 2.
    if (rowButtonIcon_ && hit.iSubItem == ColumnCount()) {
        --hit.iSubItem;
        hit.flags = ListBox::kHitRowButton;
    }
    const ListBoxTreeItem* item = GetTreeItem(hit.iItem);
    if (item && item->ChildCount() > 0 && GetExpandButtonRect(hit.iItem).PtInRect(point))
        hit.flags = ListBox::kHitExpandButton;
    return hit;
}

any ListBoxImpl::GetItemData(int row) const
{
    const ListBoxItemData* record = IsRow(row) ? FindRecord(IdOf(row), 0, L"\ncatch1") : nullptr;
    return record ? record->data : any();
}

any ListBoxImpl::GetItemDataEx(int row, int column) const
{
    const ListBoxItemData* record = IsCell(row, column) ? FindRecord(IdOf(row), column, L"\ncatch2") : nullptr;
    return record ? record->data : any();
}

bool ListBoxImpl::SetItemData(int row, int column, any data)
{
    if (!IsCell(row, column))
        return false;
    // The old data moves into the parameter and is destroyed on return, when the record already
    // holds the new data.
    RecordToSet(row, column).data.swap(data);
    return true;
}

bool ListBoxImpl::RemoveItemData(int row)
{
    if (!IsRow(row) || Record(row, 0).dataRemoved)
        return false;
    const int id = IdOf(row);
    // A tree row keeps its records, since they lead to its item, and loses just the data in them.
    // A plain row gets a new record under a new id, which takes over only the text height, so that
    // the count of heights stays right.
    if (GetTreeItem(row)) {
        for (int column = 0; IsColumn(column); ++column) {
            if (FindRecord(id, column))
                Record(row, column).data = {};
        }
    } else {
        Window().SetItemData(row, store_.Add(ListBoxItemData{.textHeight = Record(row, 0).textHeight}, 0));
        store_.Remove(id);
    }
    // Set last, on whichever record the row now has; a second call then returns false.
    Record(row, 0).dataRemoved = true;
    return true;
}

COLORREF ListBoxImpl::RowTextColor(int row) const
{
    if (!Window().IsWindowEnabled())
        return ::GetSysColor(COLOR_GRAYTEXT);
    const ListBoxItemData* record = FindRecord(IdOf(row), 0, L"\ncatch9");
    // A color set for the row wins over that of the control, but not over the gray of a disabled
    // window above.
    return record && record->textColor != kUnsetColor ? Opaque(record->textColor) : Window().GetTextColor();
}

void ListBoxImpl::SetItemTextColor(int row, COLORREF color)
{
    if (!IsRow(row))
        return;
    RecordToSet(row, 0).textColor = color;
    if (Window().IsRedrawOn())
        Window().Invalidate();
}

}  // namespace TeskLib
