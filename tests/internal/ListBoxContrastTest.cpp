/*
 * Reads single pixels to check that a list box under high contrast draws its own grid lines,
 * beneath filled rows and empty room alike.
 */
#include "../views/ListBoxFixture.h"
#include "internal/HighContrast.h"

namespace TeskLib::Testing {
namespace {

using ListBoxContrastTest = ListBoxFixture;

TEST_F(ListBoxContrastTest, DrawsItsOwnGridOverRowsAndEmptyRoom)
{
    PretendHighContrast();
    OpenList(2);
    TheDialog().SetSkinMode(SkinMode::HCMDark);
    list->SetShowGridlines(true);
    AddNumbers(2);

    const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
    for (const int row : {1, 5}) {
        // Row 1 is the second of the two added rows, while row 5 lies beyond them.
        const int bottom = CellRect(0).top + (row + 1) * RowHeight();
        EXPECT_EQ(PixelAt({list, 100, bottom - 1}), ink);
        EXPECT_EQ(PixelAt({list, Width(0) - 1, bottom - 3}), ink);
        EXPECT_NE(PixelAt({list, 100, bottom - 3}), ink);
    }
}

}  // namespace
}  // namespace TeskLib::Testing
