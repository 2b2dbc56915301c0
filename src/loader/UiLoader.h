#pragma once

#include "loader/UiNode.h"

namespace TeskLib {

/// Reads a .ui document into a tree of nodes. Whatever the library does not understand is ignored.
struct UILoader {
    std::optional<UINode> root;          ///< Absent when an item or a property anywhere in the tree is malformed.
    std::vector<std::wstring> tabStops;  ///< Widget names, in tab order.

    /// Returns false when the document has no "ui" element with a "widget" in it. Throws XmlError on a syntax error
    /// and std::invalid_argument for a grid position that is no integer.
    bool Parse(std::wstring_view text);
};

}  // namespace TeskLib
