#pragma once

#include "layout/Layout.h"
#include "loader/UiNode.h"

#include <memory>

namespace TeskLib {

/// An empty layout of the node's class; null when that is no known layout.
std::unique_ptr<Layout> MakeLayout(const UINode& node);

/// Gives layout the node's spacing, margins and size constraint. The default margins need it to have its owner.
void ApplyLayoutProperties(const UINode& node, Layout& layout);

/// Gives layout the node's lists of stretch factors and minimum sizes, which need its items to be in place.
void ApplyLayoutLists(const UINode& node, Layout& layout);

/// The spacer of a node in the layout of layoutNode; null when the node has no size.
std::unique_ptr<LayoutItem> MakeSpacer(const UINode& node, const UINode& layoutNode);

/// Appends item to layout; a grid puts it in cell. Throws std::invalid_argument, naming the cell's line, for a cell
/// that no grid can have.
void AddToLayout(Layout& layout, std::unique_ptr<LayoutItem> item, const UiCell& cell);

}  // namespace TeskLib
