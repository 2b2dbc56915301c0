/*
 * Checks how the tree view looks and where its windows lie, mostly by reading pixels, rectangles
 * and window styles back. The first group covers header, colours, fonts, word wrap and the hover
 * mark; the second draws the same labels left to right and mirrored and compares the pictures; the
 * third deals with the frame and scroll bars around a dark tree. A picture shows the state at the
 * moment it is taken, so focus, mouse and selection are set first, with Settle where a change
 * needs time to arrive.
 */
#include "TreeViewFixture.h"

#include <TeskLib/AccWrapper.h>
#include <TeskLib/Config.h>
#include <TeskLib/ListBox.h>
#include <TeskLib/SkinManager.h>
#include <TeskLib/platform/Handles.h>

namespace TeskLib::Testing {
namespace {

class TreeViewLookTest : public TreeViewFixture {
protected:
    // Throws std::out_of_range when the dialog has no label yet, so call it once a non-empty
    // header text has been set.
    HWND Header() { return ChildrenOf(TheDialog().GetHandle(), L"Static").at(0); }
    COLORREF Entry(Palette entry) { return tree->GetSkinManager().GetColor(entry); }
    /// Of an item that has a next sibling.
    int RowHeight(HTREEITEM item)
    {
        // Takes the distance between two tops, so a wrapped row counts in full; the visible
        // children of an expanded item would count too.
        return tree->GetItemRect(tree->NextSibling(item), false).top - tree->GetItemRect(item, false).top;
    }
};

TEST_F(TreeViewLookTest, TheHeaderTakesItsRoomOnceAndOnlyWithAText)
{
    OpenTree();
    tree->SetHeaderLabel(L"");
    for (const HWND label : ChildrenOf(TheDialog().GetHandle(), L"Static"))
        EXPECT_FALSE(IsWindowVisible(label));
    EXPECT_EQ(RectOf(tree), CRect(10, 10, 260, 210));
    EXPECT_TRUE(tree->IsHeaderVisible());

    tree->SetHeaderLabel(L"Header");
    // An empty text after a real one is ignored: the label and its text stay.
    tree->SetHeaderLabel(L"");
    EXPECT_EQ(TextOf(Header()), L"Header");
    EXPECT_TRUE(IsWindowVisible(Header()));
    // The header takes its room from the widget's rectangle, which ends where it did.
    EXPECT_EQ(RectOf(tree), CRect(10, 10 + RectOf(Header()).Height(), 260, 210));
    const int height = RectOf(Header()).Height();
    // The second pass must give the same rectangles, or the header's height would have been taken
    // off twice. MoveWindow names the whole area, 20 to 220 by 30 to 180: the label starts one
    // pixel down at 31, the tree at 30 plus the label's height, and the bottom stays at 180.
    for (int repeat = 0; repeat < 2; ++repeat) {
        tree->SetHeaderVisible(true);
        tree->MoveWindow(20, 30, 200, 150);
        EXPECT_EQ(RectOf(Header()), CRect(20, 31, 220, 31 + height));
        EXPECT_EQ(RectOf(tree), CRect(20, 30 + height, 220, 180));
    }
    tree->Show(false);
    EXPECT_FALSE(IsWindowVisible(Header()));
    tree->Show(true);
    EXPECT_TRUE(IsWindowVisible(Header()));
    for (int repeat = 0; repeat < 2; ++repeat) {
        tree->SetHeaderVisible(false);
        EXPECT_EQ(RectOf(tree), CRect(20, 30, 220, 180));
        EXPECT_FALSE(IsWindowVisible(Header()));
    }
}

TEST_F(TreeViewLookTest, AssistiveTechnologyHearsTheWidgetsName)
{
    OpenTree(L"A");
    Platform::CComPtr<IAccessible> object;
    ASSERT_EQ(AccessibleObjectFromWindow(HandleOf(tree), static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                         reinterpret_cast<void**>(object.Put())),
              S_OK);
    // A VT_I4 of zero is CHILDID_SELF, so the name asked for is that of the tree and not of one of
    // its items.
    VARIANT self{};
    self.vt = VT_I4;
    Platform::UniqueBstr name;
    object->get_accName(self, name.Put());
    EXPECT_STREQ(name.Get(), L"widget");
}

TEST_F(TreeViewLookTest, TheUiFileCanHideTheHeader)
{
    tree = OpenWidget<TreeView>("QTreeView", "<attribute name=\"headerVisible\"><bool>false</bool></attribute>").get();
    EXPECT_FALSE(tree->IsHeaderVisible());
    EXPECT_EQ(RectOf(tree), CRect(10, 10, 210, 110));
}

TEST_F(TreeViewLookTest, ALateHeaderTakesItsRoomFromTheTreesPlaceInALayoutOrASplitter)
{
    const std::string inLayout = Ui::VBox({Ui::Widget("QTreeView", "tree")});
    const std::string inSplitter = Ui::VBox(
        {Ui::Widget("QSplitter", "splitter", Ui::Widget("QTreeView", "tree") + Ui::Widget("QLineEdit", "edit"))});
    for (const std::string& body : {inLayout, inSplitter}) {
        tree = Open(body, Resizable()).Find<TreeView>(L"tree").get();
        ResizeClient(TheDialog().GetHandle(), 300, 250);
        const CRect place = RectOf(tree);
        tree->SetHeaderLabel(L"Header");
        Settle();
        ASSERT_EQ(GetParent(Header()), GetParent(HandleOf(tree)));
        EXPECT_EQ(RectOf(Header()),
                  CRect(place.left, place.top + 1, place.right, place.top + 1 + RectOf(Header()).Height()));
        EXPECT_EQ(RectOf(tree), CRect(place.left, place.top + RectOf(Header()).Height(), place.right, place.bottom));
        DestroyDialogs();
    }
}

TEST_F(TreeViewLookTest, SelectionColoursInEverySkin)
{
    OpenTree(L"A B C");
    tree->SetHeaderLabel(L"Header");
    tree->SetMultiSelection(true);
    tree->SetCurrentItem(Item(L"A"));
    tree->SelectItem(Item(L"C"), true);
    // Ends on the default skin, so leaving the dark one is covered as well. A and C are selected;
    // B is not and shows the dialog's background.
    for (const SkinMode mode : {SkinMode::Dark, SkinMode::Default}) {
        TheDialog().SetSkinMode(mode);
        Focus(tree);
        EXPECT_EQ(LabelColor(L"A"), Entry(Palette::TreeSelection));
        EXPECT_EQ(LabelColor(L"B"), static_cast<COLORREF>(TheDialog().GetBackgroundColor()));
        EXPECT_EQ(PixelAt({Header(), 100, 3}) == 0x4A4A4A, mode == SkinMode::Dark);
        SetFocus(nullptr);
        EXPECT_EQ(LabelColor(L"A"), Entry(Palette::TreeInactiveSelection));
    }

    Focus(tree);
    tree->SetSelectionColors(kRed, kGreen);
    tree->SetBackgroundColor(RGBColor(0, 0, 255));
    EXPECT_EQ(LabelColor(L"C"), kGreen);
    EXPECT_EQ(PixelAt(At(L"C", 100)), kBlue);
    // The platform does not combine full-row selection with lines, so TVS_HASLINES has to go
    // before the pixel beyond the label can turn from the blue background to the green of the
    // selection.
    tree->SetStyle(TreeView::StyleFlag::None, TreeView::StyleFlag::FullRowSelect | TreeView::StyleFlag::TrackSelect);
    EXPECT_EQ(PixelAt(At(L"C", 100)), kGreen);
    EXPECT_FALSE(HasStyle(tree, TVS_HASLINES) || HasStyle(tree, TVS_TRACKSELECT));
}

TEST_F(TreeViewLookTest, TextColoursSurvivePainting)
{
    OpenTree(L"IIII HHHH");
    // Large enough for strokes that no smoothing touches.
    tree->SetFont({.size = 30, .bold = 1}, false);
    tree->SetCurrentItem(nullptr);
    tree->SetTextColor(kRed, false);
    EXPECT_GT(Picture::Of(tree).Count(kRed), 500);
    tree->SetItemTextColor(Item(L"HHHH"), kGreen);
    EXPECT_GT(Picture::Of(tree).Count(kGreen), 500);
    EXPECT_EQ(tree->GetItemTextColor(Item(L"IIII")), static_cast<int>(kRed));
    tree->SetTextColor(kBlue, true);
    EXPECT_EQ(Picture::Of(tree).Count(kGreen) + Picture::Of(tree).Count(kRed), 0);
}

TEST_F(TreeViewLookTest, TextColoursAnswerInTheTermsOfTheirSetter)
{
    OpenTree(L"A");
    EXPECT_EQ(tree->GetTextColor(), static_cast<int>(SendMessageW(HandleOf(tree), TVM_GETTEXTCOLOR, 0, 0)));
    tree->SetTextColor(0x0000FF, false);
    EXPECT_EQ(tree->GetTextColor(), 0x0000FF);
    tree->SetItemFont(Item(L"A"), {.italic = 1});
    EXPECT_EQ(tree->GetItemTextColor(Item(L"A")), 0x0000FF);
}

TEST_F(TreeViewLookTest, AnUnfocusedSelectionHasTheTreesTextColour)
{
    OpenTree(L"IIII HHHH");
    tree->SetFont({.size = 30, .bold = 1}, false);
    tree->SetTextColor(kRed, false);
    // Green on the other item leaves HHHH as the source of the red pixels.
    tree->SetItemTextColor(Item(L"IIII"), kGreen);
    tree->SetCurrentItem(Item(L"HHHH"));
    SetFocus(nullptr);
    EXPECT_GT(Picture::Of(tree).Count(kRed), 500);
}

TEST_F(TreeViewLookTest, AnAmpersandIsDrawn)
{
    OpenTree(L"R");
    TheDialog().SetSkinMode(SkinMode::Dark);
    SetFocus(nullptr);
    tree->SetCurrentItem(nullptr);
    // Focus and selection are out of the way, so the ampersand alone can make the pictures differ.
    // Taken as a mnemonic prefix it would vanish, and both would be equal.
    const Picture without = Picture::Of(tree);
    tree->SetItemText(Item(L"R"), L"R&");
    EXPECT_NE(Picture::Of(tree), without);
}

TEST_F(TreeViewLookTest, FontsSetTheRowHeight)
{
    OpenTree(L"WWWW B");
    const FontData initial = tree->GetFont();
    // Fields left at their defaults keep what was set before: here the size, and below the 24 when
    // italic is added.
    tree->SetFont({.bold = 1}, false);
    EXPECT_EQ(tree->GetFont().size, initial.size);
    EXPECT_EQ(tree->GetFont().bold, 1);
    const int plain = tree->GetItemHeight();

    const HTREEITEM large = Item(L"WWWW");
    tree->SetItemFont(large, {.size = 24});
    tree->SetItemFont(large, {.italic = 1});
    EXPECT_EQ(tree->GetItemFont(large).size, 24);
    EXPECT_EQ(tree->GetItemFont(large).faceName, initial.faceName);
    EXPECT_GT(tree->GetItemHeight(), 2 * plain);

    // Beyond the label that the control knows.
    Click(At(L"B"));
    // B was clicked first so that the selection has to move. This point lies 20 past the right
    // edge of the label rectangle and must still count as the item.
    Click(At(L"WWWW", LabelRect(L"WWWW").Width() + 20));
    EXPECT_EQ(Selected(), L"WWWW");

    tree->RemoveItem(large);
    // The row height belongs to the whole tree; it is checked after another font call, which must
    // no longer reckon with the removed item's 24.
    tree->SetItemFont(Item(L"B"), {.underline = 1});
    EXPECT_EQ(tree->GetItemHeight(), plain);
}

TEST_F(TreeViewLookTest, LengthsAreScaledAt144Dpi)
{
    OpenTree(L"A B");
    // The body sets no resolution itself. At 144 dpi a length of 20 becomes 20 * 144 / 96 = 30
    // pixels; GetItemHeight answers with the unscaled 20, whereas IdealSize is in pixels, 1.5
    // times 256 by 192.
    tree->SetItemHeight(20);
    EXPECT_EQ(RowHeight(Item(L"A")), 30);
    EXPECT_EQ(tree->GetItemHeight(), 20);
    EXPECT_EQ(tree->IdealSize(), Size(384, 288));
}

TEST_F(TreeViewLookTest, WordWrapFollowsTextAndWidth)
{
    OpenTree(L"P");
    std::wstring text;
    for (int count = 0; count < 20; ++count)
        text += L"words ";
    const HTREEITEM item = tree->AddSubItem(text, {}, Item(L"P"));
    tree->AddSubItem(L"next", {}, Item(L"P"));
    const int row = tree->GetItemHeight();
    tree->EnableWordWrapText(true);
    tree->SetExpanded(Item(L"P"), true);
    const int wrapped = RowHeight(item);
    EXPECT_GT(wrapped, row);
    EXPECT_FALSE(HasStyle(tree, WS_HSCROLL));

    // A narrower tree needs more lines for the same 120 characters, so the row has to grow without
    // the text being set again.
    tree->MoveWindow(10, 10, 140, 280);
    Settle();
    EXPECT_GT(RowHeight(item), wrapped);
    tree->EnableWordWrapText(false);
    EXPECT_EQ(RowHeight(item), row);
    EXPECT_TRUE(HasStyle(tree, WS_HSCROLL));

    tree->EnableWordWrapText(true);
    tree->SetItemText(item, L"short");
    EXPECT_EQ(RowHeight(item), row);
}

TEST_F(TreeViewLookTest, TheItemUnderTheMouseIsMarkedWhileDraggingIsOn)
{
    OpenTree(L"Alpha Beta");
    tree->EnableRowsDragAndDrop(true);
    // Takes a new picture per call and counts highlight pixels inside Beta's label, leaving out
    // the two pixel rows at its top.
    const auto marked = [&] {
        const CRect label = LabelRect(L"Beta").PlatformRect();
        return Picture::Of(tree)
                   .Cropped({label.left, label.top + 2, label.right, label.bottom})
                   .Count(Entry(Palette::TreeSelection)) > 10;
    };
    MoveMouse(At(L"Beta"));
    EXPECT_TRUE(marked());
    MoveMouse({tree, 100, 150});
    EXPECT_FALSE(marked());
}

// Runs with both skins. Its helpers work in two rounds, left to right and then mirrored: the first
// stores what the second is measured against, so the order of the two directions matters.
class TreeViewSkinTest : public TreeViewFixture, public testing::WithParamInterface<SkinMode> {
protected:
    enum class Look { Plain, Selected, SelectedUnfocused, Hovered };

    /// Drawn joined, Arabic texts take less room than they measure letter by letter; mirrored, each line still begins
    /// by the lines, as it does left to right.
    void ExpectArabicLabelsByTheirPictures();

    /// Texts that the platform may draw a little wider than it measures them keep both ends, mirrored as when not;
    /// and a selected or hovered label shows its highlight, focus mark, colour and underline where it does unmirrored.
    void ExpectLabelsMirroredAsNot(Look look)
    {
        const std::vector<std::wstring> texts{L"Item 0", L"An item", L"Wide world", L"Textrowone"};
        std::vector<Picture> plain;
        for (const auto direction : {ReadingDirection::LeftToRight, ReadingDirection::RightToLeft}) {
            SetReadingDirection(direction);
            OpenTree();
            TheDialog().SetSkinMode(GetParam());
            if (look == Look::Hovered)
                tree->SetStyle(TreeView::StyleFlag::None, TreeView::StyleFlag::TrackSelect);
            for (const std::wstring& text : texts)
                tree->AddItem(text, {});
            const bool selects = look == Look::Selected || look == Look::SelectedUnfocused;
            tree->SetCurrentItem(selects ? Item(L"Wide world") : nullptr);
            if (look == Look::SelectedUnfocused)
                SetFocus(nullptr);
            else
                Focus(tree);
            if (look == Look::Hovered) {
                // The mouse rests on the label until the picture is taken and then leaves, so that
                // the next round's dialog does not open under it.
                MoveMouse(At(L"An item", LabelRect(L"An item").Width() / 2));
                Settle();
            }
            const Picture shot = Picture::Of(tree);
            if (look == Look::Hovered)
                MoveMouseAway();
            for (int each = 0; each < std::ssize(texts); ++each) {
                SCOPED_TRACE(testing::Message() << static_cast<int>(direction) << ", " << texts[each]);
                // From where the label begins, past where the lines end, to the far side.
                CRect beyondLines = LabelRect(texts[each]).PlatformRect();
                beyondLines.right = ClientRectOf(tree).right;
                const Picture label = shot.PartOf(tree, beyondLines);
                // Client coordinates of a mirrored window run from the right, but the picture does
                // not: its far side is column 0 there and the last column otherwise. The pixel in
                // that corner serves as the background against which InkOn looks for ink.
                const bool farSideAtZero = direction == ReadingDirection::RightToLeft;
                const CRect ink = label.InkOn(label.At(farSideAtZero ? 0 : label.Width() - 1, 0));
                if (direction == ReadingDirection::LeftToRight) {
                    // Mirrored, the same pixels show that nothing is cut, though the text may touch the near edge.
                    if (look == Look::Plain) {
                        // A highlight may start right at the label's edge and would fail this, so
                        // it is asked of plain labels alone.
                        EXPECT_GT(ink.left, 0);
                        EXPECT_LT(ink.right, label.Width());
                    }
                    // Cropping to the ink drops the position, so the mirrored round compares shape
                    // and colour pixel by pixel, not the place.
                    plain.push_back(label.Cropped(ink));
                } else
                    EXPECT_TRUE(label.Cropped(ink) == plain.at(each))
                        << ink.Width() << " px of ink, not " << plain.at(each).Width();
            }
            DestroyDialogs();
        }
    }
};

TEST_P(TreeViewSkinTest, ShowsLatinTextsWholeWhenMirrored)
{
    ExpectLabelsMirroredAsNot(Look::Plain);
}

// Same body as the test above; the At144Dpi in the name is what sets it apart, so keep it when
// renaming.
TEST_P(TreeViewSkinTest, ShowsLatinTextsWholeWhenMirroredAt144Dpi)
{
    ExpectLabelsMirroredAsNot(Look::Plain);
}

TEST_P(TreeViewSkinTest, MirrorsTheLookOfSelectedAndHoveredLabels)
{
    for (const Look look : {Look::Selected, Look::SelectedUnfocused, Look::Hovered}) {
        SCOPED_TRACE(testing::Message() << "look " << static_cast<int>(look));
        ExpectLabelsMirroredAsNot(look);
    }
}

TEST_P(TreeViewSkinTest, MirrorsTheLookOfSelectedAndHoveredLabelsAt144Dpi)
{
    for (const Look look : {Look::Selected, Look::SelectedUnfocused, Look::Hovered}) {
        SCOPED_TRACE(testing::Message() << "look " << static_cast<int>(look));
        ExpectLabelsMirroredAsNot(look);
    }
}

TEST_P(TreeViewSkinTest, KeepsArabicLabelsByTheirPicturesWhenMirrored)
{
    ExpectArabicLabelsByTheirPictures();
}

TEST_P(TreeViewSkinTest, KeepsArabicLabelsByTheirPicturesWhenMirroredAt144Dpi)
{
    ExpectArabicLabelsByTheirPictures();
}

void TreeViewSkinTest::ExpectArabicLabelsByTheirPictures()
{
    const std::vector<std::wstring> texts{L"\u0627\u0644\u0645\u0633\u062A\u0646\u062F\u0627\u062A",
                                          L"\u0631\u0633\u0627\u0644\u0629", L"\u062A\u0642\u0631\u064A\u0631"};
    std::vector<int> plainGaps;
    for (const auto direction : {ReadingDirection::LeftToRight, ReadingDirection::RightToLeft}) {
        SetReadingDirection(direction);
        OpenTree();
        TheDialog().SetSkinMode(GetParam());
        for (const std::wstring& text : texts)
            tree->AddItem(text, {});
        Settle();
        const Picture shot = Picture::Of(tree);
        for (int each = 0; each < std::ssize(texts); ++each) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(direction) << ", label " << each);
            CRect beyondLines = LabelRect(texts[each]).PlatformRect();
            beyondLines.right = ClientRectOf(tree).right;
            const Picture label = shot.PartOf(tree, beyondLines);
            const bool mirrored = direction == ReadingDirection::RightToLeft;
            const CRect ink = label.InkOn(label.At(mirrored ? 0 : label.Width() - 1, 0));
            // The gap runs from where the label begins to the nearest ink, measured from the left
            // or, mirrored, from the right. With a width of 200 and ink ending at 196 it is 4,
            // which passes for a plain gap from 2 to 6.
            const int gap = mirrored ? label.Width() - ink.right : ink.left;
            if (!mirrored)
                plainGaps.push_back(gap);
            else
                EXPECT_NEAR(gap, plainGaps.at(each), 2);
        }
        DestroyDialogs();
    }
}

// SkinMode::Default appears as Light; a run is called, for example,
// Skins/TreeViewSkinTest.ShowsLatinTextsWholeWhenMirrored/Dark.
INSTANTIATE_TEST_SUITE_P(Skins, TreeViewSkinTest, testing::Values(SkinMode::Default, SkinMode::Dark),
                         [](const auto& run) { return run.param == SkinMode::Dark ? "Dark" : "Light"; });

/// A tree that is dark when it is created lies in a frame with skinned scroll bars.
class ScrollBarFrameTest : public TreeViewFixture {
protected:
    // The skin has to be set before Create for the tree to start out dark. `tree` merely points to
    // what `made` owns, so a test that resets `made` has to fill it again before calling this. A
    // failed ASSERT_TRUE ends this helper but not the test that called it.
    void MakeDarkTree()
    {
        tree = made.get();
        tree->SetSkinMode(SkinMode::Dark);
        tree->SetHeaderVisible(false);
        ASSERT_TRUE(tree->Create(host));
        tree->MoveWindow(10, 10, 200, 150);
        for (int number = 0; number < 100; ++number)
            tree->AddItem(std::to_wstring(number), {});
        Settle();
    }

    // From the outside in: frame, clip, tree, with the bars inside the frame. These helpers hold
    // just while the tree is framed; in the light skin its parent is the dialog.
    HWND Clip() { return GetParent(HandleOf(tree)); }
    HWND Frame() { return GetParent(Clip()); }
    // Finds hidden bars as well, so visibility has to be checked separately; null if there is none
    // of that direction.
    HWND Bar(bool vertical)
    {
        for (const HWND bar : ChildrenOf(Frame(), L"ScrollBar")) {
            if (HasStyle(bar, SBS_VERT) == vertical)
                return bar;
        }
        return nullptr;
    }
    int TreePosition() { return GetScrollPos(HandleOf(tree), SB_VERT); }

    // Declared before `made` so that it is destroyed after it: the widget goes while its parent is
    // still there.
    HostWindow host;
    std::unique_ptr<TreeView> made = std::make_unique<TreeView>();
};

TEST_F(ScrollBarFrameTest, StandsInForTheControl)
{
    MakeDarkTree();
    EXPECT_EQ(TextOf(Clip()), L"LIMIT");
    EXPECT_EQ(TextOf(Frame()), L"CustomScrollBarFrame");
    EXPECT_EQ(RectOf(Frame()), CRect(10, 10, 210, 160));
    EXPECT_TRUE(HasStyle(Frame(), WS_BORDER) && !HasStyle(tree, WS_BORDER));
    EXPECT_EQ(PixelAt({tree, 100, 50}), 0x4A4A4Au);

    const int strip = GetSystemMetrics(SM_CXVSCROLL);
    EXPECT_TRUE(IsWindowVisible(Bar(true)) && !IsWindowVisible(Bar(false)));
    // The frame is 200 by 150 and its border takes one pixel on each side, which leaves 198 by
    // 148. The visible bar takes its strip from that, first in width and, after the single long
    // item, in height.
    EXPECT_EQ(RectOf(Clip()), CRect(0, 0, 198 - strip, 148));
    tree->RemoveAllItems(false);
    tree->AddItem(std::wstring(100, L'w'), {});
    Settle();
    EXPECT_TRUE(!IsWindowVisible(Bar(true)) && IsWindowVisible(Bar(false)));
    EXPECT_EQ(RectOf(Clip()), CRect(0, 0, 198, 148 - strip));

    tree->Enable(false);
    EXPECT_FALSE(IsWindowEnabled(Frame()));
    tree->Show(false);
    EXPECT_FALSE(IsWindowVisible(Frame()));
    made.reset();
    EXPECT_TRUE(ChildrenOf(host).empty());
}

TEST_F(ScrollBarFrameTest, BarAndControlKeepInStep)
{
    MakeDarkTree();
    const HWND bar = Bar(true);
    Click({bar, 8, ClientRectOf(bar).bottom - 5});
    EXPECT_EQ(TreePosition(), 1);
    Drag({bar, 8, 22}, {bar, 8, 70});
    EXPECT_GT(TreePosition(), 30);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), TreePosition());
    EXPECT_EQ(tree->GetItemText(tree->HitTest({30, 3}, nullptr)), std::to_wstring(TreePosition()));

    tree->SetCurrentItem(tree->GetRootItem());
    EXPECT_EQ(GetFocus(), HandleOf(tree));
    // The bar may catch up with the control a little later, so this waits instead of reading once.
    EXPECT_TRUE(WaitFor([&] { return GetScrollPos(bar, SB_CTL) == 0; }));
}

TEST_F(ScrollBarFrameTest, LayoutAndTabKeyReachAFramedTreeRightToLeft)
{
    SetReadingDirection(ReadingDirection::RightToLeft);
    TestDialog& dialog = Load(
        Ui::VBox({Ui::Widget("QLineEdit", "first"), Ui::Widget("QTreeView", "tree"), Ui::Widget("QLineEdit", "last")}));
    tree = dialog.Find<TreeView>(L"tree").get();
    dialog.Open();
    tree->SetSkinMode(SkinMode::Dark);
    for (int number = 0; number < 100; ++number)
        tree->AddItem(std::to_wstring(number), {});
    ResizeClient(dialog.GetHandle(), 500, 400);
    // The layout has to place the frame and not just the tree inside it, so the frame is as wide
    // as the line edit. Right to left, the vertical bar lies at the left edge, give or take the
    // border's one pixel.
    EXPECT_EQ(RectOf(Frame()).Width(), RectOf(dialog.Find(L"first")).Width());
    EXPECT_NEAR(ScreenRectOf(Bar(true)).left, ScreenRectOf(Frame()).left, 1);

    Focus(dialog.Find(L"first"));
    Press(VK_TAB);
    EXPECT_EQ(GetFocus(), HandleOf(tree));
    Press(VK_TAB);
    EXPECT_EQ(GetFocus(), HandleOf(dialog.Find(L"last")));
}

TEST_F(ScrollBarFrameTest, ATreeOrAListShowsItsRowsWhenASwitchPutsItInTheFrameRightToLeft)
{
    SetReadingDirection(ReadingDirection::RightToLeft);
    TestDialog& dialog = Open(Ui::Widget("QTreeView", "tree", Ui::Geometry(10, 10, 150, 100)) +
                              Ui::Widget("QTableWidget", "list", Ui::Geometry(170, 10, 150, 100)));
    tree = dialog.Find<TreeView>(L"tree").get();
    tree->SetHeaderVisible(false);
    const auto list = dialog.Find<ListBox>(L"list");
    for (int number = 0; number < 8; ++number) {
        tree->AddItem(L"An item " + std::to_wstring(number), {});
        list->AddItem(L"A row " + std::to_wstring(number));
    }
    // Shown in the light skin first.
    Settle();
    dialog.SetSkinMode(SkinMode::Dark);
    for (const HWND view : {HandleOf(tree), HandleOf(list)}) {
        SCOPED_TRACE(ClassOf(view));
        const HWND frame = GetParent(GetParent(view));
        ASSERT_EQ(TextOf(frame), L"CustomScrollBarFrame");
        // What shows is what the view and its bars draw when they are painted anew.
        const Picture shown = Picture::Of(frame);
        // The picture before this call holds what the switch left on screen; taken after it, stale
        // parts would already be painted over.
        RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        EXPECT_TRUE(shown == Picture::Of(frame));
    }
}

TEST_F(ScrollBarFrameTest, ATreeOfADialogTakesTheFrameInTheDarkSkinFromTheStartAndAfterASwitch)
{
    SetGlobalSkinMode(SkinMode::Dark);
    TestDialog& dialog = Open(Ui::VBox({Ui::Widget("QTreeView", "tree")}));
    tree = dialog.Find<TreeView>(L"tree").get();
    for (int number = 0; number < 100; ++number)
        tree->AddItem(std::to_wstring(number), {});
    Settle();
    const CRect place = RectOf(Frame());
    SendMessageW(HandleOf(tree), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 30), 0);
    SkinManager custom(SkinMode::Dark);
    custom[Palette::DialogBackground] = kGreen;
    // The first round sets the skin that is already on; then come leaving the frame, returning to
    // it and a custom skin built on the dark one. Place and scroll position 30 must come through
    // all four.
    for (const SkinMode mode : {SkinMode::Dark, SkinMode::Default, SkinMode::Dark, SkinMode::Custom}) {
        SCOPED_TRACE(static_cast<int>(mode));
        if (mode == SkinMode::Custom)
            dialog.SetSkinManager(custom);
        else
            dialog.SetSkinMode(mode);
        Settle();
        if (mode == SkinMode::Default) {
            EXPECT_EQ(GetParent(HandleOf(tree)), dialog.GetHandle());
            EXPECT_EQ(RectOf(tree), place);
        } else {
            EXPECT_EQ(TextOf(Frame()), L"CustomScrollBarFrame");
            EXPECT_EQ(RectOf(Frame()), place);
            EXPECT_TRUE(IsWindowVisible(Bar(true)));
        }
        EXPECT_EQ(TreePosition(), 30);
    }
}

TEST_F(ScrollBarFrameTest, ASlotOrTheParentMayEndIt)
{
    MakeDarkTree();
    // The slot deletes the widget that is still emitting the signal. After the click `tree`
    // dangles, so the check looks at the host instead.
    tree->itemClicked.connect([&](HTREEITEM) { made.reset(); });
    Click(At(L"2"));
    EXPECT_TRUE(ChildrenOf(host).empty());

    made = std::make_unique<TreeView>();
    MakeDarkTree();
    // The other way round, the parent's window takes the tree's with it, while the object lives on
    // and answers as if empty.
    DestroyWindow(host);
    EXPECT_EQ(tree->Count(), 0);
}

}  // namespace
}  // namespace TeskLib::Testing
