/*
 * Checks ContextMenu by opening real popup menus and working them with keys and the mouse. Each
 * test starts from a menu created on an empty dialog, and items made by Add note their id in a
 * shared list, which tells what was chosen. Showing a menu blocks until it closes, so WhileOpen
 * pairs the call with input that runs meanwhile, and Choose and Look build on that. The tests
 * cover ids and states across submenus, lifetime while callbacks run, the handling of the Tab key,
 * and painting.
 */
#include "support/DialogTest.h"

#include <TeskLib/ContextMenu.h>
#include <TeskLib/SkinManager.h>

namespace TeskLib::Testing {
namespace {

using Ids = std::list<int>;

constexpr wchar_t kMenuClass[] = L"#32768";
constexpr int kItemHeight = 24;

// An open menu uses Tab to move between items. This tells whether the key is back to normal: in a
// fresh window one press must give exactly one WM_CHAR.
bool TabTypesACharacter()
{
    const HostWindow host;
    const MessageLog log(host);
    Press(VK_TAB);
    return log.Count(WM_CHAR) == 1;
}

class ContextMenuTest : public DialogTest {
protected:
    // The menu object already exists here, as member initialisers run before the constructor's
    // body.
    ContextMenuTest() { menu->Create(Open("").GetHandle()); }

    /// Adds an item that notes its id when it is chosen.
    int Add(ContextMenu& level, const std::wstring& text, int flags = 0)
    {
        return level.AddItem(
            text, [this](int id) { chosen.push_back(id); }, flags);
    }

    void WhileOpen(const std::function<void()>& user)
    {
        // Show returns only when the menu has closed, so the input has to be handed to Drive along
        // with it.
        Drive([this] { menu->Show(100, 100); }, user);
    }

    void Choose(std::initializer_list<int> keys)
    {
        WhileOpen([&] {
            for (const int key : keys)
                Press(key);
            Press(VK_RETURN);
        });
    }

    /// The topmost open menu, after the keys have been pressed.
    Picture Look(std::initializer_list<int> keys = {})
    {
        Picture picture(0, 0, kBlack);
        WhileOpen([&] {
            for (const int key : keys)
                Press(key);
            // Has to be taken before the menu closes. The loop below then sends Escape until no
            // menu is left, as an open submenu needs one press per level.
            picture = Picture::Of(FindPopup(kMenuClass));
            while (FindPopup(kMenuClass))
                Press(VK_ESCAPE);
        });
        return picture;
    }

    std::shared_ptr<ContextMenu> menu = std::make_shared<ContextMenu>();
    Ids chosen;
};

TEST_F(ContextMenuTest, IdsRunThroughTheWholeTree)
{
    // Ids start at 3000 and one counter serves the whole tree. Separators and submenus use one
    // each: "More" gets 3003, which makes the item inside it 3004.
    EXPECT_EQ(Add(*menu, L"Cut", ContextMenu::kDisabledIfReadOnly), 3000);
    EXPECT_EQ(menu->AddSeparator(), 3001);
    EXPECT_EQ(Add(*menu, L"Wrap", ContextMenu::kCheckable), 3002);
    const auto more = menu->InsertSubmenu(0, L"More");
    EXPECT_EQ(Add(*more, L"Cut", 0xF), 3004);
    // The caption is already used at this level, so the item is refused, though the same text was
    // accepted in the submenu. An item with an empty callback is refused too. Neither uses up an
    // id, as the next one is 3005.
    EXPECT_EQ(Add(*menu, L"Cut"), -1);
    EXPECT_EQ(menu->AddItem(L"Empty", std::function<void()>()), -1);
    // A position past the end means the end.
    EXPECT_EQ(menu->InsertItem(99, L"Last", [] {}), 3005);

    EXPECT_EQ(menu->Count(), 5);
    EXPECT_EQ(menu->GetMenuItemID(4), 3005);
    // "More" was inserted at the front and moved the others down by one. An index is looked up at
    // this level only, so the submenu's item gives -1, while its flags are found through the tree.
    EXPECT_EQ(menu->GetMenuItemIndex(3002), 3);
    EXPECT_EQ(menu->GetMenuItemIndex(3004), -1);
    EXPECT_EQ(menu->GetItemFlags(3004), 0xF);
    // The lists follow the order on screen, going into a submenu where it stands, so 3004 comes
    // before 3000.
    EXPECT_EQ(menu->ItemsDisabledIfReadOnly(), (Ids{3004, 3000}));
    EXPECT_EQ(menu->ItemsDisabledIfEmptyClipBoard(), Ids{3004});
    EXPECT_EQ(menu->ItemsCheckable(), (Ids{3004, 3002}));
    EXPECT_EQ(menu->ItemsChecked(), Ids{3004});

    EXPECT_TRUE(menu->RemoveItem(3004));
    EXPECT_FALSE(menu->RemoveItem(3004));
    EXPECT_EQ(menu->ItemsCheckable(), Ids{3002});
    // The id of a removed item is not given out again.
    EXPECT_EQ(Add(*more, L"Cut"), 3006);
}

TEST_F(ContextMenuTest, StatesAreKeptAndUnknownIdsRefused)
{
    const int plain = Add(*menu, L"Plain", ContextMenu::kChecked);
    const int separator = menu->AddSeparator();
    const int option = Add(*menu, L"Option", ContextMenu::kCheckable);
    // The checked flag alone doesn't make an item checkable, so this is refused.
    EXPECT_FALSE(menu->CheckItem(plain, true));
    EXPECT_TRUE(menu->CheckItem(option, true));
    EXPECT_TRUE(menu->EnableItem(plain, false));
    // Opens and closes the menu without a choice, to show that the states outlast it.
    WhileOpen([] { Press(VK_ESCAPE); });

    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(menu->ItemsChecked(), Ids{option});
    EXPECT_TRUE(menu->IsEnabledItem(option));
    // A disabled item, a separator and an unknown id all read as disabled and unchecked.
    for (const int id : {plain, separator, 77}) {
        EXPECT_FALSE(menu->IsEnabledItem(id)) << id;
        EXPECT_FALSE(menu->IsCheckedItem(id)) << id;
    }
    EXPECT_FALSE(menu->EnableItem(77, true));
}

TEST_F(ContextMenuTest, DoesNothingBeforeCreate)
{
    ContextMenu early;
    EXPECT_FALSE(early.Create(nullptr));
    early.Show(true);
    EXPECT_EQ(Add(early, L"Item"), -1);
    EXPECT_EQ(early.Count(), -1);
    EXPECT_EQ(early.GetMenuItemID(0), -1);
    // Joined with "or", so one call that succeeds is enough to fail the check.
    EXPECT_FALSE(early.CheckItem(3000, true) || early.IsCheckedItem(3000) || early.AddSubmenu(L"More"));
    EXPECT_TRUE(early.ItemsChecked().empty());
    EXPECT_THROW(early.GetSkinManager(), std::exception);
}

TEST_F(ContextMenuTest, RightClickOpensItAndTheCallbackRunsBeforeTheToggle)
{
    Add(*menu, L"First");
    menu->AddSeparator();
    std::vector<bool> checkedInCallback;
    menu->AddItem(
        L"Wrap", [&](int id) { checkedInCallback.push_back(menu->IsCheckedItem(id)); }, ContextMenu::kCheckable);
    TheDialog().InsertContextMenu(menu);

    for (const bool checked : {true, false}) {
        Drive([&] {
            RightClick(TheDialog());
            // The first Tab selects "First" and the second skips the separator to reach "Wrap",
            // which has id 3002.
            for (const int key : {VK_TAB, VK_TAB, VK_RETURN})
                Press(key);
        });
        EXPECT_EQ(menu->IsCheckedItem(3002), checked);
    }
    // The callback sees the state from before its own choice, so each value is the opposite of the
    // one checked in the loop.
    EXPECT_EQ(checkedInCallback, (std::vector{false, true}));
}

TEST_F(ContextMenuTest, KeyboardReachesEveryLevel)
{
    const int open = Add(*menu, L"&Open");
    Add(*menu->AddSubmenu(L"First"), L"One");
    const int deep = Add(*menu->AddSubmenu(L"Second"), L"Two", ContextMenu::kCheckable);

    WhileOpen([] {
        // Tab selects "Open" and Shift+Tab wraps round to the last entry, "Second". Right opens
        // that submenu with its first item selected, and Enter chooses it.
        Press(VK_TAB);
        Press({VK_SHIFT, VK_TAB});
        Press(VK_RIGHT);
        Press(VK_RETURN);
    });
    WhileOpen([] { Type(L"o"); });
    WhileOpen([] { Press(VK_ESCAPE); });
    EXPECT_EQ(chosen, (Ids{deep, open}));
    EXPECT_TRUE(menu->IsCheckedItem(deep));
}

TEST_F(ContextMenuTest, RedundantSeparatorsAreDropped)
{
    for (const wchar_t* entry : {L"-", L"-", L"a", L"-", L"-", L"b", L"-", L"-"})
        *entry == L'-' ? menu->AddSeparator() : Add(*menu, entry);
    Choose({VK_DOWN, VK_DOWN});
    // The ids run from 3000 to 3007, with "a" as 3002 and "b" as 3005. Once the menu has been
    // shown, separators at either end are gone and a run keeps its first, 3003, so three entries
    // remain.
    EXPECT_EQ(chosen, Ids{3005});
    EXPECT_EQ(menu->Count(), 3);
    EXPECT_EQ(menu->GetMenuItemID(1), 3003);
    EXPECT_EQ(menu->GetMenuItemIndex(3005), 2);
}

TEST_F(ContextMenuTest, ACallbackMayRemoveItsItemThrowOrDestroyEverything)
{
    // Long enough that common string implementations store it on the heap. The callback reads its
    // copy after removing its own item, so the callback must outlive the item.
    const std::wstring mark(50, L'x');
    std::wstring seen;
    menu->AddItem(
        L"Remove", [&, mark](int id) { seen = menu->RemoveItem(id) ? mark : L""; }, ContextMenu::kCheckable);
    Choose({VK_DOWN});
    EXPECT_EQ(seen, mark);

    menu->AddItem(L"Throw", [] { throw std::runtime_error("from the host"); });
    Drive([&] { EXPECT_THROW(menu->Show(100, 100), std::runtime_error); }, [] { Press(VK_DOWN), Press(VK_RETURN); });

    // The item is checkable, so there would be a check to toggle after the callback. By then the
    // menu and its dialog are gone, and that step must be left out.
    menu->InsertItem(
        0, L"Destroy", [this] { menu.reset(), DestroyDialogs(); }, ContextMenu::kCheckable);
    Choose({VK_DOWN});
    EXPECT_FALSE(menu);
}

TEST_F(ContextMenuTest, DestroyedWhileOpenItRunsNothingAndFreesTheTabKey)
{
    Add(*menu, L"Item");
    WhileOpen([this] {
        // Selects the item first, so Enter would choose it if the menu were still there.
        Press(VK_TAB);
        menu.reset();
        Press(VK_RETURN);
    });
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(TabTypesACharacter());
}

TEST_F(ContextMenuTest, ACallbackKeepsItsStateFromChoiceToChoice)
{
    // The count lives in the callback itself. Calling a fresh copy each time would give 1 twice.
    menu->AddItem(L"Count", [this, count = 0]() mutable { chosen.push_back(++count); });
    Choose({VK_DOWN});
    Choose({VK_DOWN});
    EXPECT_EQ(chosen, (Ids{1, 2}));
}

TEST_F(ContextMenuTest, ANestedShowLeavesTheTabKeyAsItFoundIt)
{
    const int plain = Add(*menu, L"Plain");
    menu->AddItem(L"Again", [this] { menu->Show(100, 100); });
    WhileOpen([this] {
        // The system refuses to open a menu that is open.
        menu->Show(200, 200);
        // The refused Show must not give up the Tab key, as the open menu still needs it: two Tabs
        // and Enter choose "Again". Its callback opens the menu anew, where one Tab and Enter
        // choose "Plain".
        for (const int key : {VK_TAB, VK_TAB, VK_RETURN, VK_TAB, VK_RETURN})
            Press(key);
    });
    EXPECT_EQ(chosen, Ids{plain});
    EXPECT_TRUE(TabTypesACharacter());
}

TEST_F(ContextMenuTest, MenuDialogAndSubmenuMayDieInAnyOrder)
{
    Recorder destroyed(TheDialog().destroyed);
    const auto held = menu->AddSubmenu(L"More");
    Add(*held, L"One");
    menu.reset();
    EXPECT_EQ(destroyed.Count(), 0);
    // A submenu held by the caller outlives its root and keeps counting: "More" was 3000, "One" is
    // 3001 and the next is 3002.
    EXPECT_EQ(held->GetMenuItemID(0), 3001);
    EXPECT_EQ(Add(*held, L"Two"), 3002);
    // Called outside Drive, so no input would come to close a menu. It has to return without
    // opening one.
    held->Show(true);

    held->Create(TheDialog().GetHandle());
    Add(*held, L"One");
    DestroyDialogs();
    held->Show(true);
    EXPECT_TRUE(chosen.empty());
}

TEST_F(ContextMenuTest, PaintsInItsSkin)
{
    TheDialog().SetSkinMode(SkinMode::Dark);
    SetContextMenuRadius(0);
    menu->Create(TheDialog().GetHandle());
    SkinManager& skin = menu->GetSkinManager();
    skin[Palette::MenuHighlight] = kRed;
    skin[Palette::MenuDisabledHighlight] = kGreen;
    skin[Palette::MenuSeparator] = kBlue;
    menu->EnableItem(Add(*menu, L"Disabled"), false);
    menu->AddSeparator();
    Add(*menu->AddSubmenu(L"More"), L"Checked", ContextMenu::kCheckable | ContextMenu::kChecked);

    // The disabled item is selected, so its highlight is green over one item's height. No enabled
    // item is selected, hence no red.
    const Picture root = Look({VK_DOWN});
    const COLORREF dark = SkinManager(SkinMode::Dark).GetColor(Palette::MenuBackground);
    EXPECT_EQ(root.At(10, root.Height() - 10), dark);
    EXPECT_EQ(root.BoundsOf(kGreen).Height(), kItemHeight);
    EXPECT_EQ(root.BoundsOf(kBlue).Height(), 1);
    EXPECT_EQ(root.Count(kRed), 0);

    skin[Palette::MenuSelectedCheckBackground] = kBlue;
    skin[Palette::MenuText] = kGreen;
    // Up wraps to the last entry, "More", and Right opens it, so the picture is of the submenu
    // alone.
    const Picture more = Look({VK_UP, VK_RIGHT});
    const CRect checkBox = more.BoundsOf(kBlue);
    EXPECT_EQ(checkBox.Size(), CSize(kItemHeight, kItemHeight));
    EXPECT_GT(more.Cropped(checkBox).Count(kGreen), 0);
    // The highlight starts where the check's square ends and doesn't run beneath it.
    EXPECT_EQ(more.BoundsOf(kRed).left, checkBox.right);
}

TEST_F(ContextMenuTest, PicturesFollowTheCheckAndAreNeverMirrored)
{
    const int id = Add(*menu, L"Item", ContextMenu::kCheckable);
    const Bytes flag = Picture(16, 16, kRed).Fill({8, 0, 16, 16}, kGreen).Bmp();
    const Bytes blue = Picture(16, 16, kBlue).Png();
    const auto addBytes = [&](const Bytes& bytes, ImageTypes type) {
        menu->AddPictureToItem(id, bytes.data(), static_cast<int>(bytes.size()), type, 16, BitmapType::Color32, false);
    };
    // Undecodable bytes don't take the picture's place. The first valid picture does, and the blue
    // one added after it for the same state is ignored.
    addBytes({1, 2, 3}, ImageTypes::Png);
    addBytes(flag, ImageTypes::Bmp);
    addBytes(blue, ImageTypes::Png);
    // This one is for the checked state. The file's extension is in capitals and must still be
    // recognised.
    menu->AddPictureToItem(id, WriteTempFile(L"checked.PNG", blue), true, 16, BitmapType::Color32);

    for (const SkinMode mode : {SkinMode::Default, SkinMode::Dark}) {
        menu->GetSkinManager().SetSkinMode(mode);
        for (const auto direction : {ReadingDirection::LeftToRight, ReadingDirection::RightToLeft}) {
            SetReadingDirection(direction);
            const Picture picture = Look();
            const CRect red = picture.BoundsOf(kRed);
            EXPECT_EQ(red.Size(), CSize(8, 16));
            // Red meets green on its right in both directions, so only the position moves to the
            // other side and the picture itself is not flipped.
            EXPECT_EQ(picture.BoundsOf(kGreen).left, red.right);
            EXPECT_EQ(red.left > picture.Width() / 2, direction == ReadingDirection::RightToLeft);
        }
    }

    menu->CheckItem(id, true);
    EXPECT_EQ(Look().Count(kBlue), 16 * 16);
}

TEST_F(ContextMenuTest, OnlyTheLightSkinGreysThePictureOfADisabledItem)
{
    const int id = Add(*menu, L"Item");
    const CRect mark(4, 4, 12, 12);
    const Bytes file = Picture(16, 16, kWhite).Fill(mark, kBlue).Bmp();
    menu->AddPictureToItem(id, file.data(), static_cast<int>(file.size()), ImageTypes::Bmp, 16, BitmapType::Color32,
                           false);
    // Found while the item is still enabled, because the mark has no blue left to look for once it
    // is greyed.
    const CRect place = Look().BoundsOf(kBlue);
    ASSERT_EQ(place.Size(), mark.Size());

    menu->EnableItem(id, false);
    EXPECT_EQ(Look().Cropped(place).Count(GetSysColor(COLOR_3DSHADOW)), 8 * 8);
    menu->GetSkinManager().SetSkinMode(SkinMode::Dark);
    EXPECT_EQ(Look().Count(kBlue), 8 * 8);
}

TEST_F(ContextMenuTest, ToolTipShowsUnderTheHoveredItemUntilTheMenuCloses)
{
    const int tipped = Add(*menu, L"Tipped");
    Add(*menu, L"Plain");
    menu->SetItemToolTip(tipped, L"What it does");
    menu->SetItemToolTip(tipped, L"");
    // Of these widths only 51 is accepted. The two after it are refused and leave it in force,
    // just as the empty text above leaves the tooltip.
    for (const int width : {51, 50, 32767})
        menu->SetToolTipMaxWidth(width);

    WhileOpen([] {
        const Spot first(FindPopup(kMenuClass), 40, kItemHeight / 2);
        MoveMouse(first);
        const HWND tip = FindPopup(TOOLTIPS_CLASSW);
        EXPECT_NEAR(ScreenRectOf(tip).left, first.screen.x, 1);
        EXPECT_GT(ScreenRectOf(tip).top, first.screen.y + kItemHeight / 2);
        EXPECT_EQ(SendMessageW(tip, TTM_GETMAXTIPWIDTH, 0, 0), 51);

        // One item height further down is "Plain", which has no tooltip, so the one on show must
        // hide.
        MoveMouse(first.Moved(-20, kItemHeight));
        EXPECT_FALSE(IsWindowVisible(tip));
        Click(first);
    });
    EXPECT_EQ(chosen, Ids{tipped});
    EXPECT_FALSE(FindPopup(TOOLTIPS_CLASSW));
}

}  // namespace
}  // namespace TeskLib::Testing
