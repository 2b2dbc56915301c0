/*
 * Drives real dialogs with mouse, wheel and keys and checks how the whole dialog scrolls when its
 * content is larger than its window. Each test opens a dialog, from inline descriptions or from a
 * .ui file, sizes it through its client area or by its frame corner, and then compares rectangles,
 * bar styles, focus or control states with what it expects. The bars belong to the dialog's own
 * window, so widgets outside the scroll area move with the rest. The fixture turns movement into
 * numbers by way of a marker at a known place, and its reach helpers scroll step by step as a user
 * would, reporting failure once a step moves nothing.
 */
#include "support/DialogTest.h"

#include <TeskLib/Button.h>
#include <TeskLib/ButtonBox.h>
#include <TeskLib/CheckBox.h>
#include <TeskLib/ListBox.h>
#include <TeskLib/RadioButton.h>
#include <TeskLib/StackedDialog.h>

namespace TeskLib::Testing {
namespace {

// An empty area without geometry, put in front of the other widgets. Those are its siblings and
// not its children, so the tests that use it place their widgets in dialog coordinates.
const std::string kScrollArea = Ui::Widget("QScrollArea", "area");

/// Sixty fields, 30 pixels apart from y = 10, each 200 x 22.
std::string Fields()
{
    // The last field starts at 10 + 30 * 59 = 1780 and ends at 1802, so a dialog that is to hold
    // them all needs a design height above that.
    std::string fields;
    for (int field = 0; field < 60; ++field)
        fields += Ui::Widget("QLineEdit", "field" + std::to_string(field), Ui::Geometry(10, 10 + 30 * field, 200, 22));
    return fields;
}

class DialogScrollingTest : public DialogTest {
protected:
    /// A scrolling dialog of this design size, with a marker at (200, 200).
    TestDialog& OpenScrolling(int width, int height, const std::string& more = {})
    {
        // The description passed as more comes after the marker, so it can add widgets or a layout
        // but does not change where the marker is drawn.
        return Open(Ui::Geometry(0, 0, width, height) + kScrollArea +
                        Ui::Widget("QProgressBar", "marker", Ui::Geometry(200, 200, 50, 20)) + more,
                    Resizable());
    }

    // How far the view has moved right and down, taken as the marker's design position less its
    // present one: a marker now at (200, 140) gives (0, 60). This needs a dialog from
    // OpenScrolling, since other dialogs have no marker.
    CSize Scrolled() { return CPoint(200, 200) - RectOf(TheDialog().Find(L"marker")).TopLeft(); }

    /// Turns the wheel over the dialog, at its middle or at that point of its client area, until the widget lies
    /// between the top and the bottom of its client area. False when the dialog stops scrolling first.
    static bool WheelIntoView(TestDialog& dialog, const BaseGUIObject& widget, std::optional<CPoint> at = {})
    {
        // Only the vertical position counts, so a widget may be in view here and still lie beyond
        // the right edge; ClickRightIntoView deals with that. The widget has to fit into the
        // client height, because its top and its bottom must be inside at the same scroll
        // position.
        for (CRect place = RectOf(widget, dialog);;) {
            if (place.top >= 0 && place.bottom <= ClientRectOf(dialog).bottom)
                return true;
            // A top above the view needs a notch up, which is positive, and otherwise the bottom
            // is below the view and needs a notch down. The caller gives a point when a control
            // under the middle would keep the wheel for itself.
            Wheel(at ? Spot(dialog, *at) : Spot(dialog), place.top < 0 ? 1 : -1);
            // The exchange stores the new rectangle and hands back the old one. If the two are
            // equal, the notch moved nothing, so the dialog is at its end and further turns would
            // not help.
            if (std::exchange(place, RectOf(widget, dialog)) == place)
                return false;
        }
    }

    /// Clicks the right arrow of the horizontal bar until the widget's right edge is in view, or with only its start,
    /// so far of its left part as AtItsStart needs. False when the dialog stops scrolling first.
    static bool ClickRightIntoView(TestDialog& dialog, const BaseGUIObject& widget, bool onlyItsStart = false)
    {
        // The arrow only moves the view to the right, so just the right limit is tested. With
        // onlyItsStart, 12 pixels from the left edge must be in view, which covers the point 6
        // pixels in that AtItsStart clicks.
        for (CRect place = RectOf(widget, dialog);;) {
            const CRect client = ClientRectOf(dialog);
            if ((onlyItsStart ? place.left + 12 : place.right) <= client.right)
                return true;
            // The bar lies outside the client area, so its right arrow is 8 pixels below the
            // client's bottom and 8 in from its right. Windows runs a modal loop from the press on
            // a bar or frame until the release; such clicks and drags go through Drive here, while
            // clicks on widgets do not.
            Drive([&] { Click({dialog, client.right - 8, client.bottom + 8}); });
            if (std::exchange(place, RectOf(widget, dialog)) == place)
                return false;
        }
    }

    /// Where a check box has its box, which is in view while any of it is.
    static Spot AtItsStart(const BaseGUIObject& widget) { return {widget, 6, RectOf(widget).Height() / 2}; }

    /// Drags the lower right corner of the frame so that the window gets this size, or as near as it goes.
    static void DragCornerTo(const TestDialog& dialog, CSize size)
    {
        // The size is that of the whole window with its frame, unlike the client size that
        // ResizeClient takes. Both ends of the drag are 2 pixels inside the corner, so the offset
        // cancels out: from 400 x 300 to 600 x 400 the mouse goes from (398, 298) to (598, 398)
        // relative to the window's corner. A size of 1 x 1 asks for less than a dialog can have
        // and so finds its least size.
        const CRect outer = ScreenRectOf(dialog);
        Drive([&] {
            Drag(CPoint(outer.right - 2, outer.bottom - 2), CPoint(outer.left + size.cx - 2, outer.top + size.cy - 2));
        });
    }

    /// On the vertical bar, so far above its lower end.
    Spot OnVerticalBar(int fromBottom)
    {
        // The x is 8 pixels beyond the client's right edge. In a mirrored dialog client
        // coordinates run from right to left, so the same sum lands on the bar at the left. A
        // distance of 8 hits the down arrow, and one of nearly the client's height hits the up
        // arrow.
        const CRect client = ClientRectOf(TheDialog());
        return {TheDialog(), client.right + 8, client.bottom - fromBottom};
    }
};

// Goes through the tab order in both directions and past both of its ends, so the view has to move
// by single fields and by the full height of the content.
TEST_F(DialogScrollingTest, TabAndShiftTabScrollTheLeastDistanceThatShowsTheFocus)
{
    TestDialog& dialog = Open(Ui::Geometry(0, 0, 250, 1810) + kScrollArea + Fields(), Resizable());
    ResizeClient(dialog, 300, 300);
    const auto field = [&](int number) { return HandleOf(dialog.Find(L"field" + std::to_wstring(number))); };
    const int bottom = ClientRectOf(dialog).bottom;
    ASSERT_EQ(GetFocus(), field(0));

    // A field that is in view does not move the view; one below it comes up just far enough.
    for (int number = 1; number < 60; ++number) {
        Press(VK_TAB);
        ASSERT_EQ(GetFocus(), field(number));
        // Field 0 ends at 10 + 22 = 32. In a view 300 high, field 8 ends at 272 and stays where it
        // is, while field 9 would end at 302, so the view moves by 2 and the field ends at 300.
        const int designBottom = 32 + 30 * number;
        EXPECT_EQ(RectOf(field(number)).bottom, designBottom <= bottom ? designBottom : bottom) << number;
    }
    // Tab after the last field wraps to the first, which comes in from above and stops with its
    // top at 0. The 10 pixels over it stay hidden, since showing them would be more than the least
    // distance.
    Press(VK_TAB);
    EXPECT_EQ(RectOf(field(0)).top, 0);
    Press({VK_SHIFT, VK_TAB});
    EXPECT_EQ(RectOf(field(59)).bottom, bottom);
    Type(L"seen");
    EXPECT_EQ(TextOf(field(59)), L"seen");
    // Field 58 was already in view 30 pixels above field 59, so going back to it must not scroll.
    Press({VK_SHIFT, VK_TAB});
    EXPECT_EQ(RectOf(field(58)).bottom, bottom - 30);
}

// Here the fields sit in a grid inside the area's content widget, and the layout decides their
// places. The test therefore works without design coordinates and asks only that each focused
// field is wholly visible.
TEST_F(DialogScrollingTest, TabKeepsTheFocusInSightInAScrollAreaLaidOutByItsDesigner)
{
    std::string cells;
    for (int row = 0; row < 40; ++row)
        cells += Ui::Cell(row, 0, Ui::Widget("QLineEdit", "field" + std::to_string(row)));
    TestDialog& dialog =
        Open(Ui::Geometry(0, 0, 300, 1400) +
                 Ui::VBox({Ui::Widget("QScrollArea", "area", Ui::Widget("QWidget", "content", Ui::Grid(cells)))}),
             Resizable());
    ResizeClient(dialog, 300, 200);
    // The client area in screen coordinates, taken once because the window itself does not move.
    // Intersecting it with a field gives back the field only if no edge sticks out on either axis.
    const CRect view(Spot(dialog, 0, 0).screen, ClientRectOf(dialog).Size());
    for (int row = 1; row < 40; ++row) {
        Press(VK_TAB);
        const CRect field = ScreenRectOf(GetFocus());
        EXPECT_EQ(view & field, field) << row;
    }
}

TEST_F(DialogScrollingTest, TabShowsTheFieldOfASpinEditWiderThanTheView)
{
    // The spin edit, with its buttons, is wider than the view, and its field is not.
    TestDialog& dialog = Open(Ui::Geometry(0, 0, 900, 300) + kScrollArea +
                                  Ui::Widget("QLineEdit", "near", Ui::Geometry(10, 10, 100, 22)) +
                                  Ui::Widget("QSpinBox", "spin", Ui::Geometry(100, 50, 310, 22)),
                              Resizable());
    ResizeClient(dialog, 300, 300);
    const CRect view(Spot(dialog, 0, 0).screen, ClientRectOf(dialog).Size());
    Focus(dialog.Find(L"near"));
    Press(VK_TAB);
    const CRect field = ScreenRectOf(GetFocus());
    // The focus must be on the inner field and not on the spin edit itself, or the checks below
    // would measure the wrong window.
    ASSERT_NE(GetFocus(), HandleOf(dialog.Find(L"spin")));
    ASSERT_LT(field.Width(), view.Width());
    EXPECT_EQ(view & field, field);
    // The outer control starts at 100 and is 310 wide, so it cannot be shown whole. Its left edge
    // must still be in view after the scroll that shows the field.
    EXPECT_GE(ScreenRectOf(dialog.Find(L"spin")).left, view.left);
}

class DialogScrollingFocusTest : public DialogScrollingTest, public testing::WithParamInterface<ReadingDirection> {};

// The same steps run in both reading directions. Positions are measured from the leading corner,
// so one set of expected values serves both.
TEST_P(DialogScrollingFocusTest, FocusGivenOtherwiseComesIntoViewOnBothAxesOrWithItsTopWhenTaller)
{
    SetReadingDirection(GetParam());
    TestDialog& dialog = Open(Ui::Geometry(0, 0, 900, 1500) + kScrollArea +
                                  Ui::Widget("QLineEdit", "near", Ui::Geometry(10, 10, 100, 22)) +
                                  Ui::Widget("QLineEdit", "wide", Ui::Geometry(600, 700, 250, 22)) +
                                  Ui::Widget("QPlainTextEdit", "tall", Ui::Geometry(20, 900, 200, 500)) +
                                  Ui::Widget("QLineEdit", "cut", Ui::Geometry(10, 280, 100, 22)),
                              Resizable());
    ResizeClient(dialog, 300, 300);
    // Where a widget lies in the client area, measured from its leading corner.
    const auto place = [&](const wchar_t* name) {
        const CRect rect = ScreenRectOf(dialog.Find(name));
        const CPoint origin = Spot(dialog, 0, 0).screen;
        // A mirrored dialog has its client origin at the right edge of the screen rectangle, so
        // distances are taken leftwards and left and right change places. With the origin at x =
        // 500, a widget from 380 to 480 gives 20 to 120.
        if (GetParam() == ReadingDirection::RightToLeft)
            return CRect(origin.x - rect.right, rect.top - origin.y, origin.x - rect.left, rect.bottom - origin.y);
        return CRect(rect.left - origin.x, rect.top - origin.y, rect.right - origin.x, rect.bottom - origin.y);
    };
    const CSize view = ClientRectOf(dialog).Size();

    // The order of these three matters. The wide field lies right of and below the view, so it
    // stops at the lower right corner. From there the tall one is cut off at the left and is
    // higher than the view, so its top left corner is shown, and the near field then comes back
    // from above and from the left.
    dialog.SetFocusToCtrl(dialog.Find(L"wide").get());
    EXPECT_EQ(place(L"wide").BottomRight(), CPoint(view.cx, view.cy));
    dialog.SetFocusToCtrl(dialog.Find(L"tall").get());
    EXPECT_EQ(place(L"tall").TopLeft(), CPoint(0, 0));
    Focus(dialog.Find(L"near"));
    EXPECT_EQ(place(L"near").TopLeft(), CPoint(0, 0));

    // What is clicked is seen, and stays under the mouse.
    const CRect cut = place(L"cut");
    // After the near field the view stands at (10, 10), so this field spans 270 to 292. It must
    // stick out at the bottom, or its staying in place would prove nothing; the click 4 pixels
    // below its top still hits the visible part.
    ASSERT_GT(cut.bottom, view.cy);
    Click({dialog.Find(L"cut"), 20, 4});
    ASSERT_EQ(GetFocus(), HandleOf(dialog.Find(L"cut")));
    EXPECT_EQ(place(L"cut"), cut);
}

INSTANTIATE_TEST_SUITE_P(Directions, DialogScrollingFocusTest,
                         testing::Values(ReadingDirection::LeftToRight, ReadingDirection::RightToLeft),
                         [](const auto& run) {
                             return run.param == ReadingDirection::RightToLeft ? "Mirrored" : "Plain";
                         });

// Covers both sides of the rule: a key that the focused control uses stays with that control, and
// otherwise the dialog scrolls and the focus moves only if its widget has left the view.
TEST_F(DialogScrollingTest, PageKeysScrollWhereTheFocusedControlHasNoUseForThem)
{
    TestDialog& dialog = Open(Ui::Geometry(0, 0, 250, 1850) + kScrollArea +
                                  Ui::Widget("QPushButton", "button", Ui::Geometry(10, 10, 80, 24)) + Fields() +
                                  Ui::Widget("QPushButton", "last", Ui::Geometry(10, 1815, 80, 24)),
                              Resizable());
    ResizeClient(dialog, 300, 300);
    const HWND button = HandleOf(dialog.Find(L"button"));
    const HWND last = HandleOf(dialog.Find(L"last"));
    const auto field = [&](int number) { return HandleOf(dialog.Find(L"field" + std::to_wstring(number))); };
    const auto scrolled = [&] { return 10 - RectOf(button).top; };
    // The fields lie 30 pixels apart from 10, so the first that a page shows whole.
    const auto firstFieldShownFrom = [](int top) { return (top - 10 + 29) / 30; };
    const int page = ClientRectOf(dialog).Height();

    // The focus goes along with the page, to the first widget there that takes it, and typing goes where it is seen.
    Focus(field(5));
    Press(VK_NEXT);
    EXPECT_EQ(scrolled(), page);
    EXPECT_EQ(GetFocus(), field(firstFieldShownFrom(page)));
    Type(L"seen");
    EXPECT_EQ(TextOf(field(firstFieldShownFrom(page))), L"seen");
    Press(VK_PRIOR);
    EXPECT_EQ(scrolled(), 0);
    EXPECT_EQ(GetFocus(), button);
    // Ctrl+End moves the caret in a line edit, so the dialog must leave the key to it. The same
    // key on the button below does scroll.
    Focus(field(5));
    Press({VK_CONTROL, VK_END});
    EXPECT_EQ(scrolled(), 0);
    EXPECT_EQ(GetFocus(), field(5));

    Focus(button);
    Press({VK_CONTROL, VK_END});
    SCROLLINFO bar{.cbSize = sizeof bar, .fMask = SIF_ALL};
    GetScrollInfo(dialog.GetHandle(), SB_VERT, &bar);
    // The range of a Windows scroll bar includes its maximum, so the last position that can be
    // reached is nMax + 1 less the page. With nMax 1849 and a page of 300 that is 1550, and the
    // first whole field there is 52, which starts at 1570.
    const int end = bar.nMax + 1 - static_cast<int>(bar.nPage);
    EXPECT_EQ(scrolled(), end);
    EXPECT_EQ(GetFocus(), field(firstFieldShownFrom(end)));

    // Where the focus still shows, it stays.
    Focus(last);
    Press(VK_NEXT);
    EXPECT_EQ(scrolled(), end);
    EXPECT_EQ(GetFocus(), last);
    Press({VK_CONTROL, VK_HOME});
    EXPECT_EQ(scrolled(), 0);
    EXPECT_EQ(GetFocus(), button);
}

// Both axes overflow here, so both bars appear. An arrow click and a wheel notch each move 60
// pixels, and three notches up from 120 stop at 0 instead of going past the start.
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

    // Content of 700 in a view of 300 can scroll by 400. The first page moves 300, the second only
    // the remaining 100, and the third nothing.
    for (const int expected : {300, 400, 400}) {
        SendMessageW(dialog.GetHandle(), WM_VSCROLL, SB_PAGEDOWN, 0);
        EXPECT_EQ(Scrolled().cy, expected);
    }
    // This command is expected to leave the view at its end, and the drag below relies on that: 40
    // pixels above the bar's lower end it has to take hold of the thumb. Letting go 295 above the
    // end is close to the top of the bar, which gives position 0.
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
    // The wheel setting belongs to the user's system and not to this process, so it is read first
    // and put back after the loop. The loop uses EXPECT, because a failing ASSERT would leave the
    // test before the setting is restored.
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &standard, 0);
    // The steps correspond to 20 pixels a line but at least 60: 1 and 3 lines both give 60, 6 give
    // 120 and 9 give 180. Scrolling by pages gives the view's height of 300. The sum of 720 stays
    // below the 1700 that the content can scroll, so no step is cut short.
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
    // While the content fits there is no bar, and neither the wheel nor a scroll message sent
    // directly may move it.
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
    // The right margin must be the same as at first, measured from the client's present right
    // edge. If the widget ended at 389 of 400, it has to end 11 pixels before the new edge.
    EXPECT_EQ(back.right, ClientRectOf(dialog).right - (400 - placed.right));
}

TEST_F(DialogScrollingTest, MirroredDialogHasItsBarOnTheLeftAndScrollsTheOtherWay)
{
    SetReadingDirection(ReadingDirection::RightToLeft);
    TestDialog& dialog = OpenScrolling(3000, 2000);
    EXPECT_GT(OnVerticalBar(8).screen.x, ScreenRectOf(dialog).left);
    Drive([&] { Click(OnVerticalBar(8)); });
    EXPECT_EQ(Scrolled(), CSize(0, 60));

    // Measured on the screen, because mirrored client coordinates would hide the direction. A line
    // forward moves the content 60 pixels to the right, where a plain dialog would move it to the
    // left.
    const int before = ScreenRectOf(dialog.Find(L"marker")).left;
    SendMessageW(dialog.GetHandle(), WM_HSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(ScreenRectOf(dialog.Find(L"marker")).left, before + 60);
}

// A trackbar reports its moves to its parent as WM_HSCROLL, the message that the dialog's own
// horizontal bar sends too. The dialog has to tell them apart.
TEST_F(DialogScrollingTest, SliderDoesNotScrollTheDialog)
{
    TestDialog& dialog = OpenScrolling(3000, 2000);
    const HWND slider = CreateWindowW(TRACKBAR_CLASSW, L"", WS_CHILD | WS_VISIBLE, 10, 10, 100, 30, dialog.GetHandle(),
                                      nullptr, nullptr, nullptr);
    Focus(slider);
    Press(VK_RIGHT);
    // The slider's move from 0 to 1 proves that the key arrived and was handled, so the unmoved
    // view below means something.
    ASSERT_EQ(SendMessageW(slider, TBM_GETPOS, 0, 0), 1);
    EXPECT_EQ(Scrolled(), CSize(0, 0));
}

TEST_F(DialogScrollingTest, UpArrowOfADarkDialogScrollsAndDoesNotCloseIt)
{
    SetGlobalSkinMode(SkinMode::Dark);
    TestDialog& dialog = OpenScrolling(3000, 2000);
    Wheel(dialog, -2);
    // This lies 2 pixels below the top of the bar, on its up arrow. Two notches have scrolled 120,
    // and one line back leaves 60.
    Drive([&] { Click(OnVerticalBar(ClientRectOf(dialog).bottom - 2)); });
    ASSERT_NE(dialog.GetHandle(), nullptr);
    EXPECT_EQ(Scrolled().cy, 60);
}

TEST_F(DialogScrollingTest, TheWheelAndClicksReachEveryOptionOfALongPage)
{
    // As a dialog of its size without a scroll area, beside the bar that reaches the rest.
    const CSize drawn = ClientRectOf(Open(Ui::Geometry(0, 0, 300, 220))).Size();
    DestroyDialogs();
    TestDialog& dialog = Open("sixty_options.ui");
    EXPECT_EQ(ClientRectOf(dialog).Size(), drawn);
    // The order makes the view go down, further down to the last option, and then all the way back
    // up.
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
    // The group box was brought into view just before, so the button is looked for again from
    // there.
    EXPECT_TRUE(WheelIntoView(dialog, *ok));
}

TEST_F(DialogScrollingTest, ContentThatFitsFollowsTheDialogWhenItGrows)
{
    TestDialog& dialog = OpenScrolling(400, 300, Ui::VBox({Ui::Widget("QProgressBar", "placed")}));
    const CRect placed = RectOf(dialog.Find(L"placed"));
    ResizeClient(dialog, 600, 300);
    EXPECT_EQ(RectOf(dialog.Find(L"placed")).Width(), placed.Width() + 200);
    EXPECT_FALSE(HasStyle(dialog, WS_HSCROLL));
    // Going back to the first size must give exactly the first rectangle, so the growth leaves
    // nothing behind in the layout.
    ResizeClient(dialog, 400, 300);
    EXPECT_EQ(RectOf(dialog.Find(L"placed")), placed);
}

TEST_F(DialogScrollingTest, AScrollAreaThatFitsAtTheLeastSizeShowsNoBars)
{
    // Drawn smaller than its widgets need, and then given exactly the least size of its layout.
    TestDialog& dialog = Open("small_scroll_area.ui", Resizable());
    const Size least = dialog.MinimumIdealSize();
    ResizeClient(dialog, least.width, least.height);
    // The height keeps room for the bar that a narrower window needs.
    ASSERT_EQ(ClientRectOf(dialog).Width(), least.width);
    EXPECT_FALSE(HasStyle(dialog, WS_HSCROLL));
    EXPECT_FALSE(HasStyle(dialog, WS_VSCROLL));
    const auto ok = dialog.Find<ButtonBox>(L"buttonBox")->GetButton(StandardButton::OK);
    // Without bars nothing could bring a hidden button into view, so it has to lie inside the
    // client area as it is.
    EXPECT_LE(RectOf(ok, dialog).bottom, ClientRectOf(dialog).bottom);
    EXPECT_LE(RectOf(ok, dialog).right, ClientRectOf(dialog).right);
}

TEST_F(DialogScrollingTest, ADialogDrawnSmallerThanWhatLiesOutsideItsScrollAreaOpensAtItsLeastSize)
{
    TestDialog& dialog = Open("small_scroll_area.ui", Resizable());
    const CSize opened = ScreenRectOf(dialog).Size();
    // The drag asks for far less than the dialog can have. If the window keeps its size, it was
    // opened at its least size already.
    DragCornerTo(dialog, {1, 1});
    EXPECT_EQ(ScreenRectOf(dialog).Size(), opened);
}

TEST_F(DialogScrollingTest, AtItsLeastSizeADialogShowsItsScrollAreaAtTheAreasOwnLeastSize)
{
    std::string options;
    for (int row = 0; row < 40; ++row)
        options += Ui::Cell(row, 0,
                            Ui::Widget("QCheckBox", "option" + std::to_string(row),
                                       Ui::Text("Keep a copy of every file that is saved")));
    // Within the dialog's margins of 11; without a least size of its own, the area keeps a small one.
    for (const auto& [least, shown] :
         {std::pair(std::string(), CSize(82, 82)), std::pair(Ui::Size("minimumSize", 200, 150), CSize(222, 172))}) {
        TestDialog& dialog =
            Open(Ui::Geometry(0, 0, 400, 300) +
                     Ui::VBox({Ui::Widget("QScrollArea", "area",
                                          least + Ui::Widget("QWidget", "content", Ui::Grid(options)))}),
                 Resizable());
        DragCornerTo(dialog, {1, 1});
        EXPECT_EQ(ClientRectOf(dialog).Size(), shown) << least;
        EXPECT_TRUE(HasStyle(dialog, WS_HSCROLL | WS_VSCROLL)) << least;
        DestroyDialogs();
    }
}

TEST_F(DialogScrollingTest, AScrollAreaInASplitterPaneIsLaidOutWholeAtTheLeastSize)
{
    std::string options;
    for (int row = 0; row < 30; ++row)
        options += Ui::Cell(row, 0, Ui::Widget("QCheckBox", "option" + std::to_string(row), Ui::Text("Option")));
    const std::string area = Ui::Widget("QScrollArea", "area", Ui::Widget("QWidget", "content", Ui::Grid(options)));
    TestDialog& dialog = Open(
        Ui::Geometry(0, 0, 400, 300) +
            Ui::VBox(
                {Ui::Widget("QSplitter", "splitter",
                            Ui::Widget("QWidget", "options", Ui::VBox({area})) +
                                Ui::Widget("QWidget", "notes", Ui::VBox({Ui::Widget("QPlainTextEdit", "text")})))}),
        Resizable());
    EXPECT_EQ(ClientRectOf(dialog).Size(), CSize(400, 300));
    DragCornerTo(dialog, {1, 1});
    EXPECT_LT(ClientRectOf(dialog).Height(), 300);
    // Neighbouring rows are compared in dialog coordinates. Rows squeezed into the smaller window
    // would overlap, so each must start no higher than the one above it ends.
    for (int row = 1; row < 30; ++row) {
        const CRect above = RectOf(dialog.Find(L"option" + std::to_wstring(row - 1)), dialog);
        EXPECT_LE(above.bottom, RectOf(dialog.Find(L"option" + std::to_wstring(row)), dialog).top) << row;
    }
    const auto last = dialog.Find<CheckBox>(L"option29");
    // The point is on the vertical bar, outside the client area, so no control in the panes is
    // under the mouse to take the wheel.
    ASSERT_TRUE(WheelIntoView(dialog, *last, CPoint(ClientRectOf(dialog).right + 8, 20)));
    Click(AtItsStart(*last));
    EXPECT_EQ(last->GetCheck(), CheckBoxStates::Checked);
}

TEST_F(DialogScrollingTest, TheBarsFollowWhatTheLayoutHolds)
{
    TestDialog& dialog = Open("sixty_options.ui");
    ASSERT_TRUE(HasStyle(dialog, WS_VSCROLL));
    const auto showLastOptions = [&](bool show) {
        // Options 0 to 4 remain, and they fit without a bar. Showing the rest again must bring
        // back the bar and also the range that reaches the last option.
        for (int index = 5; index < 60; ++index)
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
    // Over the bar, since at this size the list of sections, which keeps the wheel, lies under the middle.
    const CPoint onTheBar(ClientRectOf(dialog).right + 8, ClientRectOf(dialog).Height() / 2);
    const auto pages = dialog.Find<StackedDialog>(L"pages");
    const auto never = dialog.Find<RadioButton>(L"updateNever");
    // The option is brought into view vertically and then horizontally, as the click needs both.
    // Its start is enough, because AtItsStart clicks near the left edge. It is on the page shown
    // at opening; the loop below goes through the others.
    ASSERT_TRUE(WheelIntoView(dialog, *never, onTheBar));
    ASSERT_TRUE(ClickRightIntoView(dialog, *never, true));
    Click(AtItsStart(*never));
    EXPECT_TRUE(never->Checked());
    for (const auto& [index, last] :
         {std::pair(1, L"toolbarTips"), std::pair(2, L"askEachTime"), std::pair(3, L"rememberPasswords")}) {
        // As a host does when the list's row changes.
        pages->SetCurrentIndex(index);
        Settle();
        const auto check = dialog.Find<CheckBox>(last);
        ASSERT_TRUE(WheelIntoView(dialog, *check, onTheBar)) << index;
        ASSERT_TRUE(ClickRightIntoView(dialog, *check, true)) << index;
        // The boxes need not start out unchecked, so the test asks for a change and not for a
        // certain state.
        const CheckBoxStates before = check->GetCheck();
        Click(AtItsStart(*check));
        EXPECT_NE(check->GetCheck(), before) << index;
    }
    const auto ok = dialog.Find<ButtonBox>(L"buttonBox")->GetButton(StandardButton::OK);
    Recorder clicks(ok->clicked);
    ASSERT_TRUE(WheelIntoView(dialog, *ok, onTheBar));
    // The button is clicked as a whole and not near its start, so its right edge has to be in view
    // as well.
    ASSERT_TRUE(ClickRightIntoView(dialog, *ok));
    Click(*ok);
    EXPECT_EQ(clicks.Count(), 1);
}

TEST_F(DialogScrollingTest, ASettingsDialogOfLongPagesOpensAsDrawnAndItsCornerMakesItSmall)
{
    TestDialog& dialog = Open("preferences_of_many_groups.ui", Resizable());
    EXPECT_EQ(ClientRectOf(dialog).Size(), CSize(787, 618));
    EXPECT_FALSE(HasStyle(dialog, WS_HSCROLL));
    // The target is the outer size, and the assertion makes sure that the dialog really allows it.
    // Otherwise the steps below would run in a larger window than intended.
    DragCornerTo(dialog, {600, 400});
    ASSERT_EQ(ScreenRectOf(dialog).Size(), CSize(600, 400));

    // As a host does, the list names the pages and picks one.
    const auto sections = dialog.Find<ListBox>(L"sections");
    const auto pages = dialog.Find<StackedDialog>(L"pages");
    sections->SetColumnsCount(1);
    for (const wchar_t* title : {L"General", L"Editor", L"Network"})
        sections->AddItem(title);
    sections->onRowClick.connect([&](int row) { pages->SetCurrentIndex(row); });
    for (const auto& [row, last] :
         {std::pair(0, L"generalOption15b"), std::pair(1, L"editorOption18b"), std::pair(2, L"networkOption20b")}) {
        // The list is as tall as the longest page.
        while (RectOf(sections, dialog).top < 0)
            Wheel(dialog, 1);
        // LVM_GETITEMRECT reads from the left member which part of the item is wanted and then
        // overwrites the whole rectangle. LVIR_LABEL therefore has to stand there before the call,
        // and the result is in the list's own coordinates, which fits a click relative to the
        // list.
        CRect place(LVIR_LABEL, 0, 0, 0);
        SendMessageW(HandleOf(sections), LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&place));
        Click({sections, place.CenterPoint()});
        // Shows that the click hit the intended row and that its signal changed the page, before
        // the page's last option is looked for.
        ASSERT_EQ(pages->GetCurrentIndex(), row);

        const auto check = dialog.Find<CheckBox>(last);
        ASSERT_TRUE(WheelIntoView(dialog, *check)) << row;
        Click(AtItsStart(*check));
        EXPECT_EQ(check->GetCheck(), CheckBoxStates::Checked) << row;
    }

    const auto ok = dialog.Find<ButtonBox>(L"buttonBox")->GetButton(StandardButton::OK);
    Recorder clicks(ok->clicked);
    ASSERT_TRUE(WheelIntoView(dialog, *ok));
    ASSERT_TRUE(ClickRightIntoView(dialog, *ok));
    Click(*ok);
    EXPECT_EQ(clicks.Count(), 1);
}

// The vertical bar needs width too. If it took that from the layout at the least width, the row of
// buttons would no longer fit and a horizontal bar would appear.
TEST_F(DialogScrollingTest, AtItsLeastWidthADialogTallerThanItsWindowHasRoomForItsBar)
{
    // The buttons are wider than the options, so that the options need no horizontal bar.
    std::string options;
    for (int row = 0; row < 80; ++row)
        options += Ui::Cell(row, 0, Ui::Widget("QCheckBox", "option" + std::to_string(row), Ui::Text("Option")));
    TestDialog& dialog =
        Open(Ui::Geometry(0, 0, 100, 100) +
                 Ui::VBox({Ui::Widget("QScrollArea", "area", Ui::Widget("QWidget", "content", Ui::Grid(options))),
                           Ui::Widget("QDialogButtonBox", "buttonBox",
                                      Ui::Set("standardButtons", "QDialogButtonBox::Ok|QDialogButtonBox::Cancel|"
                                                                 "QDialogButtonBox::Apply|QDialogButtonBox::Help"))}),
             Resizable());
    DragCornerTo(dialog, {1, 1});
    EXPECT_TRUE(HasStyle(dialog, WS_VSCROLL));
    EXPECT_FALSE(HasStyle(dialog, WS_HSCROLL));
    const auto box = dialog.Find<ButtonBox>(L"buttonBox");
    ASSERT_TRUE(WheelIntoView(dialog, *box));
    // The wheel helper checks only the height, so the right edge of the widest widget is checked
    // here.
    EXPECT_LE(RectOf(box, dialog).right, ClientRectOf(dialog).right);
}

}  // namespace
}  // namespace TeskLib::Testing
