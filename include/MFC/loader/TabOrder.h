#pragma once

#include "MFC/loader/DialogBuilder.h"

#include <span>
#include <unordered_map>

namespace TeskLib {

/// The name of the group of each radio button for which the document gives one.
using ButtonGroups = std::unordered_map<const BaseGUIObject*, std::wstring>;

/// Moves the elements named by tabStops to the front, in that order, and then each label before its buddy.
void ApplyTabOrder(ElementList& elements, std::span<const std::wstring> tabStops);

/// Gives every element a control id. The radio buttons of a group, which is that of their parent unless buttonGroups
/// names another, become neighbours with consecutive ids.
void AssignControlIds(ElementList& elements, const ButtonGroups& buttonGroups);

}  // namespace TeskLib
