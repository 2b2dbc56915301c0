#pragma once

#include "MFC/core/BaseImplMFC.h"

// The size rules that the scroll bar and the slider share.

namespace TeskLib {

/// Thick enough for a line of text in the font of the windows around the bar.
Size IdealBarSize(BaseImplMFC& bar, bool vertical);
Size MinimumIdealBarSize(BaseImplMFC& bar, bool vertical);

/// Expanding along the bar, fixed across it.
SizePolicy BarSizePolicy(bool vertical);

}  // namespace TeskLib
