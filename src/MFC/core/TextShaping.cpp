#include "MFC/core/TextShaping.h"

#include "core/ReadingDirection.h"

#include <TeskLib/platform/Image.h>

#include <algorithm>
#include <cstdint>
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

int InkEnd(const CDC& dc, std::wstring_view text, UINT format)
{
    constexpr COLORREF kPaper = RGB(255, 255, 255);
    const CSize extent = dc.GetTextExtent(text);
    if (extent.cx == 0)
        return 0;
    // Room for the ink to run past the measured end.
    const CRect room(0, 0, extent.cx + extent.cy, extent.cy);
    CBitmap bitmap(dc, room.Size());
    if (!bitmap)
        return extent.cx;
    {
        CMemoryDC memory(bitmap, dc);
        memory.SetLayout(dc.GetLayout());
        const SelectObjectGuard font(memory, ::GetCurrentObject(dc, OBJ_FONT));
        memory.FillSolidRect(room, kPaper);
        memory.SetTextColor(RGB(0, 0, 0));
        memory.SetBkMode(TRANSPARENT);
        memory.DrawTextW(text, room, format | DT_NOCLIP);
    }
    // Mirrored, x = 0 is the bitmap's last column.
    const Pixels pixels = Pixels::Of(bitmap);
    const std::uint32_t blank = Pixels::FromColor(kPaper);
    int first = pixels.width;
    int last = -1;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if ((pixels.values[static_cast<size_t>(y) * pixels.width + x] & 0xFFFFFF) != blank) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    if (last < 0)
        return 0;
    return dc.IsMirrored() ? pixels.width - first : last + 1;
}

CRect CorrectedForCentring(const CDC& dc, std::wstring_view text, CRect rect)
{
    rect.right -= ShapingCorrection(dc, text);
    return rect;
}

}  // namespace TeskLib
