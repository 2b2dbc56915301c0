#include "views/ListTree.h"

#include <algorithm>
#include <iterator>

namespace TeskLib {

ListBoxTreeItem::~ListBoxTreeItem()
{
    while (!children_.empty()) {
        const auto child = std::move(children_.back());
        children_.pop_back();
        std::ranges::move(child->children_, std::back_inserter(children_));
        child->children_.clear();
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

std::vector<ListBoxTreeItem*> ListBoxTreeItem::Subtree(bool withHidden)
{
    std::vector<ListBoxTreeItem*> items;
    for (std::vector waiting{this}; !waiting.empty();) {
        const ListBoxTreeItem& item = *items.emplace_back(waiting.back());
        waiting.pop_back();
        if (withHidden || !item.collapsed_) {
            for (auto child = item.children_.rbegin(); child != item.children_.rend(); ++child)
                waiting.push_back(child->get());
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
        child.offset_ = index == 0 ? 0 : parent.Child(index - 1).offset_ + parent.Child(index - 1).Extent();
    }
    return item.index_;
}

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
    ListBoxTreeItem& linked = **parent.children_.insert(parent.children_.begin() + index, std::move(item));
    linked.parent_ = &parent;
    ChildrenChanged(parent, index, linked.Extent());
    return linked;
}

std::unique_ptr<ListBoxTreeItem> ListTree::Unlink(ListBoxTreeItem& item)
{
    ListBoxTreeItem& parent = *item.parent_;
    const int index = IndexOf(item);
    auto unlinked = std::move(parent.children_[index]);
    parent.children_.erase(parent.children_.begin() + index);
    unlinked->parent_ = nullptr;
    ChildrenChanged(parent, index, -unlinked->Extent());
    return unlinked;
}

void ListTree::Reorder(ListBoxTreeItem& parent, const std::vector<ListBoxTreeItem*>& order)
{
    for (int index = 0; ListBoxTreeItem * child : order)
        child->index_ = index++;
    std::ranges::sort(parent.children_, {}, [](const auto& child) { return child->index_; });
    parent.numberedChildren_ = 0;
}

void ListTree::Clear()
{
    top_.children_.clear();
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
    ChildrenChanged(*item.parent_, IndexOf(item) + 1, item.Extent() - oldExtent);
}

void ListTree::ChildrenChanged(ListBoxTreeItem& parent, int index, int moreRows)
{
    for (ListBoxTreeItem* item = &parent;; item = item->parent_) {
        item->numberedChildren_ = std::min(item->numberedChildren_, index);
        item->rowsBelow_ += moreRows;
        if (item->collapsed_ || !item->parent_)
            return;
        index = IsNumbered(*item) ? item->index_ + 1 : item->parent_->numberedChildren_;
    }
}

}  // namespace TeskLib
