/*
 * Shows balloon tips on a progress bar and checks where they appear, how large they are, when they
 * vanish and what they leave behind. The tip is a top-level window of its own, so the tests find
 * it by its title and read its rectangle and pixels from outside. It appears after a delay, so a
 * test has to wait for it before measuring.
 */
#include "support/DialogTest.h"

#include <TeskLib/Exception.h>
#include <TeskLib/ProgressBar.h>

namespace TeskLib::Testing {
namespace {

using enum BalloonTipIconType;

// This must equal the id the tip uses for its timer: KillTimer also fails for an unknown id, and
// the check that no timer is left would then pass without testing anything.
constexpr UINT_PTR kHideTimer = 103;

/// A red icon image, side pixels square.
Bytes RedIcon(int side = 16)
{
    // The height is doubled because an icon's bitmap counts the colour rows and the mask rows
    // together: 32 for a side of 16.
    const BITMAPINFOHEADER header{sizeof header, side, 2 * side, 1, 32};
    const auto* first = reinterpret_cast<const unsigned char*>(&header);
    Bytes bytes(first, first + sizeof header);
    // Each pixel is stored as blue, green, red and alpha, so this is opaque red.
    for (int pixel = 0; pixel < side * side; ++pixel)
        bytes.insert(bytes.end(), {0, 0, 255, 255});
    // The mask, whose rows are whole 32-bit words.
    bytes.resize(bytes.size() + side * ((side + 31) / 32 * 4));
    return bytes;
}

class BalloonTipTest : public DialogTest {
protected:
    void OpenBar() { widget = OpenWidget<ProgressBar>("QProgressBar", Ui::Geometry(60, 80, 100, 20)); }

    // Returns null while there is no tip. IsWindowVisible is false for null, so callers need no
    // check of their own.
    static HWND Tip()
    {
        for (HWND window : TopLevelWindows()) {
            if (TextOf(window) == L"EditBalloonTip")
                return window;
        }
        return nullptr;
    }

    static CRect WaitForTip()
    {
        // An EXPECT, since ASSERT can't be used in a function that returns a value. After a
        // failure the rectangle means nothing.
        EXPECT_TRUE(WaitFor([] { return IsWindowVisible(Tip()); }));
        return ScreenRectOf(Tip());
    }

    CPoint Anchor() const { return Spot(widget, 0, 0).screen; }

    std::shared_ptr<ProgressBar> widget;
};

TEST_F(BalloonTipTest, AppearsAfterADelayFollowsItsDialogAndHidesItself)
{
    OpenBar();
    EXPECT_FALSE(widget->HideBalloonTipEx());
    ASSERT_TRUE(widget->ShowBalloonTipEx(L"T", L"x", Warning, false, false));
    // The tip counts as displayed as soon as the call succeeds, although its window is not visible
    // until the delay is over.
    EXPECT_TRUE(widget->IsBalloonTipDisplayed());
    EXPECT_FALSE(IsWindowVisible(Tip()));
    EXPECT_EQ(WaitForTip().TopLeft(), Anchor() - CSize(12, 0));
    // Showing the tip must not take the activation away from the dialog.
    EXPECT_EQ(GetActiveWindow(), TheDialog().GetHandle());

    const CRect dialog = ScreenRectOf(TheDialog());
    // The dialog moves 10 to the right and 5 up, and the tip has to keep its distance of 12 from
    // the anchor.
    SetWindowPos(TheDialog().GetHandle(), nullptr, dialog.left + 10, dialog.top - 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Settle();
    EXPECT_EQ(ScreenRectOf(Tip()).TopLeft(), Anchor() - CSize(12, 0));

    // Nothing asks the tip to hide, so it has to end by itself.
    EXPECT_TRUE(WaitFor([&] { return !widget->IsBalloonTipDisplayed(); }));
    EXPECT_FALSE(IsWindowVisible(Tip()));
}

TEST_F(BalloonTipTest, ATitleAddsALineAndAnIconItsWidth)
{
    OpenBar();
    widget->ShowBalloonTipEx(L"text", None, true, true);
    const CRect plain = WaitForTip();
    // The first flag is true here and the tip's bottom right corner lies by the anchor. The test
    // above passes false and finds the top left corner there.
    EXPECT_EQ(plain.BottomRight(), Anchor() + CSize(12, 10));

    widget->ShowBalloonTipEx(L"t", L"text", Error, true, true);
    // The new call must hide the old tip at once, or the wait below would measure the old one.
    EXPECT_FALSE(IsWindowVisible(Tip()));
    const CRect full = WaitForTip();
    EXPECT_EQ(full.Width(), plain.Width() + 5 + GetSystemMetrics(SM_CXSMICON));
    // Of the height, 45 pixels don't depend on the text. If a plain tip were 61 high, one line
    // would take 16 and the tip with a title would be 77.
    EXPECT_EQ(full.Height() - 45, 2 * (plain.Height() - 45));

    // An icon file that can't be found leaves a tip without an icon, not a failed call. A large
    // one keeps its 256 pixels.
    widget->ShowBalloonTipEx(L"text", TempDir() + L"missing.ico", true, true);
    EXPECT_EQ(WaitForTip(), plain);
    widget->ShowBalloonTipEx(L"text", WriteTempFile(L"large.ico", RedIcon(256)), true, true);
    EXPECT_EQ(WaitForTip().Width(), plain.Width() + 5 + 256);

    EXPECT_TRUE(widget->HideBalloonTipEx());
    // A value outside the enumeration is refused and must not leave a tip marked as displayed.
    EXPECT_FALSE(widget->ShowBalloonTipEx(L"text", static_cast<BalloonTipIconType>(9), true, true));
    EXPECT_FALSE(widget->IsBalloonTipDisplayed());
    // This progress bar was never created, so it has no window to show a tip for.
    EXPECT_THROW(ProgressBar().ShowBalloonTipEx(L"text", None, true, true), OrlaneUIException);
}

TEST_F(BalloonTipTest, AnIconFileIsScaledAndNeverLeakedAt144Dpi)
{
    OpenBar();
    const std::wstring path = WriteTempFile(L"red.ico", RedIcon());
    // The second call replaces the tip and its icon while the first is still pending, and the
    // number of GDI objects must not grow.
    EXPECT_EQ(GdiGrowth([&] {
                  widget->ShowBalloonTipEx(L"text", Info, false, true);
                  widget->ShowBalloonTipEx(L"text", path, false, true);
              }),
              0);
    WaitForTip();
    // An icon of 16 pixels becomes 24 at a scale of 1.5.
    EXPECT_EQ(Picture::Of(Tip()).BoundsOf(kRed).Size(), CSize(24, 24));
}

TEST_F(BalloonTipTest, StaysWhileTheCursorIsOnTheAnchorAndLeavesNoTimerBehind)
{
    OpenBar();
    widget->ShowBalloonTipEx(L"passing", None, true, false);
    WaitForTip();
    MoveMouse(Anchor());
    // The call reports success, but the tip stays visible because the cursor is on the anchor.
    EXPECT_TRUE(widget->HideBalloonTipEx());
    EXPECT_TRUE(IsWindowVisible(Tip()));

    widget->ShowBalloonTipEx(L"persistent", None, true, true);
    // KillTimer fails when there is no such timer, so a false result shows that the earlier tip's
    // timer was not carried over.
    EXPECT_FALSE(KillTimer(Tip(), kHideTimer));
}

TEST_F(BalloonTipTest, WorksAgainWhenItsDialogRunsAgain)
{
    TestDialog& dialog = Load(Ui::Widget("QProgressBar", "bar", Ui::Geometry(60, 80, 100, 20)));
    widget = dialog.Find<ProgressBar>(L"bar");
    // The same widget object serves both runs, so the first run must leave nothing that stops the
    // second tip. Closing the dialog also has to end the tip.
    for (int run = 0; run < 2; ++run) {
        dialog.RunModal([&] {
            EXPECT_TRUE(widget->ShowBalloonTipEx(L"text", None, true, true));
            WaitForTip();
            Press(VK_ESCAPE);
        });
        EXPECT_FALSE(widget->IsBalloonTipDisplayed());
    }
}

TEST_F(BalloonTipTest, RightToLeftAnchorsAtTheRightCorner)
{
    // The language is set before the dialog opens, so that its windows are created from right to
    // left.
    SetCurrentLanguage(L"ar-SA", true);
    OpenBar();
    widget->ShowBalloonTipEx(L"text", Info, false, true);
    const CRect tip = WaitForTip();
    EXPECT_TRUE(HasExStyle(Tip(), WS_EX_LAYOUTRTL));
    EXPECT_NEAR(tip.right - 12, ScreenRectOf(widget).right, 1);
    const Picture screen = Picture::OfScreen();
    const COLORREF outline = GetSysColor(COLOR_WINDOWTEXT);
    // The outline is sampled near the anchor at the top and then on both sides, so a shape
    // mirrored only in part would miss one of the points.
    EXPECT_EQ(screen.At(tip.right - 13, tip.top + 15), outline);
    EXPECT_EQ(screen.At(tip.right - 1, tip.bottom - 15), outline);
    EXPECT_EQ(screen.At(tip.left + 1, tip.bottom - 15), outline);
}

}  // namespace
}  // namespace TeskLib::Testing
