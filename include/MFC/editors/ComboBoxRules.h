#pragma once

// What ComboBox and ComboBoxFS have in common.

#include "MFC/core/BaseImplMFC.h"
#include "MFC/platform/ComboBox.h"

#include <TeskLib/platform/Gdi.h>

#include <array>
#include <functional>

namespace TeskLib {

/// The room that a box needs for its items, with its frame and button. measureItem gives the width of one, on a context
/// that has the box's font. minimumCharacters counts only when it is positive.
int ComboWidthForItems(const CComboBox& box, int minimumCharacters,
                       const std::function<int(CDC& dc, int index)>& measureItem);

/// Wide enough for every item in the box's font, and as high as the control has made itself.
Size ComboIdealSize(BaseImplMFC& impl, const CComboBox& box, int minimumCharacters);

/// The least room in which a box can be used: its button and a few characters, though never more than its ideal size.
Size ComboLeastSize(BaseImplMFC& impl, const CComboBox& box);

/// The corners of the arrow on a drop button, the tip in the middle. The date edit draws its own with them too.
std::array<POINT, 3> DropArrowCorners(const CRect& button);

}  // namespace TeskLib
