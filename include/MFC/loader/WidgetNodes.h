#pragma once

#include "MFC/loader/DialogBuilder.h"
#include "MFC/loader/TabOrder.h"
#include "loader/UiNode.h"

namespace TeskLib {

/// Builds the widgets and layouts below root into dialog and contents, in the order of the document. A node of an
/// unknown class is left out with all that it holds. Returns the groups that the document names for radio buttons.
ButtonGroups BuildChildren(const UINode& root, BaseGUIObject& dialog, DialogContents& contents);

/// Gives the widget the minimum and maximum sizes of its node.
void ApplySizeLimits(const UINode& node, BaseGUIObject& widget);

}  // namespace TeskLib
