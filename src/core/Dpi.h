#pragma once

#include "core/Numbers.h"

#include <TeskLib/TeskLibUtils.h>

namespace TeskLib {

/// A logical length in device pixels, truncated toward zero.
inline int Scaled(double length)
{
    return SaturatingCast<int>(length * TeskLibUtils::GetScaleFactor());
}

/// A length in device pixels as a logical one, truncated toward zero.
inline int Unscaled(double length)
{
    return SaturatingCast<int>(length / TeskLibUtils::GetScaleFactor());
}

}  // namespace TeskLib
