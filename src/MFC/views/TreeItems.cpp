#include "MFC/views/TreeItems.h"

namespace TeskLib {

const TreeItems::Node* TreeItems::Find(HTREEITEM item) const
{
    const auto found = nodes_.find(item);
    return found == nodes_.end() ? nullptr : &found->second;
}

TreeItems::Node* TreeItems::Find(HTREEITEM item)
{
    return const_cast<Node*>(std::as_const(*this).Find(item));
}

void TreeItems::Add(HTREEITEM item, HTREEITEM parent, TreeItemData data)
{
    Node& node = nodes_[item];
    node.data = std::move(data);
    node.parent = parent;
    if (Node* above = Find(parent))
        ++above->childCount;
}

void TreeItems::Remove(HTREEITEM item)
{
    Node* node = Find(item);
    if (!node)
        return;
    SetSelected(item, false);
    DropStyle(*node);
    if (Node* above = Find(node->parent))
        --above->childCount;
    // The host's value is destroyed only when the map is whole again.
    const auto removed = nodes_.extract(item);
}

std::vector<HTREEITEM> TreeItems::All() const
{
    std::vector<HTREEITEM> all;
    all.reserve(nodes_.size());
    for (const auto& entry : nodes_)
        all.push_back(entry.first);
    return all;
}

TreeItemData* TreeItems::Data(HTREEITEM item)
{
    Node* node = Find(item);
    return node ? &node->data : nullptr;
}

HTREEITEM TreeItems::ParentOf(HTREEITEM item) const
{
    const Node* node = Find(item);
    return node ? node->parent : nullptr;
}

HTREEITEM TreeItems::TopLevelOf(HTREEITEM item) const
{
    while (const HTREEITEM parent = ParentOf(item))
        item = parent;
    return Contains(item) ? item : nullptr;
}

int TreeItems::DepthOf(HTREEITEM item) const
{
    int depth = 0;
    for (item = ParentOf(item); item; item = ParentOf(item))
        ++depth;
    return depth;
}

int TreeItems::ChildCount(HTREEITEM item) const
{
    const Node* node = Find(item);
    return node ? node->childCount : 0;
}

bool TreeItems::IsInSubtree(HTREEITEM root, HTREEITEM item) const
{
    while (item && item != root)
        item = ParentOf(item);
    return item != nullptr;
}

const TreeItemStyle* TreeItems::StyleOf(HTREEITEM item) const
{
    const Node* node = Find(item);
    return node ? node->style.get() : nullptr;
}

void TreeItems::SetStyle(HTREEITEM item, TreeItemStyle style)
{
    if (Node* node = Find(item)) {
        DropStyle(*node);
        fontHeights_.insert(style.fontHeight);
        node->style = std::make_unique<TreeItemStyle>(std::move(style));
    }
}

void TreeItems::DropStyle(Node& node)
{
    if (const auto style = std::move(node.style))
        fontHeights_.erase(fontHeights_.find(style->fontHeight));
}

bool TreeItems::IsSelected(HTREEITEM item) const
{
    const Node* node = Find(item);
    return node && node->placeInSelection;
}

bool TreeItems::IsAncestorSelected(HTREEITEM item) const
{
    for (item = ParentOf(item); item; item = ParentOf(item)) {
        if (IsSelected(item))
            return true;
    }
    return false;
}

bool TreeItems::SetSelected(HTREEITEM item, bool selected)
{
    Node* node = Find(item);
    if (!node || node->placeInSelection.has_value() == selected)
        return false;
    if (selected)
        node->placeInSelection = selection_.insert(selection_.end(), item);
    else
        selection_.erase(*std::exchange(node->placeInSelection, std::nullopt));
    return true;
}

}  // namespace TeskLib
