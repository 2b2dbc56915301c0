#pragma once

#include <TeskLib/Enums.h>
#include <TeskLib/platform/Win32.h>

namespace TeskLib {

/// The TTI_ value by which the system's balloons know an icon.
constexpr int SystemBalloonIcon(BalloonTipIconType icon)
{
    switch (icon) {
    case BalloonTipIconType::Info:
        return TTI_INFO;
    case BalloonTipIconType::Warning:
        return TTI_WARNING;
    case BalloonTipIconType::Error:
        return TTI_ERROR;
    default:
        return TTI_NONE;
    }
}

}  // namespace TeskLib
