/*
 * Keeps the items of a list box's tree linked and works out the row of each shown item. Link,
 * Unlink and the changes of collapsed state report to ChildrenChanged, which corrects the row
 * totals up the tree and shortens the numbered run of siblings. IndexOf extends that run again on
 * demand, and RowOf adds up the offsets found that way. An index_ or offset_ may therefore be
 * stale and must not be read before IndexOf has made it valid.
 */
#include "views/ListTree.h"

#include <algorithm>

namespace TeskLib {

// Three children without room in front move to slots 3 to 5 of six; the new one takes slot 2.
void ListBoxTreeChildren::Insert(int index, std::unique_ptr<ListBoxTreeItem> item)
{
    if (index == 0 && first_ == 0 && !slots_.empty()) {
        // Room for as many again, so that putting each child in front costs a move of every child only now and then.
        Slots grown(2 * slots_.size());
        std::ranges::move(slots_, grown.begin() + static_cast<std::ptrdiff_t>(slots_.size()));
        first_ = slots_.size();
        slots_ = std::move(grown);
    }
    if (index == 0 && first_ > 0)
        slots_[--first_] = std::move(item);
    else
        slots_.insert(begin() + index, std::move(item));
}

// Taking the first child only leaves an empty slot, so no sibling moves.
std::unique_ptr<ListBoxTreeItem> ListBoxTreeChildren::Take(int index)
{
    auto taken = std::move(slots_[first_ + index]);
    if (index == 0)
        ++first_;
    else
        slots_.erase(begin() + index);
    if (Empty())
        Clear();
    return taken;
}

void ListBoxTreeChildren::Clear()
{
    slots_.clear();
    first_ = 0;
}

// Lifts the grandchildren up before each child dies, so no destructor meets a deep subtree and the
// call stack stays flat.
ListBoxTreeItem::~ListBoxTreeItem()
{
    while (!children_.Empty()) {
        const auto child = children_.Take(children_.Size() - 1);
        for (auto& grandchild : child->children_)
            children_.Insert(children_.Size(), std::move(grandchild));
        child->children_.Clear();
    }
}

std::vector<ListBoxTreeItem*> ListBoxTreeItem::Children() const
{
    std::vector<ListBoxTreeItem*> children;
    for (const auto& child : children_)
        children.push_back(child.get());
    return children;
}

int ListBoxTreeItem::Level() const
{
    int level = 0;
    for (const ListBoxTreeItem* above = Parent(); above; above = above->Parent())
        ++level;
    return level;
}

// The children are stacked last to first, so the first is popped next, followed by its own
// descendants.
std::vector<ListBoxTreeItem*> ListBoxTreeItem::Subtree(bool withHidden)
{
    std::vector<ListBoxTreeItem*> items;
    for (std::vector waiting{this}; !waiting.empty();) {
        const ListBoxTreeItem& item = *items.emplace_back(waiting.back());
        waiting.pop_back();
        if (withHidden || !item.collapsed_) {
            for (int index = item.ChildCount() - 1; index >= 0; --index)
                waiting.push_back(&item.Child(index));
        }
    }
    return items;
}

bool ListTree::Contains(const ListBoxTreeItem* item) const
{
    while (item && item->parent_)
        item = item->parent_;
    return item == &top_;
}

// A stale index_ can lie within the numbered run, so the child at that place must also be this
// very item.
bool ListTree::IsNumbered(const ListBoxTreeItem& item)
{
    const ListBoxTreeItem& parent = *item.parent_;
    return item.index_ < parent.numberedChildren_ && &parent.Child(item.index_) == &item;
}

int ListTree::IndexOf(ListBoxTreeItem& item)
{
    ListBoxTreeItem& parent = *item.parent_;
    while (!IsNumbered(item)) {
        const int index = parent.numberedChildren_++;
        ListBoxTreeItem& child = parent.Child(index);
        child.index_ = index;
        // Siblings with extents 1, 3 and 1 get the offsets 0, 1 and 4.
        child.offset_ = index == 0 ? 0 : parent.Child(index - 1).offset_ + parent.Child(index - 1).Extent();
    }
    return item.index_;
}

// Each level adds its offset and one row for the item itself. Behind a root item of extent 3, the
// second root has row -1 + 3 + 1 = 3 and its first child row 4.
int ListTree::RowOf(ListBoxTreeItem& item)
{
    int row = -1;
    for (ListBoxTreeItem* step = &item; step != &top_; step = step->parent_) {
        if (step->parent_->collapsed_)
            return -1;
        IndexOf(*step);
        row += step->offset_ + 1;
    }
    return row;
}

ListBoxTreeItem& ListTree::Link(std::unique_ptr<ListBoxTreeItem> item, ListBoxTreeItem& parent, int index)
{
    parent.children_.Insert(index, std::move(item));
    ListBoxTreeItem& linked = parent.Child(index);
    linked.parent_ = &parent;
    ChildrenChanged(parent, index, linked.Extent());
    return linked;
}

std::unique_ptr<ListBoxTreeItem> ListTree::Unlink(ListBoxTreeItem& item)
{
    ListBoxTreeItem& parent = *item.parent_;
    const int index = IndexOf(item);
    auto unlinked = parent.children_.Take(index);
    unlinked->parent_ = nullptr;
    ChildrenChanged(parent, index, -unlinked->Extent());
    return unlinked;
}

// Borrows index_ as the sort key. The offsets are wrong afterwards, so the numbering starts anew;
// the row total is unchanged.
void ListTree::Reorder(ListBoxTreeItem& parent, const std::vector<ListBoxTreeItem*>& order)
{
    for (int index = 0; ListBoxTreeItem * child : order)
        child->index_ = index++;
    std::ranges::sort(parent.children_, {}, [](const auto& child) { return child->index_; });
    parent.numberedChildren_ = 0;
}

void ListTree::Clear()
{
    top_.children_.Clear();
    ChildrenChanged(top_, 0, -top_.rowsBelow_);
}

void ListTree::Collapse(ListBoxTreeItem& item)
{
    // From the top down, so that each change ends at a parent that is collapsed already.
    for (ListBoxTreeItem* shown : item.Subtree(false)) {
        if (shown->ChildCount() > 0)
            SetCollapsed(*shown, true);
    }
}

void ListTree::SetCollapsed(ListBoxTreeItem& item, bool collapsed)
{
    const int oldExtent = item.Extent();
    item.collapsed_ = collapsed;
    // The item keeps its own place, so only siblings after it lose their numbers. With four rows
    // below, collapsing changes the extent from 5 to 1, which is -4 rows.
    ChildrenChanged(*item.parent_, IndexOf(item) + 1, item.Extent() - oldExtent);
}

void ListTree::ChildrenChanged(ListBoxTreeItem& parent, int index, int moreRows)
{
    for (ListBoxTreeItem* item = &parent;; item = item->parent_) {
        item->numberedChildren_ = std::min(item->numberedChildren_, index);
        item->rowsBelow_ += moreRows;
        // A collapsed item takes one row whatever lies below it, so nothing changes further up.
        if (item->collapsed_ || !item->parent_)
            return;
        // If the item is not numbered, neither are its later siblings, and the run stays as it is.
        index = IsNumbered(*item) ? item->index_ + 1 : item->parent_->numberedChildren_;
    }
}

}  // namespace TeskLib
