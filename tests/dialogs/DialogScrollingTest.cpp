#include "support/DialogTest.h"

#include <TeskLib/Button.h>
#include <TeskLib/ButtonBox.h>
#include <TeskLib/CheckBox.h>
#include <TeskLib/RadioButton.h>
#include <TeskLib/StackedDialog.h>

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

    /// Turns the wheel over the dialog until the widget lies between the top and the bottom of its client area. False
    /// when the dialog stops scrolling first.
    static bool WheelIntoView(TestDialog& dialog, const BaseGUIObject& widget)
    {
        for (CRect place = RectOf(widget, dialog);;) {
            if (place.top >= 0 && place.bottom <= ClientRectOf(dialog).bottom)
                return true;
            Wheel(dialog, place.top < 0 ? 1 : -1);
            if (std::exchange(place, RectOf(widget, dialog)) == place)
                return false;
        }
    }

    /// Clicks the right arrow of the horizontal bar until the widget's right edge is in view. False when the dialog
    /// stops scrolling first.
    static bool ClickRightIntoView(TestDialog& dialog, const BaseGUIObject& widget)
    {
        for (CRect place = RectOf(widget, dialog);;) {
            const CRect client = ClientRectOf(dialog);
            if (place.right <= client.right)
                return true;
            Drive([&] { Click({dialog, client.right - 8, client.bottom + 8}); });
            if (std::exchange(place, RectOf(widget, dialog)) == place)
                return false;
        }
    }

    /// Where a check box has its box, which is in view while any of it is.
    static Spot AtItsStart(const BaseGUIObject& widget) { return {widget, 6, RectOf(widget).Height() / 2}; }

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

    // The window keeps the width that its bar had, and the layout takes it.
    ResizeClient(dialog, 400, 700);
    EXPECT_FALSE(HasStyle(dialog, WS_VSCROLL));
    EXPECT_EQ(Scrolled(), CSize(0, 0));
    const CRect back = RectOf(dialog.Find(L"placed"));
    EXPECT_EQ(back.TopLeft(), placed.TopLeft());
    EXPECT_EQ(back.right, ClientRectOf(dialog).right - (400 - placed.right));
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

TEST_F(DialogScrollingTest, TheWheelAndClicksReachEveryOptionOfALongPage)
{
    TestDialog& dialog = Open("sixty_options.ui");
    EXPECT_LE(ScreenRectOf(dialog).Height(), ScreenRectOf(GetDesktopWindow()).Height() * 95 / 100);
    for (const wchar_t* name : {L"option45", L"option59", L"option0"}) {
        const auto option = dialog.Find<CheckBox>(name);
        ASSERT_TRUE(WheelIntoView(dialog, *option)) << name;
        Click(*option);
        EXPECT_EQ(option->GetCheck(), CheckBoxStates::Checked) << name;
    }
}

TEST_F(DialogScrollingTest, TheButtonsBelowALongPageCanBeReached)
{
    TestDialog& dialog = Open("group_boxes_above_buttons.ui", Resizable());
    const auto ok = dialog.Find<ButtonBox>(L"buttonBox")->GetButton(StandardButton::OK);
    Recorder clicks(ok->clicked);
    ASSERT_TRUE(WheelIntoView(dialog, *ok));
    Click(*ok);
    EXPECT_EQ(clicks.Count(), 1);

    // Wider, the page follows the dialog, and still scrolls.
    const CRect client = ClientRectOf(dialog);
    const CRect group = RectOf(dialog.Find(L"groupBox_1"), dialog);
    ResizeClient(dialog, client.Width() + 200, client.Height());
    EXPECT_EQ(RectOf(dialog.Find(L"groupBox_1"), dialog).Width(), group.Width() + 200);
    EXPECT_TRUE(WheelIntoView(dialog, *dialog.Find(L"groupBox_1")));
    EXPECT_TRUE(WheelIntoView(dialog, *ok));
}

TEST_F(DialogScrollingTest, ContentThatFitsFollowsTheDialogWhenItGrows)
{
    TestDialog& dialog = OpenScrolling(400, 300, Ui::VBox({Ui::Widget("QProgressBar", "placed")}));
    const CRect placed = RectOf(dialog.Find(L"placed"));
    ResizeClient(dialog, 600, 300);
    EXPECT_EQ(RectOf(dialog.Find(L"placed")).Width(), placed.Width() + 200);
    EXPECT_FALSE(HasStyle(dialog, WS_HSCROLL));
    ResizeClient(dialog, 400, 300);
    EXPECT_EQ(RectOf(dialog.Find(L"placed")), placed);
}

TEST_F(DialogScrollingTest, TheBarsFollowWhatTheLayoutHolds)
{
    TestDialog& dialog = Open("sixty_options.ui");
    ASSERT_TRUE(HasStyle(dialog, WS_VSCROLL));
    const auto showLastOptions = [&](bool show) {
        for (int index = 20; index < 60; ++index)
            dialog.Find(L"option" + std::to_wstring(index))->Show(show, true);
        Settle();
    };
    showLastOptions(false);
    EXPECT_FALSE(HasStyle(dialog, WS_VSCROLL));
    showLastOptions(true);
    EXPECT_TRUE(HasStyle(dialog, WS_VSCROLL));
    EXPECT_TRUE(WheelIntoView(dialog, *dialog.Find(L"option59")));
}

TEST_F(DialogScrollingTest, EveryPageOfASettingsDialogReachesItsEndAtTheLeastSize)
{
    // Narrower than its design, the dialog scrolls sideways too, and that bar takes from the height of its layout.
    TestDialog& dialog = Open("settings.ui", Resizable());
    ResizeClient(dialog, 1, 1);
    const auto pages = dialog.Find<StackedDialog>(L"pages");
    const auto never = dialog.Find<RadioButton>(L"updateNever");
    ASSERT_TRUE(WheelIntoView(dialog, *never));
    Click(AtItsStart(*never));
    EXPECT_TRUE(never->Checked());
    for (const auto& [index, last] :
         {std::pair(1, L"toolbarTips"), std::pair(2, L"askEachTime"), std::pair(3, L"rememberPasswords")}) {
        // As a host does when the list's row changes.
        pages->SetCurrentIndex(index);
        Settle();
        const auto check = dialog.Find<CheckBox>(last);
        ASSERT_TRUE(WheelIntoView(dialog, *check)) << index;
        const CheckBoxStates before = check->GetCheck();
        Click(AtItsStart(*check));
        EXPECT_NE(check->GetCheck(), before) << index;
    }
    const auto ok = dialog.Find<ButtonBox>(L"buttonBox")->GetButton(StandardButton::OK);
    Recorder clicks(ok->clicked);
    ASSERT_TRUE(WheelIntoView(dialog, *ok));
    ASSERT_TRUE(ClickRightIntoView(dialog, *ok));
    Click(*ok);
    EXPECT_EQ(clicks.Count(), 1);
}

}  // namespace
}  // namespace TeskLib::Testing
