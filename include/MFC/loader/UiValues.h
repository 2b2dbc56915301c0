#pragma once

#include "loader/UiNode.h"
#include "loader/UiSettings.h"

#include <TeskLib/SizePolicy.h>
#include <TeskLib/platform/Win32.h>

// What the values of a node mean to the library. A value that should be a number and is not throws.

namespace TeskLib {

/// A length of the document in device pixels. One beyond the largest size of a widget counts as that size, which
/// keeps sums of lengths far from overflowing.
int ScaledLength(long long length);
std::optional<int> ScaledLength(const UINode& node, UiSlot slot);

/// An enumeration or a set of flags in its short form; empty when absent.
std::wstring EnumValue(const UINode& node, UiSlot slot);

bool IsVertical(const UINode& node);

/// The window style bits that follow from the node's class and properties.
DWORD ClassStyleBits(const UINode& node);

/// The window style bits that the node's properties take away.
DWORD RefusedStyleBits(const UINode& node);

/// Absent unless the node gives both policies and both stretch factors.
std::optional<SizePolicy> ReadSizePolicy(const UINode& node);

UiSettings ReadUiSettings(const UINode& node);

}  // namespace TeskLib
