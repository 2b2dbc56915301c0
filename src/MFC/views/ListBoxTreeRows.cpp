#include "MFC/views/ListBoxImplMFC.h"

#include "core/Dpi.h"

#include <algorithm>

namespace TeskLib {

namespace {

constexpr int kExpandButtonInset = 3;
constexpr int kCheckBoxGap = 3;

}  // namespace

ListBoxTreeItem* ListBoxImpl::GetTreeItem(int row) const
{
    const ListBoxItemData* record = IsRow(row) ? FindRecord(IdOf(row), 0, L"\ncatch7") : nullptr;
    return record ? record->treeItem : nullptr;
}

int ListBoxImpl::ShownRow(ListBoxTreeItem& item)
{
    // Mostly no plain row stands above it. A row that the control does not have answers with the id 0, which no item
    // has, so the first look needs no count of the rows.
    const int row = tree_.RowOf(item);
    if (row < 0 || IdOf(row) == item.dataId)
        return row;
    // Plain rows can only have pushed it down.
    for (int below = row + 1; IsRow(below); ++below) {
        if (IdOf(below) == item.dataId)
            return below;
    }
    return -1;
}

int ListBoxImpl::LastRowOf(ListBoxTreeItem& item)
{
    ListBoxTreeItem* last = &item;
    while (last->Extent() > 1)
        last = &last->Child(last->ChildCount() - 1);
    return ShownRow(*last);
}

std::vector<int> ListBoxImpl::WithDescendants(const std::vector<int>& rows)
{
    std::vector<int> all;
    // Plain rows have none, and no row need be looked at when there are no others.
    if (tree_.Top().ChildCount() == 0) {
        all = rows;
        std::ranges::sort(all);
        return all;
    }
    int coveredUpTo = -1;
    for (const int row : rows) {
        const ListBoxTreeItem* item = GetTreeItem(row);
        if (!item) {
            all.push_back(row);
        } else if (row > coveredUpTo) {
            for (int next = row, missing = item->Extent(); missing > 0 && IsRow(next); ++next) {
                if (GetTreeItem(next)) {
                    all.push_back(coveredUpTo = next);
                    --missing;
                }
            }
        }
    }
    std::ranges::sort(all);
    return all;
}

ListBoxTreeItem* ListBoxImpl::InsertRootItem(int row, const Texts& texts, std::list<any> datas)
{
    if (texts.empty() || row < 0)
        return nullptr;

    int next = row;
    while (IsRow(next) && !GetTreeItem(next))
        ++next;
    ListBoxTreeItem* successor = GetTreeItem(next);
    while (successor && successor->Parent())
        successor = successor->Parent();
    const int place = successor ? std::min(row, ShownRow(*successor)) : row;

    if (EditsFrom(place)) {
        CommitEditItem();
        return InsertRootItem(row, texts, std::move(datas));
    }
    const int index = successor ? tree_.IndexOf(*successor) : tree_.Top().ChildCount();
    const WeakLink item(InsertTreeItem(tree_.Top(), index, place, texts, std::move(datas)));
    // The control indents by widths of its images.
    if (item && !pictureList_)
        CreatePictureList(Unscaled(Window().GetSubItemRect(0, 0, LVIR_BOUNDS).Height()), BitmapType::Color32);
    return item;
}

ListBoxTreeItem* ListBoxImpl::InsertSubitem(ListBoxTreeItem* parent, int index, const Texts& texts,
                                            std::list<any> datas)
{
    if (texts.empty() || !tree_.Contains(parent) || parent->childItemsDisabled)
        return nullptr;
    const WeakLink parentLink(parent);
    // Only a collapsed parent is opened, with its ancestors. Under one that is merely hidden, the item waits without a
    // row until the branch above is expanded.
    if (parent->IsCollapsed())
        Expand(*parent);
    if (!parentLink || parent->IsCollapsed())
        return nullptr;

    const bool appends = index < 0 || index >= parent->ChildCount();
    const bool hidden = ShownRow(*parent) < 0;
    const int row = hidden ? -1 : appends ? LastRowOf(*parent) + 1 : ShownRow(parent->Child(index));
    if (!hidden && EditsFrom(row)) {
        CommitEditItem();
        return InsertSubitem(parentLink, index, texts, std::move(datas));
    }
    // The parent gets its expand button.
    if (parent->ChildCount() == 0 && Window().IsRedrawOn())
        Window().Invalidate();
    return InsertTreeItem(*parent, appends ? parent->ChildCount() : index, row, texts, std::move(datas));
}

ListBoxTreeItem* ListBoxImpl::InsertTreeItem(ListBoxTreeItem& parent, int index, int row, const Texts& texts,
                                             std::list<any> datas)
{
    if (!Handle())
        return nullptr;
    auto item = std::make_unique<ListBoxTreeItem>();
    item->texts = texts;
    item->texts.resize(std::min(texts.size(), columnWidths_.size()));
    item->dataId = AddRecords(std::move(datas), item.get());

    const BulkUpdate update(*this);
    ListBoxTreeItem& linked = tree_.Link(std::move(item), parent, index);
    if (row < 0 || PutTreeRow(row, linked, linked.Level()) >= 0)
        return &linked;
    FreeTreeItem(linked);
    return nullptr;
}

int ListBoxImpl::PutTreeRow(int row, ListBoxTreeItem& item, int level)
{
    // A sorted control would put the row where its text belongs.
    const DWORD sortStyle = Window().GetStyle() & kSortStyles;
    if (sortStyle)
        Window().ModifyStyle(sortStyle, 0);
    row = PutRow(row, item.texts, item.dataId, rootDepth_ + level);
    if (sortStyle)
        Window().ModifyStyle(0, sortStyle);

    if (row >= 0) {
        for (const auto& [column, image] : item.columnImages)
            SetCellImage(row, column, image);
        const ListBoxItemData* record = FindRecord(item.dataId, 0);
        if (HasCheckBoxes() && record && record->checked)
            Window().SetCheck(row, true);
    }
    return row;
}

bool ListBoxImpl::DeleteTreeItem(ListBoxTreeItem* item)
{
    if (!tree_.Contains(item))
        return false;
    if (const int row = ShownRow(*item); row >= 0)
        DeleteWithDescendants({row});
    else
        FreeTreeItem(*item);
    return true;
}

void ListBoxImpl::FreeTreeItem(ListBoxTreeItem& item)
{
    // The parent loses its expand button.
    if (item.Parent() && item.Parent()->ChildCount() == 1 && Window().IsRedrawOn())
        Window().Invalidate();
    const auto freed = tree_.Unlink(item);
    for (const ListBoxTreeItem* each : freed->Subtree(true)) {
        if (!sortExcludedRows_.empty())
            Unpin(each->texts);
        store_.Remove(each->dataId);
    }
}

int ListBoxImpl::SetExpanded(ListBoxTreeItem* item, bool expand)
{
    if (!tree_.Contains(item))
        return -1;
    const WeakLink link(item);
    if (expand)
        Expand(*item);
    else
        Collapse(*item);
    return GetTreeItemIndex(link);
}

void ListBoxImpl::Expand(ListBoxTreeItem& item)
{
    std::vector<ListBoxTreeItem*> collapsed;
    for (ListBoxTreeItem* step = &item; step; step = step->Parent()) {
        if (step->IsCollapsed())
            collapsed.push_back(step);
    }
    if (collapsed.empty() || !Handle())
        return;
    if (EditsFrom(ShownRow(*collapsed.back()) + 1)) {
        const WeakLink link(&item);
        CommitEditItem();
        if (link)
            Expand(item);
        return;
    }

    const BulkUpdate update(*this, true);
    for (auto step = collapsed.rbegin(); step != collapsed.rend(); ++step) {
        ListBoxTreeItem& parent = **step;
        int row = ShownRow(parent);
        tree_.Expand(parent);
        // A child that got children while it was hidden is not collapsed, and shows them.
        for (ListBoxTreeItem* shown : parent.Subtree(false)) {
            if (shown != &parent)
                PutTreeRow(++row, *shown, shown->Level());
        }
    }
}

void ListBoxImpl::Collapse(ListBoxTreeItem& item)
{
    const auto rowsBelow = [&] {
        const int row = ShownRow(item);
        std::vector<int> rows = row < 0 ? std::vector<int>() : WithDescendants({row});
        std::erase(rows, row);
        return rows;
    };
    if (ShownRow(item) < 0) {
        // No rows go, but the item stays collapsed when the branch above is expanded.
        tree_.Collapse(item);
        return;
    }
    const WeakLink link(&item);
    ReleaseRows(rowsBelow());
    const std::vector<int> rows = link ? rowsBelow() : std::vector<int>();
    if (rows.empty())
        return;

    const BulkUpdate update(*this, true);
    tree_.Collapse(item);
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (HasCheckBoxes())
            Record(*row, 0).checked = Window().GetCheck(*row);
        TakeRowOut(*row);
    }
}

std::list<any> ListBoxImpl::GetItemDatas(const ListBoxTreeItem* item) const
{
    std::list<any> datas;
    for (int column = 0; tree_.Contains(item) && IsColumn(column); ++column) {
        const ListBoxItemData* record = FindRecord(item->dataId, column, L"\ncatch GetItemDatas");
        if (!record)
            break;
        datas.push_back(record->data);
    }
    return datas;
}

std::list<int> ListBoxImpl::GetItemImageIndexes(const ListBoxTreeItem* item) const
{
    std::list<int> indexes;
    for (int column = 0; item && IsColumn(column); ++column) {
        const auto image = item->columnImages.find(column);
        indexes.push_back(image == item->columnImages.end() ? -1 : image->second);
    }
    return indexes;
}

void ListBoxImpl::IndentRow(int row)
{
    if (const ListBoxTreeItem* item = GetTreeItem(row))
        Window().SetItemIndent(row, rootDepth_ + item->Level());
}

void ListBoxImpl::UpdateTreeIndents()
{
    const int depth = HasCheckBoxes() || (pictureList_ && Pictures()->GetImageCount() > 1) ? 1 : 0;
    if (std::exchange(rootDepth_, depth) == depth || tree_.Top().ChildCount() == 0)
        return;
    const BulkUpdate update(*this, true);
    for (int row = 0; IsRow(row); ++row)
        IndentRow(row);
}

CRect ListBoxImpl::GetExpandButtonRect(int row)
{
    if (!GetTreeItem(row))
        return {};
    CRect rect = Window().GetSubItemRect(row, 0, LVIR_ICON);
    rect.OffsetRect(-rootDepth_ * rect.Width() - (HasCheckBoxes() ? CheckBoxSize().cx + kCheckBoxGap : 0), 0);
    rect.DeflateRect(Scaled(kExpandButtonInset), Scaled(kExpandButtonInset));
    return rect;
}

}  // namespace TeskLib
