/*
 * Works out how wide a combo box has to be for its texts, and where the corners of a drop arrow
 * lie. Both size functions measure in the box's own font and add the same allowance for frame and
 * button; without a window they fall back on the minimum size.
 */
#include "MFC/editors/ComboBoxRules.h"

#include "core/Dpi.h"

namespace TeskLib {

namespace {

/// The box's frame and button around a text of this width.
int ComboWidthAround(double textWidth)
{
    constexpr int kTextPadding = 7;
    return SaturatingCast<int>(textWidth + 2 * GetSystemMetrics(SM_CXEDGE) + kTextPadding +
                               GetSystemMetrics(SM_CXVSCROLL));
}

}  // namespace

int ComboWidthForItems(const CComboBox& box, int minimumCharacters,
                       const std::function<int(CDC& dc, int index)>& measureItem)
{
    constexpr int kCharactersOfEmptyBox = 7;

    CClientDC dc(&box);
    const SelectObjectGuard font(dc, box.GetFont());
    const int count = box.GetCount();
    // An empty list still gets room for seven characters.
    double widest = count > 0 ? 0 : kCharactersOfEmptyBox * dc.GetTextExtent(L"x").cx;
    for (int index = 0; index < count; ++index)
        widest = std::max<double>(widest, measureItem(dc, index));
    // Zero or less sets no minimum. The product is formed in double, so a huge count cannot
    // overflow before ComboWidthAround saturates it.
    if (minimumCharacters > 0)
        widest = std::max(widest, static_cast<double>(minimumCharacters) * dc.GetTextExtent(L"X").cx);
    return ComboWidthAround(widest);
}

Size ComboIdealSize(BaseImplMFC& impl, const CComboBox& box, int minimumCharacters)
{
    if (!box.GetSafeHwnd())
        return impl.MinimumSize();
    const int width = ComboWidthForItems(
        box, minimumCharacters, [&box](CDC& dc, int index) { return dc.GetTextExtent(box.GetLBText(index)).cx; });
    return Size(width, box.GetClientRect().Height()).GetInflated(impl.MinimumSize());
}

Size ComboLeastSize(BaseImplMFC& impl, const CComboBox& box)
{
    constexpr int kLeastCharacters = 4;

    if (!box.GetSafeHwnd())
        return impl.MinimumSize();
    CClientDC dc(&box);
    const SelectObjectGuard font(dc, box.GetFont());
    const Size least(ComboWidthAround(kLeastCharacters * dc.GetTextExtent(L"x").cx), box.GetClientRect().Height());
    return least.GetDeflated(impl.IdealSize());
}

std::array<POINT, 3> DropArrowCorners(const CRect& button)
{
    const int reach = Scaled(4);
    const int x = button.left + button.Width() / 2;
    // The height is halved without adding the top, so the button has to start at y = 0. At a scale
    // of 1, a button from x = 180 to 200 and 24 high gives (186, 11), (190, 16) and (194, 11).
    const int y = button.Height() / 2;
    return {{{x - reach, y - Scaled(1)}, {x, y + reach}, {x + reach, y - Scaled(1)}}};
}

}  // namespace TeskLib
