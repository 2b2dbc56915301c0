#include "MFC/controls/BarSizes.h"

#include "core/Dpi.h"

#include <TeskLib/platform/Gdi.h>

namespace TeskLib {

namespace {

constexpr int kIdealLength = 84;
constexpr int kMinimumLength = 11;
constexpr int kThickness = 22;
constexpr int kTextMargin = 5;

HFONT FontAround(HWND window)
{
    for (HWND ancestor = GetParent(window); ancestor; ancestor = GetParent(ancestor)) {
        if (const LRESULT font = SendMessageW(ancestor, WM_GETFONT, 0, 0))
            return reinterpret_cast<HFONT>(font);
    }
    return nullptr;
}

}  // namespace

Size IdealBarSize(BaseImplMFC& bar, bool vertical)
{
    const int length = Scaled(kIdealLength);
    const int thickness = Scaled(kThickness);
    Size size = vertical ? Size(thickness, length) : Size(length, thickness);
    if (const HWND window = bar.Handle()) {
        const HFONT font = FontAround(window);
        if (!font)
            return size;
        const CClientDC dc(window);
        const SelectObjectGuard selected(dc, font);
        const TEXTMETRICW text = dc.GetTextMetricsW();
        size = size.GetInflated(vertical ? Size(text.tmAveCharWidth + kTextMargin, 0)
                                         : Size(0, text.tmHeight + kTextMargin));
    }
    return size.GetInflated(bar.MinimumSize());
}

Size MinimumIdealBarSize(BaseImplMFC& bar, bool vertical)
{
    Size size = IdealBarSize(bar, vertical);
    (vertical ? size.height : size.width) = Scaled(kMinimumLength);
    return size;
}

SizePolicy BarSizePolicy(bool vertical)
{
    using enum SizePolicy::Policy;
    return vertical ? SizePolicy(Fixed, Expanding) : SizePolicy(Expanding, Fixed);
}

}  // namespace TeskLib
