#pragma once

#include "loader/UiNode.h"

namespace TeskLib {

/// The most widgets that one document may make, the standard buttons of button boxes included. Each takes memory
/// before its window is made, and a process has 10,000 windows by default.
constexpr int kMaxWidgetsOfDocument = 10'000;

/// Reads a .ui document into a tree of nodes. Whatever the library does not understand is ignored.
struct UILoader {
    std::optional<UINode> root;          ///< Absent when an item or a property anywhere in the tree is malformed.
    std::vector<std::wstring> tabStops;  ///< Widget names, in tab order.
    std::wstring fault;                  ///< Why root is absent or Parse failed, as a log would say it.

    /// Returns false when the document has no "ui" element with a "widget" in it. Throws XmlError on a syntax error
    /// and std::invalid_argument for a grid position that is no integer. Throws std::length_error, before the root
    /// is complete, for a document that would make more than kMaxWidgetsOfDocument widgets.
    bool Parse(std::wstring_view text);
};

}  // namespace TeskLib
