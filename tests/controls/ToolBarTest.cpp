/*
 * Creates a ToolBar on a test dialog, clicks and types at it through the fixture's helpers, and
 * compares its geometry, pixels and item data with expected values. Items added through Add append
 * a letter to a shared string when they run, so that string shows both which callbacks ran and in
 * what order. Most tests open the bar with three coloured items first, because indexes, colours
 * and a client width of 420 are then known. Others build their own items to try refused input,
 * unusual callbacks or another parent.
 */
#include "support/Accessible.h"
#include "support/DialogTest.h"

#include <TeskLib/ToolBar.h>

#include <stdexcept>

namespace TeskLib::Testing {
namespace {

class ToolBarTest : public DialogTest {
protected:
    void OpenBar()
    {
        // The button expands and has no margins around it, so its top edge shows how much room the
        // layout gives the bar: 0 means none.
        content = Open(Ui::VBox({Ui::Widget("QPushButton", "content", Ui::Policy("Expanding", "Expanding"))},
                                Ui::Margins(0, 0)),
                       Resizable())
                      .Find(L"content");
        // A failed ASSERT leaves only this helper, so the calling test would go on with a bar that
        // was not created.
        ASSERT_TRUE(bar->Create(TheDialog().GetHandle()));
    }

    /// Adds an item that notes its letter in ran.
    int Add(char letter, const Picture& picture = Picture(16, 16, kRed))
    {
        const Bytes file = picture.Png();
        // The text is the letter four times, so 'c' gives "cccc". The callback copies the letter
        // but reaches ran through this, so it must not run after the fixture is gone.
        return bar->AddItem(file.data(), static_cast<int>(file.size()), ImageTypes::Png, std::wstring(4, letter),
                            [this, letter] { ran += letter; });
    }

    // Red, green and blue pictures let a test find an item by its colour alone. The resize comes
    // last and fixes the width that tests compare with.
    void OpenBarWithThreeItems()
    {
        OpenBar();
        EXPECT_EQ(Add('a'), 0);
        EXPECT_EQ(Add('b', Picture(16, 16, kGreen)), 1);
        EXPECT_EQ(Add('c', Picture(16, 16, kBlue)), 2);
        ResizeClient(TheDialog(), 420, 200);
    }

    CRect Item(int index) const { return bar->GetItemRect(index).PlatformRect(); }
    Spot At(int index) const { return {bar, Item(index).CenterPoint()}; }

    // Held by pointer so that a test, or a callback of the bar itself, can destroy the bar while
    // the dialog lives on.
    std::unique_ptr<ToolBar> bar = std::make_unique<ToolBar>();
    std::shared_ptr<BaseGUIObject> content;
    std::string ran;
};

TEST_F(ToolBarTest, LayoutKeepsRoomForTheBarWhileItLives)
{
    OpenBarWithThreeItems();
    EXPECT_EQ(RectOf(bar), CRect(0, 0, 420, bar->IdealSize().height));
    EXPECT_EQ(ClientRectOf(bar).bottom, Item(2).bottom);
    EXPECT_EQ(RectOf(content).top, RectOf(bar).bottom);

    // The skin change and the resize come after the bar is gone, so the dialog must no longer
    // count on it. The content then moves up to 0.
    bar.reset();
    TheDialog().SetSkinMode(SkinMode::Dark);
    ResizeClient(TheDialog(), 400, 200);
    EXPECT_EQ(RectOf(content).top, 0);
}

TEST_F(ToolBarTest, ABarMadeOnAShownDialogIsLaidOutAtOnce)
{
    OpenBar();
    Add('a');
    Add('b');
    // No resize happens here, so the bar's place has to come from its own creation and not from a
    // later change of the dialog's size.
    Settle();
    const int width = ClientRectOf(TheDialog()).Width();
    EXPECT_EQ(RectOf(bar), CRect(0, 0, width, bar->IdealSize().height));
    EXPECT_EQ(RectOf(content).top, RectOf(bar).bottom);
    Click(At(1));
    EXPECT_EQ(ran, "b");

    // The higher index goes first, since removing item 0 would turn item 1 into item 0. An empty
    // bar still keeps its ideal height.
    bar->RemoveItem(1);
    bar->RemoveItem(0);
    Settle();
    EXPECT_EQ(RectOf(bar), CRect(0, 0, width, bar->IdealSize().height));
    EXPECT_EQ(RectOf(content).top, RectOf(bar).bottom);

    // Hiding comes first, so the content goes up to 0 and must then return below the bar when it
    // is shown again.
    for (const bool show : {false, true}) {
        bar->Show(show, true);
        Settle();
        EXPECT_EQ(RectOf(content).top, show ? RectOf(bar).bottom : 0);
    }
    bar.reset();
    Settle();
    EXPECT_EQ(RectOf(content).top, 0);
}

TEST_F(ToolBarTest, DocksItselfInAParentWithoutALayout)
{
    // The host is local and the bar a member, so the parent window goes first and the bar outlives
    // it.
    const HostWindow host(400, 300);
    ASSERT_TRUE(bar->Create(host));
    bar->SetStyle(ToolBar::StyleFlag::AlignTop, ToolBar::StyleFlag::AlignBottom);
    Add('a');
    // Aligned to the bottom, an ideal height of 30 would put the top at 270 in this parent 300
    // high.
    EXPECT_EQ(RectOf(bar), CRect(0, 300 - bar->IdealSize().height, 400, 300));
    Click(At(0));
    EXPECT_EQ(ran, "a");
}

TEST_F(ToolBarTest, RefusesWhatMakesNoItem)
{
    EXPECT_FALSE(bar->Create(nullptr));
    // An item needs a created bar, and the refused Create above must not stop the one in OpenBar
    // from working.
    EXPECT_EQ(Add('a'), -1);
    OpenBar();
    // A missing callback or an empty text refuses the item with -1. A picture that can't be found
    // does not: the third call gets index 0.
    EXPECT_EQ(bar->AddItem(L"missing.png", L"Text", nullptr), -1);
    EXPECT_EQ(bar->AddItem(L"missing.png", L"", [] {}), -1);
    EXPECT_EQ(bar->AddItem(L"missing.png", L"Text", [] {}), 0);
    EXPECT_EQ(bar->Count(), 1);
    // With one item, -1 and 1 are the nearest indexes outside the range. Joining text and tool tip
    // checks in one step that both are empty.
    for (const int index : {-1, 1}) {
        EXPECT_FALSE(bar->RemoveItem(index));
        EXPECT_FALSE(bar->EnableItem(index, true));
        bar->SetItemToolTip(index, L"Tip");
        EXPECT_EQ(bar->GetItemText(index) + bar->GetItemToolTip(index), L"");
        EXPECT_TRUE(bar->GetItemRect(index).IsNull());
    }
}

TEST_F(ToolBarTest, MouseAndKeyboardSkipDisabledItems)
{
    OpenBarWithThreeItems();
    EXPECT_TRUE(bar->EnableItem(1, false));
    EXPECT_FALSE(bar->IsEnabledItem(1));
    Click(At(1));
    Click(At(0));
    EXPECT_EQ(ran, "a");

    // The cursor must be off the bar, or hovering could change the hot item that the keys start
    // from.
    MoveMouseAway();
    Focus(bar);
    SendMessageW(HandleOf(bar), TB_SETHOTITEM, 0, 0);
    // Tab goes from item 0 past disabled item 1 to item 2, and Return adds 'c'. Shift+Tab goes
    // back to 0 and Space adds 'a', which turns "a" into "aca".
    Press(VK_TAB);
    Press(VK_RETURN);
    Press({VK_SHIFT, VK_TAB});
    Press(VK_SPACE);
    EXPECT_EQ(ran, "aca");
}

TEST_F(ToolBarTest, LaterItemsCloseUpAfterARemoval)
{
    OpenBarWithThreeItems();
    bar->SetItemToolTip(2, L"Third");
    // Afterwards 'b' is item 0 and 'c' item 1, so 'd' gets index 2. The tool tip given to index 2
    // has to move to index 1 with its item.
    EXPECT_TRUE(bar->RemoveItem(0));
    EXPECT_EQ(Add('d'), 2);
    EXPECT_EQ(bar->GetItemToolTip(1), L"Third");
    EXPECT_EQ(bar->GetItemText(1), L"cccc");

    int index = 0;
    for (const COLORREF picture : {kGreen, kBlue, kRed}) {
        EXPECT_TRUE(Item(index).PtInRect(Picture::Of(bar).BoundsOf(picture).CenterPoint())) << index;
        Click(At(index++));
    }
    EXPECT_EQ(ran, "bcd");
}

TEST_F(ToolBarTest, CallbackMayThrowRemoveItsItemOrDestroyTheBar)
{
    OpenBar();
    // The callback removes its own item and then still reads its capture. Forty characters don't
    // fit a string's inline buffer, so the note lies on the heap and would be freed memory if the
    // removal destroyed the running callback. The exception must not stop the bar from taking the
    // next click.
    bar->AddItem(L"", L"Remove", [this, note = std::string(40, 'r')] {
        bar->RemoveItem(0);
        ran += note.front();
        throw std::runtime_error("dropped");
    });
    bar->AddItem(L"", L"Destroy", [this] { bar.reset(); });
    ResizeClient(TheDialog(), 420, 200);
    Click(At(0));
    EXPECT_EQ(ran, "r");
    // The first callback removed its item, so "Destroy" has moved to index 0.
    Click(At(0));
    EXPECT_TRUE(ChildrenOf(TheDialog(), TOOLBARCLASSNAMEW).empty());
}

TEST_F(ToolBarTest, CallbackKeepsItsStateBetweenClicks)
{
    OpenBar();
    // A callback copied afresh for each click would add '1' twice and give "11".
    bar->AddItem(L"", L"Count", [this, next = '1']() mutable { ran += next++; });
    ResizeClient(TheDialog(), 420, 200);
    Click(At(0));
    Click(At(0));
    EXPECT_EQ(ran, "12");
}

TEST_F(ToolBarTest, ItemsWithoutTextAreNamedByPositionForScreenReaders)
{
    OpenBarWithThreeItems();
    bar->RemoveItem(0);
    bar->SetItemText(0, L"");
    bar->SetItemText(1, L"");
    const Platform::ComScope com;
    const auto object = AccessibleOf(bar);
    // Child numbers start at 1 but names count from 0, using the position after the removal. Child
    // 3 lies past the two items left.
    EXPECT_EQ(NameOf(object, 1), L"ToolbarWindow32_0");
    EXPECT_EQ(NameOf(object, 2), L"ToolbarWindow32_1");
    EXPECT_EQ(NameOf(object, 3), L"(none)");
}

TEST_F(ToolBarTest, ItemsCanBeChanged)
{
    OpenBarWithThreeItems();
    bar->SetIcon(0, WriteTempFile(L"large.png", Picture(48, 48, kBlue).Png()));
    // The picture of 48 by 48 is shrunk to 16 by 16. Items 0 and 2 are now both blue, which makes
    // 512 pixels, and green stays at 256.
    EXPECT_EQ(Picture::Of(bar).Count(kBlue), 2 * 16 * 16);
    EXPECT_EQ(Picture::Of(bar).Count(kGreen), 16 * 16);

    const int width = Item(0).Width();
    bar->SetItemText(0, L"A much longer text");
    EXPECT_GT(Item(0).Width(), width);
    bar->SetItemWidth(1, 33);
    EXPECT_EQ(Item(1).Width(), 33);

    bar->SetBackgroundColor(kRed);
    EXPECT_EQ(PixelAt({bar, 415, 5}), kRed);
    EXPECT_EQ(bar->GetBackgroundColor().GetR(), 255);
}

TEST_F(ToolBarTest, ToolTipIsCutTo79Characters)
{
    OpenBarWithThreeItems();
    bar->SetItemToolTip(1, std::wstring(100, L'i'));
    MoveMouse(At(1));
    MoveMouse(At(1).Moved(1, 0));
    ASSERT_TRUE(WaitFor([] { return FindPopup(TOOLTIPS_CLASSW) != nullptr; }));

    // The buffer holds more than the 100 characters set, so a tip that was not cut would be
    // noticed. Comparing through c_str stops at the terminator and leaves out the unused rest.
    std::wstring text(200, L'\0');
    TTTOOLINFOW tool{.cbSize = sizeof tool, .hwnd = HandleOf(bar), .uId = 1026, .lpszText = text.data()};
    SendMessageW(FindPopup(TOOLTIPS_CLASSW), TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
    EXPECT_EQ(text.c_str(), std::wstring(79, L'i'));
}

TEST_F(ToolBarTest, FollowsTheDialogIntoTheDarkSkin)
{
    OpenBarWithThreeItems();
    TheDialog().SetSkinMode(SkinMode::Dark);
    // This point lies inside item 1 but left of its picture, which starts 5 pixels in, so it shows
    // only the background of the idle, hovered and pressed states.
    const Spot corner(bar, Item(1).left + 2, 2);
    EXPECT_EQ(PixelAt(corner), 0x4A4A4Au);
    EXPECT_EQ(Picture::Of(bar).BoundsOf(kGreen).left, Item(1).left + 5);
    MoveMouse(At(1));
    EXPECT_EQ(PixelAt(corner), 0x999999u);
    MouseDown(At(1));
    EXPECT_EQ(PixelAt(corner), 0x656565u);
    MouseUp();
    MoveMouseAway();
    EXPECT_TRUE(WaitFor([&] { return PixelAt(corner) == 0x4A4A4A; }));
}

TEST_F(ToolBarTest, PicturesKeepTheirDirectionRightToLeft)
{
    SetReadingDirection(ReadingDirection::RightToLeft);
    OpenBar();
    // The left half is red and the right half blue. The item moves to the right end, but red must
    // still end where blue begins, so the picture itself is not mirrored.
    Add('a', Picture(16, 16, kRed).Fill({8, 0, 16, 16}, kBlue));
    ResizeClient(TheDialog(), 420, 200);
    const Picture shown = Picture::Of(bar);
    EXPECT_GT(shown.BoundsOf(kRed).left, 300);
    EXPECT_EQ(shown.BoundsOf(kRed).right, shown.BoundsOf(kBlue).left);
}

TEST_F(ToolBarTest, PicturesAndWidthsAreScaledAt144Dpi)
{
    OpenBarWithThreeItems();
    bar->SetItemWidth(2, 60);
    // The numbers hold at a scale of 1.5 only: 60 becomes 90 and 16 becomes 24.
    EXPECT_EQ(Item(2).Width(), 90);
    EXPECT_EQ(Picture::Of(bar).BoundsOf(kGreen).Size(), CSize(24, 24));
}

}  // namespace
}  // namespace TeskLib::Testing
