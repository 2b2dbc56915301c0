#include "MFC/core/DialogFont.h"

#include <TeskLib/Config.h>

namespace TeskLib {

CFont MakeDialogFont()
{
    const auto configured = GetFontInfo();
    LOGFONTW description{
        .lfHeight = configured->lfHeight, .lfWidth = configured->lfWidth, .lfCharSet = configured->lfCharSet};
    SetFaceName(description, configured->lfFaceName);
    CFont font;
    font.CreatePointFontIndirect(description);
    return font;
}

}  // namespace TeskLib
