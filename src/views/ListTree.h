#pragma once

#include <TeskLib/WeakLink.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TeskLib {

class ListBoxTreeItem;

/// The children of a tree item, in order. A vector with room before the first child as well, since a child is put in
/// front of its siblings as often as after them: either end takes a constant time, on average.
class ListBoxTreeChildren {
public:
    using Slots = std::vector<std::unique_ptr<ListBoxTreeItem>>;

    int Size() const { return static_cast<int>(slots_.size() - first_); }
    bool Empty() const { return Size() == 0; }
    ListBoxTreeItem& operator[](int index) const { return *slots_[first_ + index]; }
    Slots::iterator begin() { return slots_.begin() + static_cast<std::ptrdiff_t>(first_); }
    Slots::iterator end() { return slots_.end(); }
    Slots::const_iterator begin() const { return slots_.begin() + static_cast<std::ptrdiff_t>(first_); }
    Slots::const_iterator end() const { return slots_.end(); }

    /// index may be Size(), which appends.
    void Insert(int index, std::unique_ptr<ListBoxTreeItem> item);
    std::unique_ptr<ListBoxTreeItem> Take(int index);
    void Clear();

private:
    Slots slots_;
    size_t first_ = 0;  ///< The empty slots before the first child.
};

/// One item of a list box's tree. It holds what its row must get back after having been hidden.
class ListBoxTreeItem : public Linkable {
public:
    ListBoxTreeItem() = default;
    ListBoxTreeItem(const ListBoxTreeItem&) = delete;
    ListBoxTreeItem& operator=(const ListBoxTreeItem&) = delete;
    ~ListBoxTreeItem();

    /// Null for a root item.
    ListBoxTreeItem* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    std::vector<ListBoxTreeItem*> Children() const;
    int ChildCount() const { return children_.Size(); }
    ListBoxTreeItem& Child(int index) const { return children_[index]; }
    bool IsCollapsed() const { return collapsed_; }

    /// 0 for a root item.
    int Level() const;
    /// The rows that the item and its shown descendants take.
    int Extent() const { return collapsed_ ? 1 : 1 + rowsBelow_; }

    /// The item and its descendants in the order of their rows; all of them, or those under no collapsed item.
    std::vector<ListBoxTreeItem*> Subtree(bool withHidden);

    std::list<std::wstring> texts;
    std::map<int, int> columnImages;
    int dataId = 0;
    bool childItemsDisabled = false;

private:
    friend class ListTree;

    ListBoxTreeItem* parent_ = nullptr;
    ListBoxTreeChildren children_;
    bool collapsed_ = false;
    int rowsBelow_ = 0;  ///< The extents of the children together.

    int numberedChildren_ = 0;  ///< So many of the first children have a valid index_ and offset_.
    int index_ = 0;
    int offset_ = 0;  ///< The extents of the earlier siblings together.
};

/// The shape of a list box's tree, and the row that follows from it for each item.
///
/// No item stores its row, since one insertion would shift them all. Each knows how many rows it takes, and siblings
/// are numbered only when, and as far as, somebody asks. Nothing here recurses, so a tree may be of any depth.
class ListTree {
public:
    /// The invisible parent of the root items.
    ListBoxTreeItem& Top() { return top_; }
    ListBoxTreeItem& ParentOrTop(const ListBoxTreeItem& item) { return *item.parent_; }
    bool Contains(const ListBoxTreeItem* item) const;

    /// The item's place among its siblings.
    int IndexOf(ListBoxTreeItem& item);
    /// The item's row in a list of tree rows only; -1 while it is hidden.
    int RowOf(ListBoxTreeItem& item);

    ListBoxTreeItem& Link(std::unique_ptr<ListBoxTreeItem> item, ListBoxTreeItem& parent, int index);
    std::unique_ptr<ListBoxTreeItem> Unlink(ListBoxTreeItem& item);
    /// order holds each child of parent once.
    void Reorder(ListBoxTreeItem& parent, const std::vector<ListBoxTreeItem*>& order);
    void Clear();

    void Expand(ListBoxTreeItem& item) { SetCollapsed(item, false); }
    /// Collapses the item and all the descendants that have children.
    void Collapse(ListBoxTreeItem& item);

private:
    static bool IsNumbered(const ListBoxTreeItem& item);
    void SetCollapsed(ListBoxTreeItem& item, bool collapsed);
    /// The children of parent, from the one at index on, have moved; together they take so many more rows.
    static void ChildrenChanged(ListBoxTreeItem& parent, int index, int moreRows);

    ListBoxTreeItem top_;
};

}  // namespace TeskLib
