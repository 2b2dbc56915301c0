/*
 * Opens real list boxes in dialogs and judges them by what the screen shows: column widths, row
 * heights, pixels, window styles and tip windows. A test typically sets the reading direction or
 * skin, calls OpenList and fills the list through the fixture's `list` pointer. It then calls
 * Settle where layout may still be pending, and compares measurements or Picture snapshots. The
 * tests for cell tips add fixtures that move the dialog to the edges of the screen. The skin tests
 * run once in the light skin and once in the dark one.
 */
#include "ListBoxFixture.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace TeskLib::Testing {
namespace {

using ListBoxLookTest = ListBoxFixture;

// Widths and heights are given in units of 96 DPI and measured in pixels at 144, so a factor of
// 1.5 lies between them: 40 becomes 60, the button's 16 becomes 24, and a row height of 30 becomes
// 45.
TEST_F(ListBoxLookTest, SharesTheWidthOutAt144Dpi)
{
    OpenList(3);
    const int room = ClientRectOf(list).Width();
    list->SetColumnWidth(0, 40);
    AddRowButton(kRed);
    list->SetColumnsCount(4);
    // Set again after the number of columns changed, so that the expected widths do not depend on
    // whether a new count keeps the old ones.
    list->SetColumnWidth(0, 40);
    Settle();
    EXPECT_EQ(Width(0), 60);
    // The columns without a width of their own share what the fixed column and the button leave.
    // With a room of 300 pixels that is (300 - 60 - 24) / 3 = 72 for each of the three.
    EXPECT_EQ(Width(1), (room - 60 - 24) / 3);
    EXPECT_EQ(Width(3), Width(1));
    EXPECT_EQ(Width(4), 24);
    // Reported in the caller's units, not in pixels: the 40 comes back as 40 though the column is
    // 60 wide, and -1 marks a column that takes a share.
    EXPECT_EQ(list->GetColumnsWidth(), (std::vector{40, -1, -1, -1}));
    EXPECT_FALSE(HasStyle(list, WS_HSCROLL));

    // At 1500 pixels this column alone is wider than the list. Nothing is left to share, so the
    // others shrink to 0 and the list must scroll sideways.
    list->SetColumnWidth(0, 1000);
    list->AddItem(L"row");
    list->SetItemsHeight(30);
    Settle();
    EXPECT_EQ(Width(1), 0);
    EXPECT_TRUE(HasStyle(list, WS_HSCROLL));
    EXPECT_EQ(RowHeight(), 45);
}

TEST_F(ListBoxLookTest, AColumnFollowsItsContentOrTheUser)
{
    OpenList(2);
    list->EnableColumnNames(true);
    list->EnableWordWrapText(true);
    // Fitting a column to its content and wrapping the text exclude each other, so this call turns
    // wrapping off again.
    list->ResizeColumnToContent(0, true);
    EXPECT_FALSE(list->IsEnableWordWrapText());
    const std::wstring text = L"a rather long text";
    list->AddItem(text);
    Settle();
    // The tolerance covers the margins that a cell has around its measured text.
    EXPECT_NEAR(Width(0), list->GetWidthForText(text), 20);

    AddRowButton(kRed);
    // Column 2 is the row button's, 16 pixels wide, so the drag starts on its last pixel, where a
    // divider would be. It would leave 6 pixels if the column could be resized.
    Drag(HeaderSpot(2, 15), HeaderSpot(2, 5));
    EXPECT_EQ(Width(2), 16);
    list->MoveWindow(10, 10, 200, 200);
    Settle();
    // After the move the content column and the button keep their widths, and column 1 takes up
    // the whole difference.
    EXPECT_EQ(Width(1), ClientRectOf(list).Width() - 16 - Width(0));

    const int width = Width(0);
    // One pixel left of column 1 is the divider of column 0. Dragging it 30 pixels left fixes that
    // column at the user's width, which ends its following of the content.
    Drag(HeaderSpot(1, -1), HeaderSpot(1, -31));
    EXPECT_EQ(list->GetColumnsWidth().front(), width - 30);
    EXPECT_FALSE(list->IsSetResizeColumnToContent(0));
}

TEST_F(ListBoxLookTest, StretchColumnsShareWhatAContentColumnLeaves)
{
    OpenList(3);
    list->AddItemEx({L"one", L"a text as long as the two others together", L"three"});
    list->ResizeColumnToContent(1, true);
    for (const int width : {300, 420}) {
        list->MoveWindow(10, 10, width, 200);
        Settle();
        const int room = ClientRectOf(list).Width();
        EXPECT_NEAR(Width(1), list->GetWidthForText(L"a text as long as the two others together"), 20);
        // Half of an odd remainder is rounded down and the last column gets the spare pixel. With
        // a room of 296 and a content column of 201, the others are 47 and 48 wide, and the sum is
        // 296 again.
        EXPECT_EQ(Width(0), (room - Width(1)) / 2);
        EXPECT_EQ(Width(0) + Width(1) + Width(2), room);
        EXPECT_FALSE(HasStyle(list, WS_HSCROLL));
    }

    // Content that leaves the others next to nothing, or is wider than the list, leaves them what their own texts
    // need, and they can be scrolled to.
    const int frame = 200 - [&] {
        // What the client area lacks of the window's 200 pixels is the frame, which the loop below
        // adds to turn a client width into a window width.
        list->MoveWindow(10, 10, 200, 200);
        Settle();
        return ClientRectOf(list).Width();
    }();
    // The first width leaves 41 client pixels beside the content column, about 20 for each
    // neighbour. Both values are computed before the loop moves the list, so Width(1) is the one
    // measured at 200.
    for (const int width : {Width(1) + 41 + frame, 200}) {
        SCOPED_TRACE(width);
        list->MoveWindow(10, 10, width, 200);
        Settle();
        EXPECT_GT(Width(0) + Width(1) + Width(2), ClientRectOf(list).Width());
        for (const int column : {0, 2}) {
            EXPECT_GE(Width(column), list->GetWidthForText(column == 0 ? L"one" : L"three")) << column;
            // The minimum is capped as well: neither neighbour may claim more than a third of the
            // list's 200 pixels, which is 66.
            EXPECT_LE(Width(column), 200 / 3) << column;
        }
        EXPECT_TRUE(HasStyle(list, WS_HSCROLL));
    }
}

// Some headers give a column as narrow as the button's at 96 DPI no divider at all.
TEST_F(ListBoxLookTest, TheRowButtonsColumnCannotBeResizedAt144Dpi)
{
    OpenList(2);
    list->EnableColumnNames(true);
    AddRowButton(kRed);
    Settle();
    const int button = Width(2);
    ASSERT_EQ(button, 24);
    // Three pixels inside the column's right end a divider would show the resize cursor, so the
    // plain arrow tells that there is none.
    MoveMouse(HeaderSpot(2, button - 3));
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
    // A drag of 10 pixels that took effect would leave the column 14 wide.
    Drag(HeaderSpot(2, button - 3), HeaderSpot(2, button - 13));
    EXPECT_EQ(Width(2), button);

    list->MoveWindow(10, 10, 200, 200);
    Settle();
    EXPECT_EQ(Width(1), (ClientRectOf(list).Width() - button) / 2);
}

TEST_F(ListBoxLookTest, WrappedRowsAreAsTallAsTheTallestText)
{
    OpenList(2);
    list->EnableWordWrapText(true);
    list->AddItem(L"one line");
    // The height of a row with one line of text is the yardstick for the comparisons below.
    const int oneLine = RowHeight();
    // In a column of half the list's width this text needs at least three lines, which is why the
    // row must be taller than two single ones.
    list->AddItemEx({L"", L"words that are far too many to fit on one line of half this list, or even on two"});
    list->AddItem(L"goes");
    Settle();
    const int wrapped = RowHeight();
    EXPECT_GT(wrapped, 2 * oneLine);

    // This removes the short last row. The tall text is still there, so the common row height must
    // not change.
    list->DeleteItem(2);
    EXPECT_EQ(RowHeight(), wrapped);
    // A wider list has wider columns, the text breaks into fewer lines, and the rows must shrink
    // without any change to the items.
    list->MoveWindow(10, 10, 380, 200);
    Settle();
    EXPECT_LT(RowHeight(), wrapped);
    list->EnableWordWrapText(false);
    EXPECT_EQ(RowHeight(), oneLine);
    list->EnableWordWrapText(true);
    // Here the row with the tall text goes while wrapping is on, so the height has to be worked
    // out again from the one-line row that is left.
    list->DeleteItem(1);
    EXPECT_EQ(RowHeight(), oneLine);

    list->EnableWordWrapText(false);
    list->AddPicture(0, WriteTempFile(L"tall.png", Picture(40, 20, kRed).Png()), 40, BitmapType::Color32);
    EXPECT_GE(RowHeight(), 40);
    // The source has 40 * 20 = 800 red pixels, fewer than the 36 * 36 = 1296 asked for, so the
    // picture must have been scaled up to fill the 40 pixel square. The 4 pixels less per side
    // allow for its edges.
    EXPECT_GT(Picture::Of(list).Count(kRed), 36 * 36);
}

TEST_F(ListBoxLookTest, WrappedRowsShrinkWhenTheirTallTextGoes)
{
    OpenList(2);
    list->EnableWordWrapText(true);
    list->SetEditItems(ListBox::Editable::ClickedCell);
    list->AddItem(L"one line");
    const int oneLine = RowHeight();
    const std::wstring tall = L"words that are far too many to fit on one line of half this list, or even on two";
    std::list<std::wstring> tallRow{L"", tall};
    std::list<std::wstring> shortRow{L"", L"short"};
    // Three ways to replace the tall text: one cell, the whole row, and typing into the cell's
    // editor. Each has to bring the row height down again.
    const std::function<void()> shortenings[] = {
        [&] { list->SetItemText(0, 1, L"short"); },
        [&] { list->SetItemTextEx(0, shortRow); },
        [&] {
            DoubleClick(Cell(0, 1));
            Type(L"short");
            Press(VK_RETURN);
        },
    };
    for (int way = 0; const auto& shorten : shortenings) {
        SCOPED_TRACE(way++);
        // Every way starts from the tall row. Without this the second and third would find the
        // short text already there and prove nothing.
        list->SetItemTextEx(0, tallRow);
        Settle();
        ASSERT_GT(RowHeight(), 2 * oneLine);
        shorten();
        Settle();
        EXPECT_EQ(list->GetItem(0, 1), L"short");
        EXPECT_EQ(RowHeight(), oneLine);
    }
}

TEST_F(ListBoxLookTest, StoresEachPictureOnce)
{
    OpenList(3);
    ListBoxTreeItem* root = list->AddRootItem({L"root"});
    ListBoxTreeItem* child = list->AddSubitem(root, {L"child"});
    // Row 1 is the child, as the root takes row 0. The bytes are handed over as they are, so the
    // tests can pass damaged ones too.
    const auto add = [&](int column, const Bytes& bytes) {
        list->AddPictureEx(1, column, bytes.data(), static_cast<int>(bytes.size()), ImageTypes::Bmp, 16,
                           BitmapType::Color32);
    };
    const Bytes red = Picture(16, 16, kRed).Bmp();
    Bytes nearlyRed = red;
    // Flips a single bit between 9 and 13 bytes before the end. The size and the start of the data
    // stay equal, so a comparison that looked no further would take the two pictures for one.
    nearlyRed[red.size() / 5 * 5 - 9] ^= 1;
    add(0, red);
    add(1, nearlyRed);
    add(2, red);
    // Columns 0 and 2 share index 1 because their bytes are equal, while the picture with the
    // changed bit gets an index of its own.
    EXPECT_EQ(list->GetItemImageIndexes(child), (std::list{1, 2, 1}));
    // Three bytes that are no picture leave index 0, whereas a null pointer with a size of 0 takes
    // the picture away and leaves -1.
    add(1, {1, 2, 3});
    list->AddPictureEx(1, 2, nullptr, 0, ImageTypes::Bmp, 16, BitmapType::Color32);
    EXPECT_EQ(list->GetItemImageIndexes(child), (std::list{1, 0, -1}));

    // Collapsing the root hides the child's row, and its red picture must go from the screen and
    // come back with it.
    list->SetExpanded(root, false);
    EXPECT_EQ(Picture::Of(list).Count(kRed), 0);
    list->SetExpanded(root, true);
    EXPECT_GT(Picture::Of(list).Count(kRed), 100);

    // Clearing also empties the store of pictures: the same bytes that had index 2 now get 1. The
    // file's name has no extension, so its content has to tell what kind of picture it is.
    list->Clear();
    root = list->AddRootItem({L"again"});
    list->AddPicture(0, WriteTempFile(L"picture", nearlyRed), 16, BitmapType::Color32);
    // A path that does not exist leaves the cell without a picture.
    list->AddPictureSysIconEx(0, 1, TempDir() + L"missing");
    EXPECT_EQ(list->GetItemImageIndexes(root), (std::list{1, -1, -1}));
}

TEST_F(ListBoxLookTest, ShellIconsLeaveNoHandleBehind)
{
    OpenList();
    ListBoxTreeItem* root = list->AddRootItem({L"folder"});
    EXPECT_EQ(GdiGrowth([&] { list->AddPictureSysIcon(0, TempDir()); }), 0);
    // Shows that an icon was really added, as a call that did nothing would not leak handles
    // either.
    EXPECT_EQ(list->GetItemImageIndexes(root), std::list{1});
}

TEST_F(ListBoxLookTest, AShellIconKeepsNothingOfAnEarlierBackground)
{
    OpenList();
    AddNumbers(1);
    list->SetBackgroundColor(kGreen);
    // The icon is added while the background is green. If its see-through parts were filled with
    // that colour for good, green would still show after the change to blue.
    list->AddPictureSysIcon(0, TempDir());
    list->SetBackgroundColor(kBlue);
    EXPECT_EQ(Picture::Of(list).Count(kGreen), 0);
}

TEST_F(ListBoxLookTest, TheRowButtonIsHitButNeverEdited)
{
    OpenList(2);
    AddNumbers(1);
    list->SetEditItems(ListBox::Editable::ClickedCell);
    AddRowButton(kGreen);
    // A second button takes the place of the first, so the red picture is the one on screen.
    AddRowButton(kRed);
    Recorder editors(list->onEditorShow);
    Recorder clicks(list->onCellClick);
    EXPECT_EQ(PixelAt(Cell(0, 2)), kRed);
    // In this edit mode a double click on a text cell opens an editor. Here it lands on the
    // button, which may report the click but must not open one.
    DoubleClick(Cell(0, 2));
    EXPECT_EQ(clicks.Last(), std::tuple(0, 1));
    EXPECT_EQ(editors.Count(), 0);

    // A null picture removes the button, and its width goes back to the two text columns.
    list->AddRowButton(nullptr, 0, ImageTypes::Png);
    EXPECT_EQ(Width(0) + Width(1), ClientRectOf(list).Width());
    EXPECT_EQ(Picture::Of(list).Count(kRed), 0);
}

TEST_F(ListBoxLookTest, TheHeaderShowsPicturesTheSortArrowAndTooltips)
{
    OpenList(2);
    list->SetColumnName(0, L"Name");
    const Bytes png = Picture(32, 32, kRed).Png();
    // Column -1 does not exist and has to be ignored. If it were taken for a real column, the
    // count of red pixels below would exceed the 144 of a single picture of 12 by 12.
    for (const int column : {-1, 0})
        list->AddPictureToHeader(column, png.data(), std::ssize(png), ImageTypes::Png, 12, BitmapType::Color32);
    // The first 10 bytes of a PNG hold no complete picture, so column 1 stays without one.
    list->AddPictureToHeader(1, png.data(), 10, ImageTypes::Png, 12, BitmapType::Color32);
    EXPECT_EQ(Picture::Of(Header()).BoundsOf(kRed).left, 1);
    EXPECT_EQ(Picture::Of(Header()).Count(kRed), 12 * 12);
    list->SetHeaderPictureAlign(0, ListBox::HeaderStyle::PictureAfterText);
    // Placed after the text, the picture starts beyond the name's measured width, with 11 pixels
    // for the margins and the gap.
    EXPECT_EQ(Picture::Of(Header()).BoundsOf(kRed).left, list->GetWidthForText(L"Name") + 11);

    const Picture unsorted = Picture::Of(Header());
    list->SortColumn(1, true);
    const Picture ascending = Picture::Of(Header());
    // The same call again turns the order round, so the arrow must look different from the first
    // time.
    list->SortColumn(1, true);
    EXPECT_NE(ascending, unsorted);
    EXPECT_NE(Picture::Of(Header()), ascending);
    list->SortingEnable(false);
    // Switching sorting off has to remove the arrow without a trace, down to the last pixel.
    EXPECT_EQ(Picture::Of(Header()), unsorted);

    list->SetHeaderTooltip(1, L"first");
    // A second tip for the same column replaces the first: the tip window must know one tool, with
    // the later text.
    list->SetHeaderTooltip(1, L"second");
    MoveMouse(HeaderSpot(1));
    EXPECT_EQ(PixelAt(HeaderSpot(1, 60)), list->GetSkinManager().GetColor(Palette::HeaderHoverBackground));
    ASSERT_TRUE(WaitFor([] { return FindPopup(TOOLTIPS_CLASSW); }));
    const HWND tip = FindPopup(TOOLTIPS_CLASSW);
    // The tip window copies the text into this buffer. The structure has no field for the buffer's
    // size, so it must be large enough for the tips set above.
    wchar_t text[80] = {};
    TTTOOLINFOW tool{.cbSize = sizeof tool, .lpszText = text};
    SendMessageW(tip, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(text, L"second");
    EXPECT_EQ(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
}

TEST_F(ListBoxLookTest, AClippedCellGetsATooltipForAWhile)
{
    OpenList(4);
    // Twenty wide letters do not fit into a quarter of the list, so the cell is clipped and
    // qualifies for a tip.
    const std::wstring text(20, L'W');
    list->AddItemEx({L"fits", text});
    // With a limit of 10 the tip shows the first nine letters followed by three dots, which the
    // width below is measured from.
    list->EnableItemsAutoTooltip(true, 10);
    MoveMouse(Cell(0, 1));
    ASSERT_TRUE(WaitFor([] { return FindPopup(TOOLTIPS_CLASSW); }));
    const CRect tip = ScreenRectOf(FindPopup(TOOLTIPS_CLASSW));
    // With its margins, and what the font may draw past the measured width (with some fonts, a pixel for each W).
    EXPECT_NEAR(tip.Width(), list->GetWidthForText(text.substr(0, 9) + L"..."), 24);
    EXPECT_TRUE(tip.PtInRect(Cell(0, 1).screen));
    // The mouse has not moved since the tip came up, so the tip must close by itself.
    EXPECT_TRUE(WaitFor([] { return !FindPopup(TOOLTIPS_CLASSW); }));

    list->EnableItemsAutoTooltip(false);
    // The mouse leaves the cell and enters it anew, which would bring up a tip if they were still
    // on. A passing test waits the full 800 ms, since it waits for something that must not happen.
    MoveMouse(Cell(0, 0));
    MoveMouse(Cell(0, 1));
    EXPECT_FALSE(WaitFor([] { return FindPopup(TOOLTIPS_CLASSW); }, std::chrono::milliseconds(800)));
}

/// A list of two narrow columns of long paths, whose cells get tips.
class ListBoxCellTipTest : public ListBoxFixture {
protected:
    void SetUp() override
    {
        OpenList(2);
        // Fixed widths of 90 keep the paths clipped, so that their cells have a reason to show a
        // tip.
        list->SetColumnWidth(0, 90);
        list->SetColumnWidth(1, 90);
        // Forty rows are more than the list can show at once, which the wheel test needs in order
        // to scroll.
        for (int row = 0; row < 40; ++row)
            list->AddItemEx({L"C:\\Reports\\" + std::to_wstring(row), PathOf(row)});
        list->EnableItemsAutoTooltip(true);
        Settle();
    }

    static std::wstring PathOf(int row)
    {
        return L"C:\\Users\\Someone\\Documents\\Reports\\Quarterly summary " + std::to_wstring(row) + L".docx";
    }

    /// Rests the mouse on the cell until its tip shows.
    static CRect ShowTip(Spot cell)
    {
        // Tip windows are told apart by nothing but their class, so a test that needs a fresh one
        // first moves the mouse away from the cell. The check below is an EXPECT because ASSERT
        // cannot be used in a function that returns a value.
        MoveMouse(cell);
        EXPECT_TRUE(WaitFor([] { return FindPopup(TOOLTIPS_CLASSW); }));
        return ScreenRectOf(FindPopup(TOOLTIPS_CLASSW));
    }

    int TopRow() const { return static_cast<int>(Send(LVM_GETTOPINDEX)); }
};

TEST_F(ListBoxCellTipTest, ClicksDoubleClicksAndTheWheelGoThroughTheTipToTheRows)
{
    Recorder clicks(list->onRowClick);
    Recorder doubleClicks(list->onRowDoubleClick);

    // The tip has to cover the very spot that is clicked next. Otherwise the click would reach the
    // row directly and say nothing about the tip letting it through.
    EXPECT_TRUE(ShowTip(Cell(0, 1)).PtInRect(Cell(0, 1).screen));
    Click(Cell(0, 1));
    EXPECT_EQ(clicks.Take(), std::vector{0});
    EXPECT_EQ(list->SelectedItems(), std::list<std::wstring>{L"C:\\Reports\\0"});

    ShowTip(Cell(1, 1));
    DoubleClick(Cell(1, 1));
    EXPECT_EQ(doubleClicks.Take(), std::vector{1});

    ShowTip(Cell(2, 1));
    // One notch towards the user scrolls down. The list was still at its top, so a first visible
    // row above 0 shows that the wheel reached it.
    Wheel(Cell(2, 1), -1);
    EXPECT_GT(TopRow(), 0);
}

TEST_F(ListBoxCellTipTest, NearTheRightEdgeOfTheScreenATipMovesLeftAndKeepsItsSize)
{
    const CRect unhindered = ShowTip(Cell(0, 1));
    const HWND dialog = TheDialog().GetHandle();
    const CRect screen = ScreenRectOf(GetDesktopWindow());
    for (const int room : {80, 40}) {
        // Measured anew in each round, because the dialog has moved since. The shift puts the
        // cell's left edge `room` pixels from the screen's right one: on a screen 1920 wide, with
        // the cell at 500 and a room of 80, it is 1340, and the cell ends up at 1840.
        const int cellLeft = Spot(list, CellRect(0, 1).TopLeft()).screen.x;
        const CRect window = ScreenRectOf(dialog);
        SetWindowPos(dialog, nullptr, window.left + screen.right - room - cellLeft, window.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // Leaves the cell first, so that its tip is built again at the new place.
        MoveMouse(Cell(1, 0));
        const CRect tip = ShowTip(Cell(0, 1));
        EXPECT_EQ(tip.Size(), unhindered.Size()) << room;
        // The tip is wider than the room, so it is pushed left until its right edge meets the
        // screen's, instead of being narrowed.
        EXPECT_EQ(tip.right, screen.right) << room;
        EXPECT_EQ(tip.top, unhindered.top) << room;
    }
}

class ListBoxCellTipEdgeTest : public ListBoxCellTipTest, public testing::WithParamInterface<ReadingDirection> {
protected:
    void SetUp() override
    {
        // The direction must be set before the base class opens the list, as it is applied when
        // the windows are made.
        SetReadingDirection(GetParam());
        ListBoxCellTipTest::SetUp();
        list->SetColumnWidth(1, 200);
        Settle();
    }

    CRect CellOnScreen() const
    {
        // Mapped as a rectangle, so that its left lies left of its right in a mirrored list too.
        CRect cell = CellRect(0, 1);
        MapWindowPoints(HandleOf(list), HWND_DESKTOP, reinterpret_cast<POINT*>(&cell), 2);
        return cell;
    }

    /// Whether the screen shows the tip whole: its window's border all round, and inside it the grey frame that the
    /// tip draws, which text that the tip cuts would cover. A text of one line, as high as its cell, may lie on the
    /// frame's bottom line; a wrapped one may not.
    static bool ShowsItsFrame(HWND tip, bool wrapped)
    {
        constexpr COLORREF kFrame = RGB(0x76, 0x76, 0x76);
        const Picture shown = Picture::OnScreen(tip);
        // Checks a rectangle one pixel thick, side by side: each strip must consist of the given
        // colour alone. The bottom strip can be left out, for tips whose text may reach into it.
        const auto sides = [&](const CRect& ring, COLORREF color, bool bottom) {
            const auto all = [&](const CRect& part) {
                return shown.Cropped(part).Count(color) == part.Width() * part.Height();
            };
            return all({ring.left, ring.top, ring.right, ring.top + 1}) &&
                   all({ring.left, ring.top, ring.left + 1, ring.bottom}) &&
                   all({ring.right - 1, ring.top, ring.right, ring.bottom}) &&
                   (!bottom || all({ring.left, ring.bottom - 1, ring.right, ring.bottom}));
        };
        CRect ring(0, 0, shown.Width(), shown.Height());
        // The outer border may have any colour as long as it is the same all round, so the corner
        // pixel serves as the sample. One pixel further in lies the grey frame.
        if (ring.Size() != ScreenRectOf(tip).Size() || !sides(ring, shown.At(0, 0), true))
            return false;
        ring.DeflateRect(1, 1);
        return sides(ring, kFrame, wrapped);
    }

    /// How many pixels of the text's colour the tip shows inside its frame, and on the frame's bottom line.
    static int InkInside(HWND tip)
    {
        const Picture shown = Picture::OnScreen(tip);
        // Two pixels are cut off at the left, top and right for the border and the frame, but just
        // one at the bottom, so that ink on the frame's last line counts too. A tip of 100 by 20
        // leaves x from 2 to 97 and y from 2 to 18.
        return shown.Cropped({2, 2, shown.Width() - 2, shown.Height() - 1}).Count(kBlack);
    }

    /// How many pixels of ink the text has in the list's font, drawn in wide lines where nothing cuts it off: a line
    /// may be drawn wider than it measures, so the bitmap is twice as wide. Text is drawn unsmoothed here, so each word
    /// has the same ink on whatever line and at whatever place it lies.
    int InkOfWholeText(const std::wstring& text) const
    {
        constexpr UINT kFormat = DT_NOPREFIX | DT_WORDBREAK | DT_NOCLIP;
        const HDC dc = CreateCompatibleDC(nullptr);
        const HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HGDIOBJ>(Send(WM_GETFONT)));
        RECT area{0, 0, 2000, 0};
        // The first pass draws nothing and sets the height that the lines need. The second pass
        // uses `lines` with the same 2000 pixels of width, so that the text breaks at the same
        // places as when it was measured.
        DrawTextW(dc, text.c_str(), -1, &area, kFormat | DT_CALCRECT);
        RECT lines{0, 0, 2000, area.bottom};
        area.right *= 2;
        // The negative height puts the top row first in memory. At 32 bits a pixel the rows have
        // no padding, so the whole bitmap can be read as one run of numbers.
        BITMAPINFO format{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                        .biWidth = area.right,
                                        .biHeight = -area.bottom,
                                        .biPlanes = 1,
                                        .biBitCount = 32}};
        void* bits = nullptr;
        const HBITMAP bitmap = CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
        const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
        FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetTextColor(dc, kBlack);
        SetBkMode(dc, TRANSPARENT);
        DrawTextW(dc, text.c_str(), -1, &lines, kFormat);
        // GDI may hold drawing calls back in a batch. Reading the bits directly without this flush
        // could miss the text.
        GdiFlush();
        const std::span pixels(static_cast<const std::uint32_t*>(bits), static_cast<size_t>(area.right) * area.bottom);
        // The top byte of a pixel carries no colour, so it is masked off before the comparison
        // with black.
        const auto ink = std::ranges::count_if(pixels, [](std::uint32_t pixel) { return (pixel & 0xFFFFFF) == 0; });
        // The old objects go back first, since a bitmap cannot be deleted while it is selected.
        // The font is not deleted here because it belongs to the list.
        SelectObject(dc, oldBitmap);
        SelectObject(dc, oldFont);
        DeleteObject(bitmap);
        DeleteDC(dc);
        return static_cast<int>(ink);
    }
};

TEST_P(ListBoxCellTipEdgeTest, NearTheBottomOrPastTheLeftEdgeOfTheScreenATipStaysOnItWhole)
{
    std::wstring words;
    std::wstring path = L"C:";
    // Four kinds of text go through the loop below: a path of one line, words that wrap at spaces,
    // a very long path without a space to break at, and numbered words that differ from one
    // another.
    while (words.size() < 2000)
        words += L"the quarterly summary of all reports ";
    while (path.size() < 1000)
        path += L"\\Quarterly_reports";
    const HWND dialog = TheDialog().GetHandle();
    const CRect screen = ScreenRectOf(GetDesktopWindow());
    struct Case {
        const char* where;
        CPoint cellAt;
    };
    const Case cases[] = {{"bottom", {screen.left + 100, screen.bottom - 10}},
                          {"left", {screen.left - 48, screen.top + 100}},
                          {"far left", {screen.left - 100, screen.top + 100}},
                          {"bottom left", {screen.left - 100, screen.bottom - 10}},
                          {"right", {screen.right - 40, screen.top + 100}}};
    std::wstring numbered;
    for (int word = 0; word < 160; ++word)
        numbered += L"word" + std::to_wstring(word) + L" text ";
    for (const std::wstring& text : {PathOf(0), words, path, numbered}) {
        SCOPED_TRACE(text.size());
        // The short path has 59 characters and fits on one line, while the three others have far
        // more than 100.
        const bool wrapped = text.size() > 100;
        list->SetItemText(0, 1, text);
        // The ink of the full text is what the tip must show in each position. A smaller number
        // means that letters were cut off or covered.
        const int whole = InkOfWholeText(text);
        MoveMouse(Cell(1, 0));
        const CRect unhindered = ShowTip(Cell(0, 1));
        ASSERT_TRUE(ShowsItsFrame(FindPopup(TOOLTIPS_CLASSW), wrapped));
        EXPECT_EQ(InkInside(FindPopup(TOOLTIPS_CLASSW)), whole);
        for (const Case& each : cases) {
            SCOPED_TRACE(each.where);
            // Parks the mouse at the right edge of the screen and waits for the old tip to close,
            // as ShowTip would otherwise find that one and measure it.
            MoveMouse(Spot(CPoint(screen.right - 5, screen.CenterPoint().y)));
            ASSERT_TRUE(WaitFor([] { return !FindPopup(TOOLTIPS_CLASSW); }));
            const CRect window = ScreenRectOf(dialog);
            const CPoint cell = CellOnScreen().TopLeft();
            // Moves the dialog by the difference between where the cell is and where it should be:
            // a cell at x = 300 that is wanted at 100 shifts the dialog by -200.
            SetWindowPos(dialog, nullptr, window.left + each.cellAt.x - cell.x, window.top + each.cellAt.y - cell.y, 0,
                         0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            // The mouse can rest just on the part of the cell that the screen shows. A cell 200
            // pixels wide whose left edge lies at -48 is visible from 0 to 152, so the spot is at
            // 76.
            const CRect tip = ShowTip((CellOnScreen() & screen).CenterPoint());
            // The intersection equals the tip exactly when no part of the tip lies outside the
            // screen.
            EXPECT_TRUE((tip & screen) == tip) << testing::PrintToString(tip);
            // A wrapped tip may be laid out in other lines to fit the place, so its size is free
            // to change. One line has nothing to rearrange.
            if (!wrapped) {
                EXPECT_EQ(tip.Size(), unhindered.Size());
            }
            EXPECT_TRUE(ShowsItsFrame(FindPopup(TOOLTIPS_CLASSW), wrapped));
            EXPECT_EQ(InkInside(FindPopup(TOOLTIPS_CLASSW)), whole);
            // Puts the dialog back, so that the next text's unhindered tip is again measured away
            // from the edges.
            SetWindowPos(dialog, nullptr, window.left, window.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

// GoogleTest allows just letters, digits and underscores in these names, and they must differ
// between the values of one suite.
const auto kDirectionName = [](const testing::TestParamInfo<ReadingDirection>& run) {
    return run.param == ReadingDirection::RightToLeft ? "RightToLeft" : "LeftToRight";
};
INSTANTIATE_TEST_SUITE_P(Directions, ListBoxCellTipEdgeTest,
                         testing::Values(ReadingDirection::LeftToRight, ReadingDirection::RightToLeft), kDirectionName);
// Runs the same two directions again under another prefix, which puts At144Dpi into the full names
// and keeps them distinct from those above.
INSTANTIATE_TEST_SUITE_P(At144Dpi, ListBoxCellTipEdgeTest,
                         testing::Values(ReadingDirection::LeftToRight, ReadingDirection::RightToLeft), kDirectionName);

class ListBoxSkinTest : public ListBoxFixture, public testing::WithParamInterface<SkinMode> {
protected:
    /// Texts that the platform may draw a little wider than it measures them keep both ends, in every column, where
    /// the text lies at the cell's left edge and where it lies at the right one.
    void ExpectLatinTextsWholeWhenMirrored()
    {
        const Strings texts{L"Text row one", L"Textrowone", L"Wide world", L"Item 10"};
        // The first round stores the ink of every cell from left to right, and the mirrored round
        // compares with it, so the order of the two directions matters. `each` counts cells on
        // through the rows: row 2, column 1 has index 4.
        std::vector<Picture> plain;
        for (const auto direction : {ReadingDirection::LeftToRight, ReadingDirection::RightToLeft}) {
            SetReadingDirection(direction);
            OpenList(3);
            TheDialog().SetSkinMode(GetParam());
            // The first row holds the focus, whose frame is no text.
            list->AddItem(L"");
            for (const std::wstring& text : texts)
                list->AddItemEx({text, text, text});
            const Picture shot = Picture::Of(list);
            for (int row = 1, each = 0; row <= std::ssize(texts); ++row) {
                for (int column = 0; column < 3; ++column, ++each) {
                    SCOPED_TRACE(testing::Message()
                                 << static_cast<int>(direction) << ", row " << row << ", column " << column);
                    const Picture cell = shot.PartOf(list, CellRect(row, column));
                    const CRect ink = cell.InkOn(cell.At(0, 0));
                    // Background on both sides of the ink shows that neither the first nor the
                    // last letter touches the cell's edge, where it would be cut.
                    EXPECT_GT(ink.left, 0);
                    EXPECT_LT(ink.right, cell.Width());
                    if (direction == ReadingDirection::LeftToRight)
                        plain.push_back(cell.Cropped(ink));
                    else
                        EXPECT_TRUE(cell.Cropped(ink) == plain.at(each))
                            << ink.Width() << " px of ink, not " << plain.at(each).Width();
                }
            }
            // The next round needs a new dialog, since the direction is set before a list is
            // opened.
            DestroyDialogs();
        }
    }
};

TEST_P(ListBoxSkinTest, PaintsRows)
{
    OpenList(2);
    list->SetBackgroundColor(kBlue);
    list->SetTextColor(kGreen);
    TheDialog().SetSkinMode(GetParam());
    const SkinManager& skin = list->GetSkinManager();
    const bool isLight = GetParam() == SkinMode::Default;
    for (const wchar_t* text : {L"|||", L"|||", L"&"})
        list->AddItem(text);
    list->SetItemTextColor(1, RGBColor(255, 0, 0));
    // Tells the colour of a row's text from one line of pixels just below its middle. The upright
    // strokes cross that line wherever they stand. Red and green are summed up because smoothed
    // edges mix the colours, so a single pixel might match none of them. With no green and no more
    // red than green, the text is missing and the result is kBlue.
    const auto inkOf = [&](int row) {
        const Picture cell = Picture::Of(list).Cropped(CellRect(row));
        int red = 0;
        int green = 0;
        for (int x = 2; x < cell.Width(); ++x) {
            red += GetRValue(cell.At(x, cell.Height() / 2 + 1));
            green += GetGValue(cell.At(x, cell.Height() / 2 + 1));
        }
        return red > green ? kRed : green > 0 ? kGreen : kBlue;
    };
    EXPECT_EQ(PixelAt({list, 100, 150}), kBlue);
    EXPECT_EQ(inkOf(0), kGreen);
    // The colour set for one item counts in the light skin, whereas the dark one keeps to the
    // list's own text colour.
    EXPECT_EQ(inkOf(1), isLight ? kRed : kGreen);
    // If the lone ampersand were taken for the mark of a shortcut key, nothing would be drawn and
    // the result would be kBlue.
    EXPECT_EQ(inkOf(2), kGreen);

    Click(Cell(0, 1));
    EXPECT_EQ(PixelAt(Cell(0, 1)), skin.GetColor(Palette::ListSelection));
    list->ShowSelection(false);
    EXPECT_EQ(PixelAt(Cell(0, 1)), kBlue);
    list->UnderlineItems(true);
    EXPECT_EQ(PixelAt({list, 200, CellRect(1).bottom - 1}), skin.GetColor(Palette::ListGridLine));

    AddPicture(2, 1, kRed);
    EXPECT_EQ(PixelAt({list, CellRect(2, 1, LVIR_ICON).CenterPoint()}), kRed);
    // Column 0 of the same row has no picture, so the place of its icon must show plain
    // background.
    EXPECT_EQ(PixelAt({list, CellRect(2, 0, LVIR_ICON).CenterPoint()}), kBlue);

    ListBoxTreeItem* root = list->AddRootItem({L"root"});
    list->AddSubitem(root, {L"child"});
    // A point in the upper half of the button that expands the root. A minus sign has nothing
    // there, but the upright stroke of the plus, shown once the root is collapsed, passes through
    // it.
    const CPoint aboveMinus = CellRect(3, 0, LVIR_ICON).CenterPoint() - CSize(16, 2);
    EXPECT_EQ(PixelAt({list, aboveMinus}), kBlue);
    list->SetExpanded(root, false);
    EXPECT_EQ(PixelAt({list, aboveMinus}), skin.GetColor(Palette::ListText));
}

TEST_P(ListBoxSkinTest, DrawsGridLinesAndGreysADisabledList)
{
    OpenList(2);
    TheDialog().SetSkinMode(GetParam());
    list->SetBackgroundColor(kBlue);
    for (const wchar_t* text : {L"|||", L"|||"})
        list->AddItem(text);
    list->SetItemTextColor(1, RGBColor(255, 0, 0));
    // The first pixel after column 0, where an upright grid line would run. Both places are
    // checked before the lines are switched on, so that the later difference comes from them
    // alone.
    const CPoint edge(Width(0), CellRect(0).CenterPoint().y);
    EXPECT_EQ(PixelAt({list, edge}), kBlue);
    EXPECT_EQ(PixelAt({list, 100, CellRect(0).bottom - 1}), kBlue);
    list->SetShowGridlines(true);
    EXPECT_NE(PixelAt({list, edge}), kBlue);
    EXPECT_NE(PixelAt({list, 100, CellRect(0).bottom - 1}), kBlue);

    // The skins that draw the cells themselves keep to the list's colour of text.
    list->Enable(false);
    const Picture row = Picture::Of(list).Cropped(CellRect(1));
    // The item's own red must disappear when the list is disabled, in both skins, but the system's
    // grey text appears in the light one only.
    EXPECT_EQ(row.Count(kRed), 0);
    EXPECT_EQ(row.Count(GetSysColor(COLOR_GRAYTEXT)) > 0, GetParam() == SkinMode::Default);
}

INSTANTIATE_TEST_SUITE_P(Skins, ListBoxSkinTest, testing::Values(SkinMode::Default, SkinMode::Dark),
                         [](const auto& run) { return run.param == SkinMode::Dark ? "Dark" : "Light"; });

TEST_F(ListBoxLookTest, TakesTheColoursOfAMapSkinAndOfACustomSkin)
{
    OpenList(2);
    list->EnableColumnNames(true);
    AddNumbers(2);
    list->SetSel(0);
    const auto expectColors = [&](COLORREF background, COLORREF selection, COLORREF header) {
        EXPECT_EQ(PixelAt({list, 100, 150}), background);
        EXPECT_EQ(PixelAt(Cell(1, 1)), background);
        EXPECT_EQ(PixelAt(Cell(0, 1)), selection);
        EXPECT_EQ(PixelAt(HeaderSpot(1, 60)), header);
        // In these skins the list does not sit directly in the dialog but in a window with this
        // text.
        EXPECT_EQ(TextOf(GetParent(HandleOf(list))), L"LIMIT");
    };

    // The names map to the background, the selection and the header, in that order. The map is
    // filled before the mode that reads it is chosen.
    InitSkinColorByMap(SkinMap::First, {{L"White_BG", kBlue}, {L"Active_BG", kRed}, {L"Second_BG", kGreen}});
    TheDialog().SetSkinMode(SkinMode::XML);
    expectColors(kBlue, kRed, kGreen);

    SkinManager custom;
    custom[Palette::DialogBackground] = kGreen;
    custom[Palette::ListSelection] = kBlue;
    custom[Palette::HeaderBackground] = kRed;
    TheDialog().SetSkinManager(custom);
    expectColors(kGreen, kBlue, kRed);

    // Disabling must leave these surfaces as they are, instead of falling back to the system's
    // colours.
    list->Enable(false);
    expectColors(kGreen, kBlue, kRed);
}

TEST_F(ListBoxLookTest, TheDarkSkinPutsTheListInAFrameThatScrollsIt)
{
    OpenList();
    AddNumbers(100);
    // Recorded before the switch. The outer frame must take exactly this place, and the list must
    // return to it when the skin is switched back.
    const CRect place = RectOf(list);
    TheDialog().SetSkinMode(SkinMode::Dark);
    Settle();
    const HWND clip = GetParent(HandleOf(list));
    const HWND frame = GetParent(clip);
    EXPECT_EQ(TextOf(clip), L"LIMIT");
    EXPECT_EQ(TextOf(frame), L"CustomScrollBarFrame");
    EXPECT_EQ(RectOf(frame), place);
    Click(Cell(1));
    EXPECT_EQ(PixelAt(Cell(1)), 0xFF80D3u);

    // The skin's own scroll bar belongs to the frame and not to the list, so the thumb is looked
    // for near the frame's right edge.
    const Spot thumb(frame, ClientRectOf(frame).right - 8, 26);
    Drag(thumb, thumb.Moved(0, 60));
    const auto top = static_cast<int>(Send(LVM_GETTOPINDEX));
    EXPECT_GT(top, 20);
    // Wherever the drag ends, the list has to stop at a whole row, with its top at 0.
    EXPECT_EQ(CellRect(top).top, 0);
    list->SetItemsHeight(25);
    EXPECT_EQ(RowHeight(), 25);

    TheDialog().SetSkinMode(SkinMode::Default);
    Settle();
    EXPECT_EQ(GetParent(HandleOf(list)), TheDialog().GetHandle());
    EXPECT_EQ(RectOf(list), place);
}

TEST_F(ListBoxLookTest, KeepsItsTopRowAcrossSkinSwitches)
{
    OpenList();
    AddNumbers(100);
    for (const int top : {0, 30}) {
        SCOPED_TRACE(top);
        // Scrolling goes no further than it must. Coming from the end, the wanted row stops at the
        // top, whereas coming from the start, row 30 would stop at the bottom.
        list->EnsureVisible(99);
        list->EnsureVisible(top);
        ASSERT_EQ(Send(LVM_GETTOPINDEX), top);
        SkinManager custom(SkinMode::Dark);
        custom[Palette::DialogBackground] = kGreen;
        // The two Default entries at the end cover a switch to the skin that is already in use.
        for (const SkinMode mode : {SkinMode::Default, SkinMode::Dark, SkinMode::Default, SkinMode::Custom,
                                    SkinMode::Default, SkinMode::Default}) {
            if (mode == SkinMode::Custom)
                TheDialog().SetSkinManager(custom);
            else
                TheDialog().SetSkinMode(mode);
            Settle();
            EXPECT_EQ(Send(LVM_GETTOPINDEX), top) << "after a switch to " << static_cast<int>(mode);
        }
    }
}

TEST_F(ListBoxLookTest, AListThatTheHostMakesInAnOpenDialogLooksLikeOneFromTheFile)
{
    for (const SkinMode skin : {SkinMode::Default, SkinMode::Dark}) {
        SCOPED_TRACE(static_cast<int>(skin));
        SetGlobalSkinMode(skin);
        OpenList();
        auto made = std::make_shared<ListBox>();
        ASSERT_TRUE(made->Create(TheDialog().GetHandle()));
        // Equal sizes at different places, so that the two snapshots can be compared pixel by
        // pixel.
        list->MoveWindow(10, 10, 300, 60);
        made->MoveWindow(10, 100, 300, 60);
        for (ListBox* each : {list, made.get()}) {
            each->AddItem(L"Text");
            each->AddItem(L"Text");
        }
        EXPECT_EQ(SendMessageW(HandleOf(made), WM_GETFONT, 0, 0), Send(WM_GETFONT));
        EXPECT_TRUE(Picture::Of(made) == Picture::Of(list));
        // The list made by the host is released before its parent dialog is destroyed.
        made.reset();
        DestroyDialogs();
    }
}

TEST_F(ListBoxLookTest, KeepsTheLastVisibleRowInSightWhenItShrinks)
{
    OpenList();
    AddNumbers(10);
    list->MoveWindow(10, 10, 300, 60);
    // The list has become too low for ten rows, so row 9 stays in sight only if the rows scroll
    // along with the shrinking.
    EXPECT_LT(CellRect(9).top, ClientRectOf(list).bottom);
}

TEST_P(ListBoxSkinTest, FlipsNeitherTextsNorPicturesWhenMirrored)
{
    SetReadingDirection(ReadingDirection::RightToLeft);
    OpenList();
    TheDialog().SetSkinMode(GetParam());
    list->SetBackgroundColor(kWhite);
    list->SetTextColor(kBlack);
    list->AddItem(L"L");
    // Red on the left and green on the right: a flipped picture would have the colours the other
    // way round, and the red would not end where the green begins.
    const Bytes png = Picture(16, 16, kRed).Fill({8, 0, 16, 16}, kGreen).Png();
    list->AddPicture(0, png.data(), std::ssize(png), ImageTypes::Png, 16, BitmapType::Color32);

    const Picture shot = Picture::Of(list);
    const CRect red = shot.BoundsOf(kRed);
    EXPECT_EQ(red.right, shot.BoundsOf(kGreen).left);
    // The stem of the letter is its darkest part, and its foot lies to the right of that.
    std::vector<int> ink;
    // Counts the white pixels in each of the 20 columns left of the picture, where a mirrored row
    // has its text. The column with the least white is the stem, which must stand at least 3
    // columns from both ends for the look to either side below.
    for (int x = red.left - 20; x < red.left; ++x)
        ink.push_back(shot.Cropped({x, red.top, x + 1, red.bottom}).Count(kWhite));
    const auto stem = std::ranges::min_element(ink);
    EXPECT_LT(stem[3], stem[-3]);
}

TEST_P(ListBoxSkinTest, ShowsLatinTextsWholeWhenMirrored)
{
    ExpectLatinTextsWholeWhenMirrored();
}

TEST_P(ListBoxSkinTest, ShowsLatinTextsWholeWhenMirroredAt144Dpi)
{
    ExpectLatinTextsWholeWhenMirrored();
}

TEST_P(ListBoxSkinTest, TheTickPointsTheSameWayWhenMirrored)
{
    const auto checkBox = [&](ReadingDirection direction) {
        SetReadingDirection(direction);
        OpenList();
        TheDialog().SetSkinMode(GetParam());
        list->SetCheckMode(ListBox::CheckMode::FollowsSelection);
        list->AddItem(L"");
        // With the selection hidden, selecting the row changes nothing but the tick, so the
        // difference between the two snapshots outlines it.
        list->ShowSelection(false);
        list->SetSel(0);
        const Picture checked = Picture::Of(list);
        list->SetSel(0, false);
        const Picture unchecked = Picture::Of(list);

        Picture changes(checked.Width(), RowHeight(), kWhite);
        for (int y = 0; y < changes.Height(); ++y) {
            for (int x = 0; x < changes.Width(); ++x) {
                if (checked.At(x, y) != unchecked.At(x, y))
                    changes.Fill({x, y, x + 1, y + 1}, kBlack);
            }
        }
        EXPECT_GT(changes.Count(kBlack), 0);
        DestroyDialogs();
        // Cutting both directions down to the tick removes its position from the comparison, which
        // leaves its shape.
        return checked.Cropped(changes.BoundsOf(kBlack));
    };
    const Picture plain = checkBox(ReadingDirection::LeftToRight);
    EXPECT_EQ(checkBox(ReadingDirection::RightToLeft), plain);
}

TEST_P(ListBoxSkinTest, DrawsAllLinesOfAWrappedText)
{
    OpenList(2);
    TheDialog().SetSkinMode(GetParam());
    list->SetBackgroundColor(kBlue);
    list->EnableWordWrapText(true);
    list->AddItem(L"words that are far too many to fit on one line of half this list, or even on two");
    Settle();
    // A strip from 14 to 4 pixels above the bottom of the row, where the last line of the text
    // lies. If that line were not drawn, the strip would be plain blue.
    const Picture lastLine = Picture::Of(list).Cropped({5, RowHeight() - 14, 100, RowHeight() - 4});
    EXPECT_LT(lastLine.Count(kBlue), lastLine.Width() * lastLine.Height());
}

// A host that fills a list with its drawing off has it drawn at once when it turns drawing on: the columns must share
// the room beside the new scroll bar by then, or the rows are drawn twice.
TEST_P(ListBoxSkinTest, RowsFilledWithoutDrawingAreFirstDrawnInColumnsBesideTheirScrollBar)
{
    OpenList(3);
    TheDialog().SetSkinMode(GetParam());
    Settle();
    Send(WM_SETREDRAW, FALSE);
    for (int row = 0; row < 40; ++row)
        list->AddItem(L"row");
    Send(WM_SETREDRAW, TRUE);

    // Read without Settle in between: the scroll bar and the column widths must already be right
    // when drawing is switched on again. The same widths after Settle show that no later step
    // corrects them.
    const int room = ClientRectOf(list).Width();
    const auto widths = [&] { return std::vector{Width(0), Width(1), Width(2)}; };
    EXPECT_TRUE(HasStyle(list, WS_VSCROLL));
    EXPECT_EQ(widths(), std::vector(3, room / 3));
    Settle();
    EXPECT_EQ(widths(), std::vector(3, room / 3));
    EXPECT_FALSE(HasStyle(list, WS_HSCROLL));

    // Rows that all fit leave the last column the rest of the width, and take the scroll bar away.
    Send(WM_SETREDRAW, FALSE);
    list->DeleteItems(0, 35);
    Send(WM_SETREDRAW, TRUE);
    Settle();
    EXPECT_FALSE(HasStyle(list, WS_VSCROLL));
    // Without the vertical scroll bar the client area is wider, so the shares are worked out from
    // a new measurement.
    const int wider = ClientRectOf(list).Width();
    EXPECT_EQ(Width(0), wider / 3);
    EXPECT_EQ(Width(0) + Width(1) + Width(2), wider);
}

TEST_F(ListBoxLookTest, IsMirroredAndStillEditsTheClickedCell)
{
    SetReadingDirection(ReadingDirection::RightToLeft);
    OpenList(2);
    list->AddItemEx({L"a", L"b"});
    list->SetEditItems(ListBox::Editable::ClickedCell);
    EXPECT_TRUE(HasExStyle(list, WS_EX_LAYOUTRTL | WS_EX_RTLREADING));
    const CRect window = ScreenRectOf(list);
    // In a mirrored list the second column is at the left, so a point 20 pixels from the window's
    // left edge lies in cell (0, 1). The editor that opens must cover that same point on the
    // screen.
    DoubleClick(CPoint(window.left + 20, window.top + 8));
    EXPECT_TRUE(ScreenRectOf(GetFocus()).PtInRect({window.left + 20, window.top + 8}));
    Type(L"c");
    Press(VK_RETURN);
    EXPECT_EQ(list->GetItem(0, 1), L"c");
}

}  // namespace
}  // namespace TeskLib::Testing
