#pragma once

#include <TeskLib/Any.h>
#include <TeskLib/FontData.h>
#include <TeskLib/platform/Win32.h>

#include <list>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace TeskLib {

struct TreeItemStyle {
    int textColor = -1;
    FontData font;
    int fontHeight = 0;  ///< In pixels; 0 while the font is the tree's.
};

/// What the control cannot keep for an item.
struct TreeItemData {
    any value;
    std::wstring tooltip;
    int picture = -1;
    int lines = 1;
    bool editDisabled = false;
    bool beingRemoved = false;
};

/// The items that a tree control holds at this moment, and which of them are selected. The control hands a deleted
/// item's handle out again, so all that is known of an item lives here and goes with it in one step.
///
/// Any handle may be asked about; one that is not here answers null, false or zero.
class TreeItems {
public:
    /// parent is null at the top level.
    void Add(HTREEITEM item, HTREEITEM parent, TreeItemData data);
    void Remove(HTREEITEM item);

    bool Contains(HTREEITEM item) const { return nodes_.contains(item); }
    bool IsEmpty() const { return nodes_.empty(); }
    /// In no order.
    std::vector<HTREEITEM> All() const;
    TreeItemData* Data(HTREEITEM item);

    HTREEITEM ParentOf(HTREEITEM item) const;
    HTREEITEM TopLevelOf(HTREEITEM item) const;
    int DepthOf(HTREEITEM item) const;
    int ChildCount(HTREEITEM item) const;
    bool HasChildren(HTREEITEM item) const { return ChildCount(item) > 0; }
    /// Whether item is root or lies below it.
    bool IsInSubtree(HTREEITEM root, HTREEITEM item) const;

    const TreeItemStyle* StyleOf(HTREEITEM item) const;
    void SetStyle(HTREEITEM item, TreeItemStyle style);
    bool HasStyles() const { return !fontHeights_.empty(); }
    int TallestFont() const { return HasStyles() ? *fontHeights_.rbegin() : 0; }

    /// In the order in which the items joined it.
    const std::list<HTREEITEM>& Selection() const { return selection_; }
    bool IsSelected(HTREEITEM item) const;
    bool IsAncestorSelected(HTREEITEM item) const;
    /// False when that changes nothing.
    bool SetSelected(HTREEITEM item, bool selected);

private:
    struct Node {
        TreeItemData data;
        HTREEITEM parent = nullptr;
        int childCount = 0;
        std::unique_ptr<TreeItemStyle> style;
        std::optional<std::list<HTREEITEM>::iterator> placeInSelection;
    };

    const Node* Find(HTREEITEM item) const;
    Node* Find(HTREEITEM item);
    void DropStyle(Node& node);

    std::unordered_map<HTREEITEM, Node> nodes_;
    std::list<HTREEITEM> selection_;
    std::multiset<int> fontHeights_;  ///< One for each style.
};

}  // namespace TeskLib
