#include "MFC/core/TextShaping.h"

#include "core/ReadingDirection.h"

#include <cstdlib>

namespace TeskLib {

int ShapingCorrection(CDC dc, std::wstring_view text)
{
    if (!IsRightToLeft())
        return 0;
    const SaveDCGuard saved(dc);
    dc.IntersectClipRect({});
    ::SetTextAlign(dc, TA_UPDATECP);
    dc.MoveTo(0, 0);
    dc.TextOutW(0, 0, text);
    POINT end{};
    ::GetCurrentPositionEx(dc, &end);
    return end.x == 0 ? 0 : std::abs(end.x) - dc.GetTextExtent(text).cx;
}

CRect CorrectedForCentring(const CDC& dc, std::wstring_view text, CRect rect)
{
    rect.right -= ShapingCorrection(dc, text);
    return rect;
}

}  // namespace TeskLib
