/*
 * Drives a ListBox in a dialog through its methods and through simulated clicks and keys, then
 * compares rows, data and item handles with what they should be. The fixed cases each open a list,
 * change it and read it back as one joined string of the first column. The random test at the end
 * applies each operation to the list and to a small tree of plain structs, and compares the two
 * after every step. It runs once with tree items and once with plain rows, and in both runs the
 * model decides where a row belongs.
 */
#include "ListBoxFixture.h"
#include "support/Accessible.h"

#include <random>

namespace TeskLib::Testing {
namespace {

using ListBoxRowsTest = ListBoxFixture;
using SortMode = ListBox::SortMode;

TEST_F(ListBoxRowsTest, TakesItsSettingsFromTheUiFile)
{
    auto& dialog = Open(Ui::VBox(
        {Ui::Widget("QListWidget", "sorted", Ui::Bool("sortingEnabled", true)),
         Ui::Widget("QTableWidget", "table", Ui::Enum("selectionMode", "QAbstractItemView::ExtendedSelection"))}));
    list = dialog.Find<ListBox>(L"sorted").get();
    const auto table = dialog.Find<ListBox>(L"table");

    const Platform::ComScope com;
    EXPECT_EQ(NameOf(AccessibleOf(table)), L"table");
    EXPECT_TRUE(list->IsSingleSelection());
    EXPECT_FALSE(table->IsSingleSelection());
    EXPECT_FALSE(table->IsSortingEnabled());
    EXPECT_EQ(table->GetColumnsCount(), 1);
    EXPECT_EQ(table->IdealSize(), Size(256, 192));
    EXPECT_EQ(table->MinimumIdealSize(), Size(70, 70));
    // With sorting on, AddItem returns the row where the text landed and not the end of the list:
    // "a" goes to row 0 and pushes "b", with its data 1, down to row 1.
    list->AddItem(L"b", 1);
    EXPECT_EQ(list->AddItem(L"a", 2), 0);
    EXPECT_EQ(DataOf(1), 1);
}

TEST_F(ListBoxRowsTest, AnswersNeutrallyWithoutAWindowAndForBadIndexes)
{
    // The unborn list never gets a window. The other has two columns and two rows, so -1 and 2 are
    // the nearest wrong indexes for rows and columns alike, and one loop serves both.
    ListBox unborn;
    OpenList(2);
    AddNumbers(2);
    for (ListBox* each : {&unborn, list}) {
        for (const int bad : {-1, 2}) {
            EXPECT_EQ(each->GetItem(bad, 0) + each->GetItem(0, bad), L"");
            EXPECT_TRUE(each->GetItemEx(bad).empty() && each->GetItemData(bad).empty());
            // These chains go on only while the calls answer false, so one call that wrongly
            // succeeds also keeps the rest of its chain from running.
            EXPECT_FALSE(each->SetItemText(0, bad, L"x") || each->SetItemTextEx(bad, {L"x"}));
            EXPECT_FALSE(each->SetItemData(bad, 1) || each->SetItemDataEx(0, bad, 1) || each->RemoveItemData(bad));
            EXPECT_FALSE(each->DeleteItem(bad) || each->DeleteItems(bad, 1) || each->EnsureVisible(bad));
            EXPECT_FALSE(each->SortColumn(bad, true) || each->SetColumnName(bad, L"x") || each->GetCheck(bad));
            EXPECT_EQ(each->GetTreeItem(bad), nullptr);
            // Neither call has its answer looked at. They only have to leave the list as it was,
            // which the empty selection below confirms for the first.
            each->SetSel(bad, true, true);
            each->SetColumnWidth(bad, 50);
        }
        EXPECT_TRUE(each->SelectedItems().empty());
        EXPECT_EQ(each->AddItemEx({}), -1);
        EXPECT_EQ(each->GetItemIndex(L"x"), -1);
        EXPECT_EQ(each->SetExpanded(nullptr, true), -1);
    }
    EXPECT_EQ(unborn.AddItem(L"x"), -1);
    EXPECT_EQ(unborn.AddRootItem({L"x"}), nullptr);
    EXPECT_EQ(unborn.HitTest({5, 5}, nullptr, nullptr), -1);
    // Still the texts from AddNumbers, so none of the refused calls wrote into a valid row on its
    // way out.
    EXPECT_EQ(Joined(), L"01");
}

TEST_F(ListBoxRowsTest, KeepsTextsAndDataForEachCell)
{
    OpenList(3);
    const std::wstring longText(1000, L'x');
    // Four texts meet three columns, so the last is dropped. Two data values cover the first two
    // cells and leave the third without any.
    EXPECT_EQ(list->AddRow({L"abc", L"d", longText, L"dropped"}, {1, 2}), 0);
    EXPECT_EQ(list->AddItem(L"b", 7), 1);

    EXPECT_EQ(list->GetItemEx(0), (std::list<std::wstring>{L"abc", L"d", longText}));
    EXPECT_EQ(any_cast<int>(list->GetItemDataEx(0, 1)), 2);
    EXPECT_TRUE(list->GetItemDataEx(0, 2).empty());
    // FindString looks for a part of the text and minds the case: "b" is found inside "abc", and a
    // negative start counts as the beginning. GetItemIndex wants the whole text but ignores case,
    // so "B" gives row 1.
    EXPECT_EQ(list->FindString(L"b", -3), 0);
    EXPECT_EQ(list->FindString(L"B", 0), -1);
    EXPECT_EQ(list->GetItemIndex(L"B"), 1);

    // Row 1 was added with the single value 7. Once its third cell gets a text, that cell answers
    // with 7 as well.
    list->SetItemText(1, 2, L"new");
    EXPECT_EQ(any_cast<int>(list->GetItemDataEx(1, 2)), 7);

    EXPECT_TRUE(list->RemoveItemData(0));
    EXPECT_FALSE(list->RemoveItemData(0));
    EXPECT_TRUE(list->GetItemData(0).empty() && list->GetItemDataEx(0, 1).empty());
    EXPECT_TRUE(list->SetItemData(0, 5));
    EXPECT_EQ(DataOf(0), 5);
    list->RemoveItemData(0);
    // The data went in the line before, yet removal succeeds again once a cell has an edit mode:
    // the mode counts as something to remove.
    list->SetItemEditMode(0, 1, ListBox::EditMode::Date);
    EXPECT_TRUE(list->RemoveItemData(0));

    // Two texts for three columns change the first two cells only, and the third keeps "new".
    EXPECT_TRUE(list->SetItemTextEx(1, {L"e", L"f"}));
    EXPECT_EQ(list->GetItemEx(1), (std::list<std::wstring>{L"e", L"f", L"new"}));

    // Setting the count that the list already has keeps the rows, while a different count empties
    // it. The new columns are titled by their index, so the second one reads "1".
    list->SetColumnsCount(3);
    EXPECT_EQ(list->Count(), 2);
    list->SetColumnsCount(2);
    EXPECT_EQ(list->Count(), 0);
    wchar_t title[8] = {};
    LVCOLUMNW column{.mask = LVCF_TEXT, .pszText = title, .cchTextMax = std::size(title)};
    Send(LVM_GETCOLUMNW, 1, &column);
    EXPECT_STREQ(title, L"1");
}

TEST_F(ListBoxRowsTest, FreesTheDataOfRowsThatGo)
{
    OpenList();
    // The use count shows how many copies of the pointer live: one here and one for each of the
    // four rows makes 5. Deleting the root must free three of them, although its descendants are
    // collapsed and have no row at that moment.
    const auto value = std::make_shared<int>();
    list->AddItem(L"plain", value);
    ListBoxTreeItem* root = list->AddRootItem({L"root"}, {value});
    list->AddSubitem(list->AddSubitem(root, {L"child"}, {value}), {L"grandchild"}, {value});
    list->SetExpanded(root, false);
    EXPECT_EQ(value.use_count(), 5);

    list->DeleteItem(root);
    EXPECT_EQ(Joined(), L"plain");
    EXPECT_EQ(value.use_count(), 2);
    list->Clear();
    EXPECT_EQ(value.use_count(), 1);
}

TEST_F(ListBoxRowsTest, SortsByHeaderClicksAndKeepsPinnedRowsOnTop)
{
    OpenList();
    for (const wchar_t* text : {L"B", L"a", L"C"})
        list->AddItem(text, int{*text});
    list->EnableColumnNames(true);
    Recorder clicks(list->onHeaderClick);
    Click(HeaderSpot(0));
    // Sorting is still off, so the click is reported but moves nothing.
    EXPECT_EQ(Joined(), L"BaC");

    list->SortingEnable(true);
    Click(HeaderSpot(0));
    // Header clicks sort by character code, where B is 66, C is 67 and a is 97. The next click
    // reverses the order.
    EXPECT_EQ(Joined(), L"BCa");
    Click(HeaderSpot(0));
    EXPECT_EQ(Joined(), L"aCB");
    EXPECT_EQ(DataOf(2), L'B');
    // A right click on the header is reported like a left one but does not sort, which makes four
    // reports in all.
    RightClick(HeaderSpot(0));
    EXPECT_EQ(Joined(), L"aCB");
    EXPECT_EQ(clicks.Take(), (std::vector{0, 0, 0, 0}));

    // With false as the last argument the case is ignored, so "a" comes before "B".
    list->SortColumn(0, SortMode::Ascending, false);
    EXPECT_EQ(Joined(), L"aBC");
    // Row 2 is C. Deleting row 0 moves it up to row 1, so the pin has to follow the row and not
    // its number.
    list->DisableSortingForRow(2);
    list->DeleteItem(0);
    list->AddItem(L"a");
    list->SortColumn(0, SortMode::Ascending, false);
    EXPECT_EQ(Joined(), L"CaB");
    // Asking for the same direction twice does not toggle it, unlike two clicks on the header.
    list->SortColumn(0, SortMode::Descending, false);
    list->SortColumn(0, SortMode::Descending, false);
    EXPECT_EQ(Joined(), L"CBa");
    EXPECT_EQ(list->AddItem(L"z"), 0);

    // Only A to Z have a case of their own here.
    list->Clear();
    // Sorting goes off first, so that the rows start in the order in which they are added.
    list->SortingEnable(false);
    for (const wchar_t* text : {L"\u00e9", L"\u00c9", L"b", L"B"})
        list->AddItem(text);
    // b and B count as equal and keep the order of their insertion. The accented letters are
    // compared by code, so the capital, U+00C9, moves in front of U+00E9 although it was added
    // later.
    list->SortColumn(0, SortMode::Ascending, false);
    EXPECT_EQ(Joined(), L"bB\u00c9\u00e9");
}

TEST_F(ListBoxRowsTest, SurvivesAnySortFunction)
{
    OpenList();
    AddNumbers(40);
    // The rows were added in rising order, so sorting them with std::less has to bring back
    // exactly this column.
    const Strings unsorted = Column();
    const auto sortWith = [&](auto answer) {
        list->SetColumnSortFunc(0, [answer](std::wstring, any a, std::wstring, any b) {
            return answer(any_cast<int>(a), any_cast<int>(b));
        });
        return list->SortColumn(0, SortMode::Ascending, true);
    };

    // An exception from the function stays inside SortColumn and leaves the order alone. The next
    // function claims that each row precedes the other, which is no valid ordering, so only the
    // return from the call is checked.
    EXPECT_TRUE(sortWith([](int, int) -> bool { throw 1; }));
    EXPECT_EQ(Column(), unsorted);
    EXPECT_TRUE(sortWith([](int, int) { return true; }));
    EXPECT_TRUE(sortWith(std::less()));
    EXPECT_EQ(Column(), unsorted);
    // A function that deletes rows while they are being sorted makes SortColumn report failure.
    EXPECT_FALSE(sortWith([&](int, int) { return list->DeleteItem(0); }));
}

TEST_F(ListBoxRowsTest, CollapsesAndExpandsTreeRows)
{
    OpenList(2);
    ListBoxTreeItem* r = list->AddRootItem({L"R"}, {1});
    ListBoxTreeItem* s = list->AddRootItem({L"S"}, {5});
    ListBoxTreeItem* a = list->AddSubitem(r, {L"A"}, {2});
    list->AddSubitem(r, {L"B"}, {4});
    list->AddSubitem(a, {L"a"}, {3});
    // Row 1 is A and row 3 is B, since "a" went under A although it was added last.
    list->SetItemText(1, 1, L"late");
    list->RemoveItemData(3);
    EXPECT_EQ(Joined(), L"RAaBS");
    EXPECT_GT(CellRect(2).left, CellRect(1).left);

    unsigned flags = 0;
    const CPoint button = CellRect(0, 0, LVIR_ICON).CenterPoint();
    EXPECT_EQ(list->HitTest({button.x, button.y}, &flags, nullptr), 0);
    EXPECT_EQ(flags, ListBox::kHitExpandButton);
    Click(ExpandButton(0));
    EXPECT_EQ(Joined(), L"RS");
    // A hidden item has no row, so its index is -1, but its handle stays valid and still leads to
    // its data.
    EXPECT_EQ(list->GetTreeItemIndex(a), -1);
    EXPECT_EQ(list->GetTreeItemIndex(s), 1);
    EXPECT_EQ(any_cast<int>(list->GetItemDatas(a).front()), 2);

    Click(ExpandButton(0));
    // Collapsing R collapsed A with it, so expanding R shows A and B but not "a". A double click
    // on A then brings "a" back with its data 3.
    EXPECT_EQ(Joined(), L"RABS");
    EXPECT_EQ(list->GetItem(1, 1), L"late");
    DoubleClick(Cell(1));
    EXPECT_EQ(DataOf(2), 3);

    list->DisableChildItem(s, true);
    EXPECT_EQ(list->AddSubitem(s, {L"x"}), nullptr);
    list->DeleteItem(r);
    EXPECT_EQ(Joined(), L"S");
    EXPECT_EQ(list->GetTreeItem(0), s);
}

TEST_F(ListBoxRowsTest, ASubitemUnderAHiddenParentLeavesTheBranchAboveCollapsed)
{
    OpenList();
    ListBoxTreeItem* r = list->AddRootItem({L"R"});
    ListBoxTreeItem* a = list->AddSubitem(r, {L"A"});
    list->AddRootItem({L"S"});
    Click(ExpandButton(0));
    ASSERT_EQ(Joined(), L"RS");

    // A is hidden but was never collapsed, as it had no children. Items can therefore join it
    // without opening R, and they show as soon as R is expanded.
    ListBoxTreeItem* a2 = list->AddSubitem(a, {L"a2"}, {2});
    ListBoxTreeItem* a1 = list->InsertSubitem(a, 0, {L"a1"}, {1});
    EXPECT_EQ(Joined(), L"RS");
    EXPECT_EQ(list->GetTreeItemIndex(a1), -1);
    EXPECT_EQ(list->GetTreeItemIndex(a2), -1);
    EXPECT_EQ(list->GetChildItems(a), (std::list{a1, a2}));
    EXPECT_EQ(any_cast<int>(list->GetItemDatas(a2).front()), 2);

    Click(ExpandButton(0));
    EXPECT_EQ(Joined(), L"RAa1a2S");
    EXPECT_EQ(list->GetTreeItemIndex(a2), 3);
    EXPECT_EQ(DataOf(2), 1);
    EXPECT_GT(CellRect(2).left, CellRect(1).left);

    // Collapsing R collapses A, and a collapsed parent is opened with its ancestors.
    Click(ExpandButton(0));
    EXPECT_EQ(Joined(), L"RS");
    list->AddSubitem(a, {L"a3"});
    EXPECT_EQ(Joined(), L"RAa1a2a3S");

    // A hidden item can be collapsed too, and stays so when the branch above is expanded.
    Click(ExpandButton(0));
    list->AddSubitem(a1, {L"x"});
    list->SetExpanded(a1, false);
    EXPECT_EQ(Joined(), L"RS");
    // Expanding a hidden item opens its ancestors too, here R. The child of a1 stays out of sight
    // until a1 itself is expanded.
    list->SetExpanded(a, true);
    EXPECT_EQ(Joined(), L"RAa1a2a3S");
    list->SetExpanded(a1, true);
    EXPECT_EQ(Joined(), L"RAa1xa2a3S");
}

TEST_F(ListBoxRowsTest, TheExpandButtonMakesWayForPicturesAndCheckBoxes)
{
    OpenList();
    ListBoxTreeItem* root = list->AddRootItem({L"R"});
    ListBoxTreeItem* child = list->AddSubitem(root, {L"A"});
    list->SetExpanded(root, false);
    // Measured before the picture and the check boxes come, because the button has to stay in this
    // very place when they do.
    const CRect button = CellRect(0, 0, LVIR_ICON);
    AddPicture(0, 0, kRed);
    list->SetCheckMode(ListBox::CheckMode::Independent);
    Recorder toggles(list->onRowCheckToggle);

    Click({list, button.CenterPoint()});
    EXPECT_EQ(Joined(), L"RA");
    EXPECT_EQ(toggles.Count(), 0);
    list->AddSubitem(child, {L"a"});
    // Each level is indented by the width of one button.
    EXPECT_EQ(CellRect(1).left - CellRect(0).left, button.Width());
    EXPECT_EQ(CellRect(2).left - CellRect(1).left, button.Width());

    Click(CheckBoxOf(1));
    EXPECT_TRUE(list->GetCheck(1));
    Click({list, button.CenterPoint()});
    EXPECT_EQ(Joined(), L"R");
    Click({list, button.CenterPoint()});
    EXPECT_EQ(Joined(), L"RA");
    // The check of a row outlives the time in which it is hidden.
    EXPECT_EQ(list->CheckedItemsIndexes(), std::list{1});
}

TEST_F(ListBoxRowsTest, PlainRowsAmongTreeRowsAreNotCountedAndNotHarmed)
{
    OpenList();
    list->AddItem(L"1");
    ListBoxTreeItem* r = list->AddRootItem({L"R"});
    list->AddSubitem(r, {L"a"});
    list->AddSubitem(r, {L"b"});
    list->InsertItem(3, L"2");
    EXPECT_EQ(Joined(), L"1Ra2b");
    // R is in row 1, but the index of a tree item counts tree rows only and skips the plain "1"
    // above it. Deleting R takes a and b along and leaves the plain "2" between them.
    EXPECT_EQ(list->GetTreeItemIndex(r), 0);
    list->DeleteItem(r);
    EXPECT_EQ(Joined(), L"12");
}

TEST_F(ListBoxRowsTest, ASlotMayChangeRowsThatAreBeingDeleted)
{
    OpenList(1, true);
    AddNumbers(6);
    list->SetSel(2);
    list->SetSel(4);
    // The slot deletes row 0 while the list still counts six rows, which shifts the selected 2 and
    // 4 up by one. DeleteSelItems must still remove those two and not the rows now at their old
    // numbers.
    list->onSelectionChange.connect([&] {
        if (list->Count() == 6)
            list->DeleteItem(0);
    });
    list->DeleteSelItems();
    EXPECT_EQ(Joined(), L"135");
}

/// What the list should hold, done the slow and obvious way.
struct ModelItem {
    int number = 0;
    ListBoxTreeItem* handle = nullptr;
    bool collapsed = false;
    // A std::list keeps its nodes in place when it is sorted, spliced or added to, so the parent
    // pointers and the references held by the test stay valid.
    std::list<ModelItem> children;
    ModelItem* parent = nullptr;

    // Scrambles the order, so that sorting has work to do: 1 gives 919, 2 gives 838 and 3 gives
    // 757. The texts do not repeat within a thousand numbers, so a sort never meets a tie.
    std::wstring Text() const { return std::to_wstring(number * 7919 % 1000); }

    // Goes depth first, parent before children, so a position in the result is the row number as
    // long as hidden items are left out.
    void Gather(std::vector<ModelItem*>& items, bool withHidden)
    {
        for (ModelItem& child : children) {
            items.push_back(&child);
            if (withHidden || !child.collapsed)
                child.Gather(items, withHidden);
        }
    }
    std::vector<ModelItem*> Items(bool withHidden = false)
    {
        std::vector<ModelItem*> items;
        Gather(items, withHidden);
        return items;
    }
    // An item is in itself too, which lets Move refuse a drop on the dragged row as well as one
    // inside its branch.
    bool IsIn(const ModelItem& other) const { return this == &other || (parent && parent->IsIn(other)); }
    // The invisible top is at -1, so root items come out at 0, the indent that the native list
    // reports for them.
    int Level() const { return parent ? parent->Level() + 1 : -1; }
    auto Place() { return std::ranges::find(parent->children, number, &ModelItem::number); }
    void Expand()
    {
        for (ModelItem* item = this; item; item = item->parent)
            item->collapsed = false;
    }
    void Collapse()
    {
        // An item without children is not marked as collapsed, so a child added later shows
        // without opening anything above.
        if (collapsed || children.empty())
            return;
        collapsed = true;
        for (ModelItem& child : children)
            child.Collapse();
    }
    void Sort(bool ascending)
    {
        // Children hidden by a collapsed item keep their old order.
        if (collapsed)
            return;
        children.sort([&](auto& a, auto& b) { return ascending ? a.Text() < b.Text() : b.Text() < a.Text(); });
        for (ModelItem& child : children)
            child.Sort(ascending);
    }
};

class ListBoxRandomTest : public ListBoxFixture, public testing::WithParamInterface<bool> {
protected:
    static bool IsTree() { return GetParam(); }
    // The remainder is the same with every standard library, which the result of a distribution
    // need not be. The limit must not be 0.
    int Below(size_t limit) { return static_cast<int>(random() % limit); }
    int RowOf(const ModelItem& item)
    {
        const auto shown = top.Items();
        const auto place = std::ranges::find(shown, &item);
        return place == shown.end() ? -1 : static_cast<int>(place - shown.begin());
    }

    void Insert(ModelItem& parent)
    {
        // The model changes first, because the row for InsertRootItem is read from it. That row is
        // not the child index: behind one root with two visible children, child index 1 is row 3.
        const int index = Below(parent.children.size() + 1);
        if (parent.collapsed)
            parent.Expand();
        ModelItem& item =
            *parent.children.insert(std::next(parent.children.begin(), index), {.number = ++last, .parent = &parent});
        if (parent.handle)
            item.handle = list->InsertSubitem(parent.handle, index, {item.Text()}, {last});
        else if (IsTree())
            item.handle = list->InsertRootItem(RowOf(item), {item.Text()}, {last});
        else
            list->InsertItem(index, item.Text(), last);
    }

    void Delete(ModelItem& item)
    {
        // A hidden item has no row and can only be deleted by its handle. A visible tree item goes
        // either way at random. The model follows afterwards, since RowOf still has to find the
        // item.
        EXPECT_TRUE(IsTree() && (RowOf(item) < 0 || Below(2)) ? list->DeleteItem(item.handle)
                                                              : list->DeleteItem(RowOf(item)));
        item.parent->children.erase(item.Place());
    }

    void Sort()
    {
        const bool ascending = Below(2);
        list->SortColumn(0, ascending ? SortMode::Ascending : SortMode::Descending, true);
        top.Sort(ascending);
        // In a plain list sorting is switched off again, because Insert expects the next row at
        // exactly the index that it names.
        if (!IsTree())
            list->SortingEnable(false);
    }

    void ScrollToTop()
    {
        list->EnsureVisible(0);
        Settle();
    }

    void Edit(int row)
    {
        ScrollToTop();
        DoubleClick(Cell(row, 1));
        Type(L"x");
        Press(VK_RETURN);
        // The model does not know the second column, so the text is checked here. A row may be
        // edited more than once, and typing has to replace the earlier x.
        EXPECT_EQ(list->GetItem(row, 1), L"x");
    }

    void Move(int from, int to)
    {
        ModelItem& item = *top.Items()[from];
        ModelItem& target = *top.Items()[to];
        if (target.IsIn(item))
            return;
        const bool asChild = IsTree() && Below(2);
        ScrollToTop();
        DragRows(Cell(from, 1), Cell(to, asChild ? 0 : 1));

        ModelItem& parent = asChild ? target : *target.parent;
        // A drop on the first column makes the row the first child of the target. Otherwise a tree
        // item lands behind the target, while a plain row takes the target's number: in 0 1 2,
        // dragging 0 to 2 gives 1 2 0, and dragging 2 to 0 gives 2 0 1.
        const auto place = asChild ? parent.children.begin() : std::next(target.Place(), IsTree() || from < to);
        // Splicing keeps the node at its address. Place searches the children of the old parent,
        // so the parent pointer may change only after this.
        parent.children.splice(place, item.parent->children, item.Place());
        item.parent = &parent;
        parent.Expand();
    }

    void Step()
    {
        const auto all = top.Items(true);
        ModelItem& item = all.empty() ? top : *all[Below(all.size())];
        const size_t inSight = std::min<size_t>(top.Items().size(), 9);
        // Below four items the step is always an insertion at the top, so an empty model is never
        // asked for an item to delete, edit or move. Of 40 choices, 16 insert, 7 delete, 3 sort, 5
        // expand, 5 collapse, 1 edits and 3 move.
        const int choice = all.size() < 4 ? 0 : Below(40);
        if (choice < 16) {
            Insert(IsTree() && choice > 3 ? item : top);
        } else if (choice < 23) {
            Delete(item);
        } else if (choice < 26) {
            Sort();
        } else if (choice < 31) {
            list->SetExpanded(item.handle, true);
            item.Expand();
        } else if (choice < 36) {
            list->SetExpanded(item.handle, false);
            item.Collapse();
        } else if (choice < 37) {
            Edit(Below(inSight));
        } else {
            // Drawn in a statement of its own, since the order in which arguments are evaluated is
            // not fixed and the random sequence would depend on the compiler.
            const int from = Below(inSight);
            Move(from, Below(inSight));
        }
    }

    void ExpectTheSame()
    {
        ASSERT_EQ(list->Count(), std::ssize(top.Items()));
        for (int row = 0; const ModelItem* item : top.Items()) {
            ASSERT_EQ(list->GetItem(row, 0), item->Text());
            ASSERT_EQ(DataOf(row), item->number);
            ASSERT_EQ(list->GetTreeItem(row), item->handle);
            LVITEMW native{.mask = LVIF_INDENT, .iItem = row++};
            Send(LVM_GETITEMW, 0, &native);
            ASSERT_EQ(native.iIndent, item->Level());
        }
        // Hidden items are compared too, and must answer with -1. The top has no handle, so a root
        // item must report a null parent.
        for (const ModelItem* item : IsTree() ? top.Items(true) : std::vector<ModelItem*>()) {
            ASSERT_EQ(list->GetTreeItemIndex(item->handle), RowOf(*item));
            ASSERT_EQ(list->GetParentItem(item->handle), item->parent->handle);
        }
    }

    // A fixed seed gives the same steps in each run, so a failing step can be repeated by its
    // number.
    std::mt19937 random{8};
    ModelItem top;
    int last = 0;
};

TEST_P(ListBoxRandomTest, StaysInStepWithAModel)
{
    OpenList(2);
    list->SetColumnWidth(0, 220);
    list->SetEditItems(ListBox::Editable::ClickedCell);
    list->EnableRowsDragAndDrop(true);
    // A failed ASSERT leaves only the helper that it is in, so the loop itself has to ask whether
    // anything failed.
    for (int step = 0; step < 300 && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        Step();
        ExpectTheSame();
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ListBoxRandomTest, testing::Bool(),
                         [](const auto& run) { return run.param ? "Tree" : "Plain"; });

}  // namespace
}  // namespace TeskLib::Testing
