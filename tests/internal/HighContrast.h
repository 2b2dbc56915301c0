#pragma once

#include "MFC/core/SystemSettings.h"

namespace TeskLib::Testing {

/// Has the library take high contrast for switched on, which cannot really be done under Wine.
inline void PretendHighContrast()
{
    querySystemSetting = [](UINT action, UINT parameter, void* data, UINT flags) -> BOOL {
        if (action != SPI_GETHIGHCONTRAST)
            return SystemParametersInfoW(action, parameter, data, flags);
        static_cast<HIGHCONTRASTW*>(data)->dwFlags = HCF_HIGHCONTRASTON;
        return TRUE;
    };
}

}  // namespace TeskLib::Testing
