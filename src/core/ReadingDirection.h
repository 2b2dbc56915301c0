#pragma once

#include <TeskLib/Config.h>

namespace TeskLib {

/// Whether the configured reading direction is right to left.
inline bool IsRightToLeft()
{
    return GetReadingDirection() != ReadingDirection::LeftToRight;
}

}  // namespace TeskLib
