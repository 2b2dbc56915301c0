/*
 * Draws check boxes with DrawCheckBox into a bitmap in memory and reads single pixels back to see
 * which palette entry was used. The fixture gives the palette entries distinct colours, creates a
 * window of the class under test and passes both to the drawing call. The window matters because
 * its class, enabled state and background colour affect the result. Draw starts with a new canvas
 * each time, so what differs between two images comes from the skin, the window or the arguments.
 */
#include <TeskLib/SkinManager.h>
#include <TeskLib/TeskLibUtils.h>
#include <TeskLib/platform/Image.h>
#include <TeskLib/platform/Wnd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace TeskLib {
namespace {

using namespace Platform;
using enum Palette;

// The right and bottom edges are exclusive: the box is 16 by 16 pixels, column 19 is its last and
// column 20 is outside.
constexpr CRect kBox(4, 4, 20, 20);

class DrawCheckBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Every entry gets a colour of its own, so that a pixel tells which one was used.
        for (unsigned entry = 0; entry < kPaletteSize; ++entry)
            skin[static_cast<Palette>(entry)] = RGB(2 * entry, 255 - entry, 40);
        // Every other entry has 40 as its blue part, so pure blue can only come from the mark.
        skin[CheckMark] = RGB(0, 0, 255);
    }

    void Create(const wchar_t* className, DWORD style = 0, const wchar_t* text = L"")
    {
        // The client area is 80 by 24, which also sets the width of the canvas. WS_VISIBLE is not
        // given, so the window stays hidden.
        ASSERT_TRUE(window.CreateEx(0, className, text, WS_POPUP | style, CRect(0, 0, 80, 24), nullptr));
    }

    CImage Draw(int state, bool hovered = false, bool selected = false, int radius = 0, DWORD layout = 0)
    {
        CImage canvas;
        canvas.Create(window.GetClientRect().Width(), 24, 24);
        CMemoryDC dc(canvas);
        // Set before drawing, since LAYOUT_RTL mirrors the coordinates of what is drawn
        // afterwards.
        dc.SetLayout(layout);
        EXPECT_TRUE(TeskLibUtils::DrawCheckBox(&window, &dc, &skin, state, hovered, selected, kBox, radius));
        return canvas;
    }

    bool Shows(const CImage& image, Palette role) const
    {
        // Only exact matches count. Pixels blended at smoothed edges have other colours and are
        // not found.
        return std::ranges::count(Pixels::Of(image).values, Pixels::FromColor(skin.GetColor(role))) > 0;
    }

    SkinManager skin;
    CWnd window;
};

TEST_F(DrawCheckBoxTest, ColoursFollowStateAndSkin)
{
    struct Case {
        SkinMode mode;
        int state;
        bool enabled, hovered, selected;
        Palette fill, border;
    };
    const Case cases[] = {{SkinMode::Default, 1, false, false, false, CheckDisabledFill, CheckDisabledFill},
                          {SkinMode::Dark, 0, false, true, false, CheckDisabledBackground, ButtonDisabledBorder},
                          {SkinMode::Default, 2, true, true, true, CheckFill, CheckFill},
                          {SkinMode::Default, 3, true, false, false, CheckBackground, ControlFrame},
                          {SkinMode::Default, 0, true, true, false, ButtonBackground, ControlFrame},
                          {SkinMode::Dark, 1, true, true, false, ButtonHoverBackground, ButtonHoverBackground},
                          {SkinMode::Dark, 1, true, false, true, CheckFill, ButtonBorder},
                          {SkinMode::Dark, 0, true, true, false, DialogBackground, ButtonActiveBorder},
                          {SkinMode::Dark, 0, true, false, false, DialogBackground, ButtonBorder}};
    Create(WC_TREEVIEWW, TVS_FULLROWSELECT);
    for (const Case& each : cases) {
        // Tells which case failed by its index. The subtraction works only because the loop takes
        // the cases by reference.
        SCOPED_TRACE(&each - cases);
        skin.MarkSkinMode(each.mode);
        window.EnableWindow(each.enabled);
        const CImage image = Draw(each.state, each.hovered, each.selected);
        // The first point lies inside the box near its top left corner, clear of the mark, and the
        // second in the last column, on the border.
        EXPECT_EQ(image.GetPixel(7, 6), skin.GetColor(each.fill));
        EXPECT_EQ(image.GetPixel(19, 12), skin.GetColor(each.border));
        // The first column outside the box stays black, so nothing is painted beyond it.
        EXPECT_EQ(image.GetPixel(20, 12), 0u);
        // States 1 and 2 have a mark, even on a disabled box; 0 and 3 have none.
        EXPECT_EQ(Shows(image, CheckMark), each.state == 1 || each.state == 2);
    }
}

TEST_F(DrawCheckBoxTest, ACheckedBoxShowsATickAndAnIndeterminateOneABar)
{
    const auto rowsOfMark = [this](const CImage& image) {
        std::set<int> rows;
        const Pixels pixels = Pixels::Of(image);
        for (std::size_t at = 0; at < pixels.values.size(); ++at) {
            // Pixels are stored row by row, so dividing the index by the width gives the row: at a
            // width of 80, index 1000 is in row 12.
            if (pixels.values[at] == Pixels::FromColor(skin.GetColor(CheckMark)))
                rows.insert(static_cast<int>(at / static_cast<std::size_t>(pixels.width)));
        }
        return rows;
    };
    Create(WC_LISTVIEWW);
    // The bar is a single row at 4 + (16 + 1) / 2 = 12. A tick has to cover more than two rows.
    EXPECT_EQ(rowsOfMark(Draw(2)), std::set<int>{static_cast<int>(kBox.top) + (kBox.Height() + 1) / 2});
    EXPECT_GT(rowsOfMark(Draw(1)).size(), 2u);

    const std::pair<int, CheckBoxStates> states[] = {{BST_UNCHECKED, CheckBoxStates::Unchecked},
                                                     {BST_CHECKED, CheckBoxStates::Checked},
                                                     {BST_INDETERMINATE, CheckBoxStates::Indeterminate}};
    for (const auto& [platform, state] : states) {
        EXPECT_EQ(TeskLibUtils::ChBStateToMFCChBState(state), platform);
        EXPECT_EQ(TeskLibUtils::MFCChBStateToChBState(platform), state);
    }
    // Values outside either set of states fall back to unchecked.
    EXPECT_EQ(TeskLibUtils::ChBStateToMFCChBState(static_cast<CheckBoxStates>(5)), BST_UNCHECKED);
    EXPECT_EQ(TeskLibUtils::MFCChBStateToChBState(-1), CheckBoxStates::Unchecked);
}

TEST_F(DrawCheckBoxTest, ABoxDrawnAgainFollowsNewColours)
{
    Create(WC_LISTVIEWW);
    const COLORREF fill = skin.GetColor(CheckFill);
    const CImage first = Draw(1);
    // A box kept from the first drawing would still show the old colours here.
    skin[CheckFill] = RGB(1, 2, 3);
    skin[CheckMark] = RGB(4, 5, 6);
    const CImage recoloured = Draw(1);
    EXPECT_EQ(recoloured.GetPixel(7, 6), RGB(1, 2, 3));
    EXPECT_TRUE(Shows(recoloured, CheckMark));

    // With the first colours back, the whole image must match the first one, so the drawing in
    // between has left no trace.
    skin[CheckFill] = fill;
    skin[CheckMark] = RGB(0, 0, 255);
    EXPECT_EQ(Pixels::Of(Draw(1)).values, Pixels::Of(first).values);
}

TEST_F(DrawCheckBoxTest, RoundedCornersShowTheRow)
{
    Create(WC_TREEVIEWW, TVS_FULLROWSELECT);
    // With a radius of 6 the corner pixel at (4, 4) lies outside the rounding and shows what is
    // behind the box. No colour has been set yet, so that is the system's window colour.
    EXPECT_EQ(Draw(0, false, false, 6).GetPixel(4, 4), ::GetSysColor(COLOR_WINDOW));
    window.Send(TVM_SETBKCOLOR, 0, 0x123456);
    EXPECT_EQ(Draw(0, false, false, 6).GetPixel(4, 4), 0x123456u);
    // A selected row in this tree, which has full row selection, shows the selection colour
    // instead of the background.
    EXPECT_EQ(Draw(0, false, true, 6).GetPixel(4, 4), skin.GetColor(TreeSelection));

    // The same window object is used again for another class, so the old window has to go first.
    window.DestroyWindow();
    Create(WC_LISTVIEWW);
    window.Send(LVM_SETBKCOLOR, 0, 0x654321);
    // Unlike the tree, the list shows its own background even when selected is passed.
    EXPECT_EQ(Draw(0, false, true, 6).GetPixel(4, 4), 0x654321u);
    // CLR_NONE is no colour to paint with, so the system's window colour takes over again.
    window.Send(LVM_SETBKCOLOR, 0, CLR_NONE);
    EXPECT_EQ(Draw(0, false, false, 6).GetPixel(4, 4), ::GetSysColor(COLOR_WINDOW));
}

TEST_F(DrawCheckBoxTest, AMirroredContextMovesTheBoxAndKeepsTheTick)
{
    Create(WC_LISTVIEWW);
    const CImage plain = Draw(1);
    const CImage mirrored = Draw(1, false, false, 0, LAYOUT_RTL);
    // The box moves from columns 4 to 19 to columns 60 to 75, a shift of 80 - 20 - 4 = 56.
    const int shift = plain.GetWidth() - kBox.right - kBox.left;
    // Both rows are read from left to right, so a tick that was mirrored along with the box would
    // not match.
    for (int x = kBox.left; x < kBox.right; ++x)
        EXPECT_EQ(mirrored.GetPixel(x + shift, 9), plain.GetPixel(x, 9)) << x;
}

TEST_F(DrawCheckBoxTest, AButtonIsPaintedWholeWithItsCaption)
{
    // The last character is a solid block, which gives pixels in the exact text colour even where
    // the edges of letters are smoothed.
    Create(WC_BUTTONW, BS_CHECKBOX, L"Hill \u2588");
    const CImage image = Draw(0);
    // For a button the box starts at the left edge and not at the rectangle passed in, and the
    // background reaches the last pixel of the window.
    EXPECT_EQ(image.GetPixel(0, 12), skin.GetColor(ControlFrame));
    EXPECT_EQ(image.GetPixel(79, 23), skin.GetColor(DialogBackground));
    EXPECT_TRUE(Shows(image, LabelText));
    EXPECT_EQ(std::ranges::count(Pixels::Of(image).values, 0xFFFFFFu), 0) << "a white patch behind the caption";
    window.EnableWindow(false);
    EXPECT_TRUE(Shows(Draw(0), LabelDisabledText));

    // Without a context and a skin the call returns false. It also does so for a destroyed window,
    // even though a skin is passed.
    EXPECT_FALSE(TeskLibUtils::DrawCheckBox(&window, nullptr, nullptr, 0, false, false, kBox, 0));
    window.DestroyWindow();
    EXPECT_FALSE(TeskLibUtils::DrawCheckBox(&window, nullptr, &skin, 0, false, false, kBox, 0));
}

}  // namespace
}  // namespace TeskLib
