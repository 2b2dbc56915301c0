#include "support/DialogTest.h"

namespace TeskLib::Testing {
namespace {

const std::string kScrollArea = Ui::Widget("QScrollArea", "area");

class DialogScrollingTest : public DialogTest {
protected:
    /// A scrolling dialog of this design size, with a marker at (200, 200).
    TestDialog& OpenScrolling(int width, int height, const std::string& more = {})
    {
        return Open(Ui::Geometry(0, 0, width, height) + kScrollArea +
                        Ui::Widget("QProgressBar", "marker", Ui::Geometry(200, 200, 50, 20)) + more,
                    Resizable());
    }

    CSize Scrolled() { return CPoint(200, 200) - RectOf(TheDialog().Find(L"marker")).TopLeft(); }

    /// On the vertical bar, so far above its lower end.
    Spot OnVerticalBar(int fromBottom)
    {
        const CRect client = ClientRectOf(TheDialog());
        return {TheDialog(), client.right + 8, client.bottom - fromBottom};
    }
};

TEST_F(DialogScrollingTest, LargeDialogIsLimitedToItsShareOfTheScreenAndScrolls)
{
    TestDialog& dialog = OpenScrolling(3000, 2000);
    const CSize screen = ScreenRectOf(GetDesktopWindow()).Size();
    EXPECT_EQ(ScreenRectOf(dialog).Size(), CSize(screen.cx * 95 / 100, screen.cy * 95 / 100));
    ASSERT_TRUE(HasStyle(dialog, WS_HSCROLL | WS_VSCROLL));

    Drive([&] { Click(OnVerticalBar(8)); });
    EXPECT_EQ(Scrolled(), CSize(0, 60));
    Wheel(dialog, -1);
    EXPECT_EQ(Scrolled(), CSize(0, 120));
    Wheel(dialog, 3);
    EXPECT_EQ(Scrolled(), CSize(0, 0));
    Drive([&] { Click({dialog, ClientRectOf(dialog).right - 8, ClientRectOf(dialog).bottom + 8}); });
    EXPECT_EQ(Scrolled(), CSize(60, 0));
}

TEST_F(DialogScrollingTest, PagesAndThumbStopAtTheEndOfTheContent)
{
    TestDialog& dialog = OpenScrolling(400, 700);
    ResizeClient(dialog, 400, 300);
    ASSERT_FALSE(HasStyle(dialog, WS_HSCROLL));

    for (const int expected : {300, 400, 400}) {
        SendMessageW(dialog.GetHandle(), WM_VSCROLL, SB_PAGEDOWN, 0);
        EXPECT_EQ(Scrolled().cy, expected);
    }
    SendMessageW(dialog.GetHandle(), WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(Scrolled().cy, 400);
    Drive([&] { Drag(OnVerticalBar(40), OnVerticalBar(295)); });
    EXPECT_EQ(Scrolled().cy, 0);
}

TEST_F(DialogScrollingTest, WheelScrollsByTheSystemsLinesOrByPages)
{
    TestDialog& dialog = OpenScrolling(400, 2000);
    ResizeClient(dialog, 400, 300);
    UINT standard = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &standard, 0);
    for (const auto& [lines, step] : {std::pair(1U, 60), std::pair(3U, 60), std::pair(6U, 120), std::pair(9U, 180),
                                      std::pair(UINT{WHEEL_PAGESCROLL}, 300)}) {
        SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, lines, nullptr, 0);
        const int before = Scrolled().cy;
        Wheel(dialog, -1);
        EXPECT_EQ(Scrolled().cy - before, step) << lines;
    }
    SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, standard, nullptr, 0);
}

TEST_F(DialogScrollingTest, ContentComesBackWhenItFitsAgain)
{
    // The marker is placed once by its geometry, the other bar by the layout at every change of size.
    TestDialog& dialog = OpenScrolling(400, 700, Ui::VBox({Ui::Widget("QProgressBar", "placed")}));
    const CRect placed = RectOf(dialog.Find(L"placed"));
    EXPECT_FALSE(HasStyle(dialog, WS_VSCROLL));
    Wheel(dialog, -1);
    SendMessageW(dialog.GetHandle(), WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(Scrolled(), CSize(0, 0));

    ResizeClient(dialog, 400, 300);
    Wheel(dialog, -2);
    ResizeClient(dialog, 400, 450);
    EXPECT_EQ(Scrolled().cy, 180);
    EXPECT_EQ(RectOf(dialog.Find(L"placed")).top, placed.top - 180);

    ResizeClient(dialog, 400, 700);
    EXPECT_FALSE(HasStyle(dialog, WS_VSCROLL));
    EXPECT_EQ(Scrolled(), CSize(0, 0));
    EXPECT_EQ(RectOf(dialog.Find(L"placed")), placed);
}

TEST_F(DialogScrollingTest, MirroredDialogHasItsBarOnTheLeftAndScrollsTheOtherWay)
{
    SetReadingDirection(ReadingDirection::RightToLeft);
    TestDialog& dialog = OpenScrolling(3000, 2000);
    EXPECT_GT(OnVerticalBar(8).screen.x, ScreenRectOf(dialog).left);
    Drive([&] { Click(OnVerticalBar(8)); });
    EXPECT_EQ(Scrolled(), CSize(0, 60));

    const int before = ScreenRectOf(dialog.Find(L"marker")).left;
    SendMessageW(dialog.GetHandle(), WM_HSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(ScreenRectOf(dialog.Find(L"marker")).left, before + 60);
}

TEST_F(DialogScrollingTest, SliderDoesNotScrollTheDialog)
{
    TestDialog& dialog = OpenScrolling(3000, 2000);
    const HWND slider = CreateWindowW(TRACKBAR_CLASSW, L"", WS_CHILD | WS_VISIBLE, 10, 10, 100, 30, dialog.GetHandle(),
                                      nullptr, nullptr, nullptr);
    Focus(slider);
    Press(VK_RIGHT);
    ASSERT_EQ(SendMessageW(slider, TBM_GETPOS, 0, 0), 1);
    EXPECT_EQ(Scrolled(), CSize(0, 0));
}

TEST_F(DialogScrollingTest, UpArrowOfADarkDialogScrollsAndDoesNotCloseIt)
{
    SetGlobalSkinMode(SkinMode::Dark);
    TestDialog& dialog = OpenScrolling(3000, 2000);
    Wheel(dialog, -2);
    Drive([&] { Click(OnVerticalBar(ClientRectOf(dialog).bottom - 2)); });
    ASSERT_NE(dialog.GetHandle(), nullptr);
    EXPECT_EQ(Scrolled().cy, 60);
}

}  // namespace
}  // namespace TeskLib::Testing
