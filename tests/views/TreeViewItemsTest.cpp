/*
 * Checks what a tree view does with its items: where insertions land, how unusable handles are
 * refused, how long attached data lives, how sorting and pictures behave. A test opens a dialog
 * through the fixture, works on the widget in `tree` and often compares the structure with
 * Outline, which writes children in braces after their parent. Item finds a handle by its text, so
 * it has to be called while that item still exists.
 */
#include "TreeViewFixture.h"

#include <TeskLib/Config.h>

namespace TeskLib::Testing {
namespace {

using TreeViewItemsTest = TreeViewFixture;

// Typed, because a plain nullptr beside the TVI_ constants would keep the compiler from deducing
// one element type for the braced list in a range-for.
constexpr HTREEITEM kNoItem = nullptr;

// A null `after` means first place: A lands before B, x before y. Without a parent AddSubItem goes
// below the current item, so y lands in B; AddItem stays on the current item's level, so z joins
// B's children. The two batches go after y and into y, which makes 9 items: five directly below B,
// seven with the two inside y.
TEST_F(TreeViewItemsTest, EachInsertionHasItsPlace)
{
    OpenTree();
    tree->SetCurrentItem(nullptr);
    const HTREEITEM b = tree->AddItem(L"B", 1);
    tree->InsertItem(L"A", nullptr, nullptr, {});
    tree->SetCurrentItem(b);
    const HTREEITEM y = tree->AddSubItem(L"y", {}, nullptr);
    tree->InsertItem(L"x", b, nullptr, {});
    tree->SetCurrentItem(y);
    tree->AddItem(L"z", {});
    TreeView::ItemList two{{L"1", any(1), -1}, {L"2", any(2), -1}};
    EXPECT_EQ(tree->InsertItems(two, b, y), 2);
    EXPECT_EQ(tree->AddSubItems(two, y), 2);
    EXPECT_EQ(Outline(), L"A B{x y{1 2} 1 2 z}");
    EXPECT_EQ(tree->Count(), 9);
    EXPECT_EQ(tree->ChildCount(b, false), 5);
    EXPECT_EQ(tree->ChildCount(b, true), 7);
    EXPECT_EQ(tree->GetTopLevelItem(Item(L"1")), b);
    EXPECT_EQ(tree->PrevSibling(y), Item(L"x"));

    EXPECT_EQ(tree->InsertItem(L"sorted", nullptr, TVI_SORT, {}), nullptr);
    // With a single root, further top-level items are refused, be it in a batch, under TVI_ROOT or
    // as a sub-item with no current item; a real parent is still accepted.
    tree->SetSingleRoot(true);
    tree->SetCurrentItem(nullptr);
    EXPECT_EQ(tree->AddItems(two), 0);
    EXPECT_EQ(tree->InsertItem(L"top", TVI_ROOT, TVI_LAST, {}), nullptr);
    EXPECT_EQ(tree->AddSubItem(L"orphan", {}, nullptr), nullptr);
    EXPECT_NE(tree->AddSubItem(L"child", {}, b), nullptr);
}

TEST_F(TreeViewItemsTest, BadHandlesGiveNeutralResults)
{
    OpenTree(L"A{gone} B");
    tree->EnableEditItems(true);
    TreeView other;
    ASSERT_TRUE(other.Create(TheDialog().GetHandle()));
    const HTREEITEM foreign = other.AddItem(L"foreign", 1);
    const HTREEITEM deleted = Item(L"gone");
    tree->RemoveItem(Item(L"A"));

    for (const HTREEITEM bad : {kNoItem, TVI_ROOT, TVI_FIRST, TVI_LAST, deleted, foreign}) {
        tree->SelectItem(bad, true);
        tree->SetExpanded(bad, true);
        tree->SetCheck(bad, true);
        tree->SetItemFont(bad, {.size = 30});
        tree->SetItemBold(bad, true);
        tree->SetItemTooltip(bad, L"tip");
        EXPECT_EQ(tree->GetItemText(bad), L"");
        EXPECT_EQ(tree->GetItemRect(bad, true), Rect());
        EXPECT_EQ(tree->GetItemTextColor(bad), -1);
        EXPECT_EQ(tree->GetItemFont(bad).size, -1);
        EXPECT_EQ(tree->ChildCount(bad, true), 0);
        EXPECT_TRUE(tree->GetItemData(bad).empty());
        EXPECT_FALSE(tree->SetItemText(bad, L"x") || tree->SetItemData(bad, 1) || tree->RemoveItem(bad) ||
                     tree->IsExpanded(bad) || tree->EditLabel(bad) || tree->GetFirstChild(bad) ||
                     tree->GetTopLevelItem(bad) || tree->VisibleTopLevelItem(bad) || tree->SetPicture(bad, 0));
    }
    EXPECT_EQ(tree->AddSubItem(L"x", {}, deleted), nullptr);
    EXPECT_EQ(Outline(), L"B");
}

TEST_F(TreeViewItemsTest, WithoutAWindowNothingHappens)
{
    TreeView bare;
    TreeView::ItemList one{{L"1", any(1), 0}};
    bare.SetCheckMode(TreeView::CheckMode::CheckBoxes);
    bare.SetHeaderLabel(L"header");
    bare.SetFont({.size = 20}, true);
    bare.EnableWordWrapText(true);
    bare.SetCurrentItem(nullptr);
    EXPECT_EQ(bare.GetCheckMode(), TreeView::CheckMode::None);
    EXPECT_EQ(bare.AddItem(L"a", 1), nullptr);
    EXPECT_EQ(bare.AddItems(one), 0);
    EXPECT_FALSE(bare.RemoveAllItems(true));
}

TEST_F(TreeViewItemsTest, DataLivesAsLongAsItsItem)
{
    OpenTree(L"A{x} B C");
    const auto value = std::make_shared<int>(7);
    for (const wchar_t* name : {L"A", L"x", L"B", L"C"})
        tree->SetItemData(Item(name), value);
    EXPECT_FALSE(tree->SetItemData(Item(L"A"), {}));
    // One reference is the local variable, four belong to the items; the refused empty value has
    // not displaced A's.
    EXPECT_EQ(value.use_count(), 5);

    // While the signal runs, the item's data can still be read, and removing the same item again
    // from the slot is refused.
    tree->itemRemoved.connect([&](HTREEITEM item) {
        EXPECT_EQ(any_cast<std::shared_ptr<int>>(tree->GetItemData(item)), value);
        EXPECT_FALSE(tree->RemoveItem(item));
    });
    Note(tree->itemRemoved, L"removed");
    EXPECT_TRUE(tree->RemoveItem(Item(L"A")));
    // x goes with its parent but is not reported. Its reference is dropped all the same: 5 less A
    // and x is 3, less B is 2, the local variable and C.
    EXPECT_EQ(log, Log{L"removed A"});
    EXPECT_TRUE(tree->RemoveItemData(Item(L"B")));
    EXPECT_EQ(value.use_count(), 2);
    DestroyDialogs();
    EXPECT_EQ(value.use_count(), 1);
}

TEST_F(TreeViewItemsTest, NewItemsInheritNothingFromDeletedOnes)
{
    OpenTree();
    tree->SetMultiSelection(true);
    Recorder cleared(tree->allItemsRemoved);
    // The control may hand out a freed handle again, so state kept by handle would show up on a
    // new item in a later round. Even rounds clear the tree, odd ones remove the parent; the
    // latter empties the tree too but raises no allItemsRemoved, so 40 rounds give 20 signals.
    for (int round = 0; round < 40; ++round) {
        const HTREEITEM parent = tree->InsertItem(L"P", nullptr, nullptr, {});
        const HTREEITEM child = tree->AddSubItem(L"c", {}, parent);
        for (const HTREEITEM item : {parent, child}) {
            ASSERT_FALSE(tree->IsDisabledEditLabel(item) || !tree->GetItemToolTip(item).empty());
            ASSERT_EQ(tree->GetItemTextColor(item), tree->GetTextColor());
            tree->DisableEditLabel(item, true);
            tree->SetItemTooltip(item, L"tip");
            tree->SetItemTextColor(item, kRed);
        }
        tree->SelectItem(child, true);
        ASSERT_TRUE(round % 2 ? tree->RemoveItem(parent) : tree->RemoveAllItems(false));
        ASSERT_TRUE(tree->SelectedItems().empty());
    }
    EXPECT_EQ(cleared.Count(), 20);
}

TEST_F(TreeViewItemsTest, SetItemTextReportsAndMarksRightToLeftText)
{
    SetReadingDirection(ReadingDirection::RightToLeft);
    OpenTree(L"old");
    const HTREEITEM item = Item(L"old");
    Recorder changed(tree->itemTextChanged);
    Recorder removed(tree->itemRemoved);
    const std::wstring text(700, L'w');
    EXPECT_TRUE(tree->SetItemText(item, text));
    EXPECT_EQ(tree->GetItemText(item), text);
    // The raw text has the right-to-left embedding mark in front and its closing mark behind;
    // GetItemText leaves both out, itemTextChanged passes them on.
    EXPECT_EQ(tree->GetItemTextRaw(item), L'\x202B' + text + L'\x202C');
    EXPECT_EQ(changed.Last(), std::tuple(item, std::wstring(L"old"), tree->GetItemTextRaw(item)));
    EXPECT_EQ(removed.Count(), 0);
    EXPECT_TRUE(HasStyle(tree, WS_HSCROLL | TVS_RTLREADING));

    tree->SetItemText(item, L"new");
    // The shorter text brings an itemRemoved although one item is still listed, so do not rely on
    // `item` beyond this point.
    EXPECT_EQ(removed.Count(), 1);
    EXPECT_EQ(Outline(), L"new");
    EXPECT_FALSE(HasStyle(tree, WS_HSCROLL));
}

TEST_F(TreeViewItemsTest, SortsByTheHostsFunction)
{
    OpenTree(L"C{z x y} A B{2 1}");
    tree->SortChildren(TVI_ROOT, true);
    EXPECT_EQ(Outline(), L"C{z x y} A B{2 1}");

    // Compares one item's text with the other's data, which must be a std::wstring, or any_cast
    // would throw.
    EXPECT_TRUE(tree->SetSortFunc(
        [](std::wstring first, any, std::wstring, any second) { return first < any_cast<std::wstring>(second); }));
    tree->SortChildren(TVI_ROOT, false);
    EXPECT_EQ(Outline(), L"A B{2 1} C{z x y}");
    tree->SortChildren(TVI_ROOT, true);
    EXPECT_EQ(Outline(), L"A B{1 2} C{x y z}");

    // Items without data go first, and keep their order among themselves.
    for (const wchar_t* bare : {L"y", L"z"})
        tree->RemoveItemData(Item(bare));
    tree->SortChildren(Item(L"C"), false);
    EXPECT_EQ(Outline(), L"A B{1 2} C{y z x}");

    tree->SetSortFunc([](std::wstring, any, std::wstring, any) -> bool { throw std::runtime_error("no order"); });
    tree->SortChildren(TVI_ROOT, true);
    EXPECT_EQ(Outline(), L"A B{1 2} C{y z x}");

    // Here the function empties the tree in the middle of the sort, and SortChildren has to get
    // through that.
    tree->SetSortFunc([&](std::wstring, any, std::wstring, any) { return tree->RemoveAllItems(false); });
    tree->SortChildren(TVI_ROOT, true);
    EXPECT_EQ(tree->Count(), 0);
}

TEST_F(TreeViewItemsTest, VirtualModeOnlyPicksTheSortFunction)
{
    OpenTree();
    const auto plain = [](std::wstring, any, std::wstring, any) { return true; };
    const auto virtualOne = [](VirtTreeItem*, VirtTreeItem*) { return true; };
    // The plain signature is accepted with the mode off, the other one with it on; the loop leaves
    // the mode on for the lines below.
    for (const bool on : {false, true}) {
        tree->SetVirtualMode(on);
        EXPECT_EQ(tree->SetSortFunc(plain), !on);
        EXPECT_EQ(tree->SetSortFunc(virtualOne), on);
    }
    VirtTreeItem item(nullptr);
    item.SetData(5);
    EXPECT_TRUE(tree->SetItemData(&item, 6));
    EXPECT_EQ(any_cast<int>(item.GetData()), 5);
}

TEST_F(TreeViewItemsTest, Pictures)
{
    OpenTree(L"A B");
    const HTREEITEM a = Item(L"A");
    const Bytes red = Picture(16, 16, kRed).Png();
    const Bytes rubbish{1, 2, 3, 4};
    const auto add = [&](HTREEITEM item, const Bytes& bytes, int size) {
        return tree->AddPicture(item, bytes.data(), size, ImageTypes::Png, 16, BitmapType::Color32);
    };
    EXPECT_EQ(add(a, red, 0), -1);
    EXPECT_EQ(add(a, rubbish, 4), -1);
    EXPECT_EQ(add(TVI_ROOT, red, std::ssize(red)), -1);
    EXPECT_EQ(tree->AddPicture(a, TempDir() + L"missing.png", 16, BitmapType::Color32), -1);
    EXPECT_FALSE(tree->SetPicture(a, 0));

    // Failed attempts use up no number: after four of them the first good picture gets 1. A null
    // item, unlike TVI_ROOT, is accepted below and the picture is stored without being shown on an
    // item.
    EXPECT_EQ(add(a, red, std::ssize(red)), 1);
    const std::wstring path = WriteTempFile(L"green.png", Picture(16, 16, kGreen).Png());
    EXPECT_EQ(tree->AddPicture(kNoItem, path, 16, BitmapType::Color32), 2);
    EXPECT_FALSE(tree->SetPicture(Item(L"B"), -1));
    EXPECT_TRUE(tree->SetPicture(Item(L"B"), 2));
    EXPECT_EQ(PixelAt(At(L"A", -10)), kRed);
    EXPECT_EQ(PixelAt(At(L"B", -10)), kGreen);
    EXPECT_EQ(tree->GetItemPicturePath(a), L"");
    EXPECT_EQ(tree->GetItemPicturePath(Item(L"B")), path);

    // Passing true drops the pictures as well, so numbering starts at 1 again.
    tree->RemoveAllItems(true);
    EXPECT_EQ(tree->AddPicture(kNoItem, path, 16, BitmapType::Color32), 1);
}

}  // namespace
}  // namespace TeskLib::Testing
