/*
 * Drives the tooltip through the tracking messages of the system's tooltip control and checks its
 * rectangle, pixels and visibility. Each test has its own host window, tip and tool description. A
 * tip is shown by handing over the description, then the position, then the activation, and the
 * last of these needs a tool marked as tracking.
 */
#include "MFC/controls/CustomTooltip.h"
#include "support/WindowTest.h"

namespace TeskLib::Testing {
namespace {

class CustomTooltipTest : public WindowTest {
protected:
    /// Returns the tip's rectangle on the screen.
    CRect Show(std::wstring text, CPoint at, CSize cell = {})
    {
        // Only the size of the cell should matter. The corner at 7, 7 differs from the tracked
        // points, so a tip placed by the cell's own position would be noticed.
        tool.rect = CRect(CPoint(7, 7), cell);
        // The pointer is good only until this call returns, because the text is a parameter.
        tool.lpszText = text.data();
        tip->Send(TTM_SETTOOLINFOW, 0, &tool);
        tip->Send(TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y));
        tip->Send(TTM_TRACKACTIVATE, TRUE, &tool);
        return tip->GetWindowRect();
    }

    // Members are built in the order of their declaration, so the host has to stand before the tip
    // that is created on it.
    HostWindow host;
    std::shared_ptr<CCustomTooltip> tip = CCustomTooltip::Create(CWnd::FromHandle(host));
    TTTOOLINFOW tool{.cbSize = sizeof(TTTOOLINFOW), .uFlags = TTF_TRACK};
};

TEST_F(CustomTooltipTest, CoversItsCellWithoutTakingTheFocus)
{
    // A cell that lies partly off the screen gets its tip on the screen.
    EXPECT_EQ(Show(L"ab", {-20, -5}, {100, 18}), CRect(0, 0, 108, 20));
    // The tip is larger than its cell by 8 in width and 2 in height: 100 by 18 becomes 108 by 20.
    EXPECT_EQ(Show(L"ab", {50, 60}, {100, 18}), CRect(50, 60, 158, 80));
    EXPECT_EQ(GetActiveWindow(), host);

    const Picture picture = Picture::Of(tip);
    // The frame lies directly around the white area. The right and bottom of a rectangle are
    // exclusive, so inside.bottom is already the row of the frame.
    const CRect inside = picture.BoundsOf(kWhite);
    EXPECT_EQ(picture.At(inside.left - 1, 10), 0x767676U);
    EXPECT_EQ(picture.At(50, inside.bottom), 0x767676U);
    // Fewer white pixels than the area holds means that text was drawn in it.
    EXPECT_LT(picture.Cropped(inside).Count(kWhite), inside.Width() * inside.Height());
}

TEST_F(CustomTooltipTest, WrapsAtTheMonitorsEdgeOrMovesLeftOntoItAndKeepsAmpersands)
{
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const std::wstring text = L"one two three four five six seven";
    // Shown where there is room, this gives the natural width and height for the comparisons
    // below.
    const CRect unhindered = Show(text, {0, 60});
    // A short text is moved left and not wrapped, so its width and height stay the same.
    EXPECT_EQ(Show(text, {screenWidth - 120, 60}),
              CRect(screenWidth - unhindered.Width(), 60, screenWidth, unhindered.bottom));

    // Wider than half the monitor: wrapped at the edge where there is room, and at half the monitor where there is not.
    std::wstring paragraph;
    for (int word = 0; word < 60; ++word)
        paragraph += text.substr(0, 9) + L" ";
    const CRect wrapped = Show(paragraph, {100, 60});
    EXPECT_LE(wrapped.right, screenWidth);
    EXPECT_GT(wrapped.Width(), screenWidth / 2);
    EXPECT_GT(wrapped.Height(), unhindered.Height());
    const CRect nearTheEdge = Show(paragraph, {screenWidth - 120, 60});
    EXPECT_EQ(nearTheEdge.right, screenWidth);
    // Lines break between words, so the widest may fall a little short of half the monitor, hence
    // the allowance of 20.
    EXPECT_GE(nearTheEdge.Width(), screenWidth / 2 - 20);
    EXPECT_LT(nearTheEdge.Width(), wrapped.Width());

    // An ampersand swallowed as a shortcut prefix would leave both widths equal.
    EXPECT_GT(Show(L"a&b", {0, 60}).Width(), Show(L"ab", {0, 60}).Width());
}

TEST_F(CustomTooltipTest, ShowsOnlyForATrackingTool)
{
    tip->Send(TTM_SETTOOLINFOW);
    TTTOOLINFOW plain{.cbSize = sizeof(TTTOOLINFOW)};
    // Three requests that must hide the tip: switching off, switching on without a tool, and
    // switching on with a tool that lacks the tracking flag. The tip is shown anew before each, so
    // that there is something to hide.
    const std::pair<bool, TTTOOLINFOW*> hiding[] = {{false, &tool}, {true, nullptr}, {true, &plain}};
    for (const auto& [activate, description] : hiding) {
        tip->Send(TTM_TRACKACTIVATE, TRUE, &tool);
        Settle();
        EXPECT_TRUE(tip->IsWindowVisible());
        tip->Send(TTM_TRACKACTIVATE, activate, description);
        EXPECT_FALSE(tip->IsWindowVisible());
    }
}

}  // namespace
}  // namespace TeskLib::Testing
