/*
 * Checks how a list box answers mouse and keyboard input: selection, check boxes, editing, keys
 * shared with a dialog, and dragging of rows. Tests fill a list, act on it through the input
 * helpers, and compare its state, in some tests also the recorded signals, with what is expected.
 * Taking a recorder's entries also empties it, so a later count covers just what came since. The
 * keys tests share one preparation and one key sequence, run in three surroundings: a dialog of
 * the library, a plain host window and a host's dialog procedure.
 */
#include "ListBoxFixture.h"

#include "support/HostDialog.h"

#include <TeskLib/Button.h>

namespace TeskLib::Testing {
namespace {

using ListBoxInputTest = ListBoxFixture;
using Editable = ListBox::Editable;
using CheckMode = ListBox::CheckMode;

TEST_F(ListBoxInputTest, ReportsClicksAndSelection)
{
    OpenList(2);
    AddNumbers(3);
    Recorder rows(list->onRowClick);
    Recorder cells(list->onCellClick);
    Recorder doubles(list->onCellDoubleClick);
    Recorder changes(list->onRowSelectionChange);
    Recorder batches(list->onSelectionBatchBegin);

    Click(Cell(1, 1));
    Press(VK_DOWN);
    // The click selects row 1 and reports it once. Down reports row 1 again as it loses the
    // selection, then row 2 as it gains it.
    EXPECT_EQ(changes.Take(), (std::vector{1, 1, 2}));
    EXPECT_EQ(list->SelectedItems(), std::list<std::wstring>{L"2"});
    // A spot below the three rows: the row and cell recorders must still end with the click on row
    // 1.
    Click({list, 50, 180});
    EXPECT_EQ(rows.Take(), std::vector{1});
    EXPECT_EQ(cells.Last(), std::tuple(1, 1));
    DoubleClick(Cell(0, 1));
    EXPECT_EQ(doubles.Take(), std::vector{std::tuple(0, 1)});
    // With single selection, neither clicks nor keys open a batch.
    EXPECT_EQ(batches.Count(), 0);
}

TEST_F(ListBoxInputTest, SelectsByDragging)
{
    OpenList(1, true);
    AddNumbers(8);
    Drive([&] {
        MouseDown(Cell(2));
        for (const int row : {3, 4, 5})
            MoveMouse(Cell(row));
        // The selection runs from the row where the button went down, row 2, to the row under the
        // mouse, so moving back shrinks it again.
        EXPECT_EQ(list->SelectedItemsIndexes(), (Rows{2, 3, 4, 5}));
        MoveMouse(Cell(3));
        EXPECT_EQ(list->SelectedItemsIndexes(), (Rows{2, 3}));
        // Connected in the middle of the drag, so it counts just the step from row 3 to row 2,
        // which must close one batch although the button is still down.
        Recorder batches(list->onSelectionBatchEnd);
        MoveMouse(Cell(2));
        EXPECT_EQ(list->SelectedItemsIndexes(), Rows{2});
        EXPECT_EQ(batches.Count(), 1);
        // Crossing the starting row turns the range round: rows 0 to 2 are selected, with the
        // start still included.
        MoveMouse(Cell(0));
        MouseUp();
    });
    EXPECT_EQ(list->SelectedItemsIndexes(), (Rows{0, 1, 2}));
    EXPECT_EQ(GetCapture(), nullptr);

    list->ClearSel();
    // Two separate blocks, so rows must not be missed when indexes shift during the deletion:
    // "01234567" without 1, 2, 5 and 6 is "0347".
    for (const int row : {1, 2, 5, 6})
        list->SetSel(row);
    EXPECT_TRUE(list->DeleteSelItems());
    EXPECT_EQ(Joined(), L"0347");
    // The second argument is a count. Three rows from row 2 would need five rows, but four are
    // left, so the call fails and removes nothing; two rows from there just fit.
    EXPECT_FALSE(list->DeleteItems(2, 3));
    EXPECT_TRUE(list->DeleteItems(2, 2));
    EXPECT_EQ(Joined(), L"03");
}

TEST_F(ListBoxInputTest, SelectAllIsOneBatchWhicheverKeyComesUpFirst)
{
    OpenList(1, true);
    AddNumbers(8);
    Focus(list);
    Recorder begins(list->onSelectionBatchBegin);
    Recorder ends(list->onSelectionBatchEnd);
    KeyDown(VK_CONTROL);
    KeyDown('A');
    // A second key down without a key up is what a held key sends, and it must not begin a second
    // batch.
    KeyDown('A');
    KeyUp(VK_CONTROL);
    EXPECT_EQ(list->SelectedItemsIndexes().size(), 8u);
    // Releasing Ctrl first leaves the batch open; it ends when the A key comes up.
    EXPECT_EQ(ends.Count(), 0);
    KeyUp('A');
    EXPECT_EQ(begins.Count(), 1);
    EXPECT_EQ(ends.Count(), 1);
}

TEST_F(ListBoxInputTest, ASelectionMadeInASlotHoldsOnce)
{
    OpenList();
    AddNumbers(4);
    list->onRowSelectionChange.connect([&](int row) {
        // SetSel raises this signal again from within the slot. The test for a sole, odd selected
        // row keeps those nested calls from acting: after row 1 is swapped for row 0, neither
        // row's report passes it.
        if (list->SelectedItemsIndexes() == Rows{row} && row % 2 == 1)
            list->SetSel(row == 1 ? 0 : 3, row == 1);
    });
    Click(Cell(1));
    EXPECT_EQ(list->SelectedItemsIndexes(), Rows{0});
    Click(Cell(2));
    EXPECT_EQ(list->SelectedItemsIndexes(), Rows{2});
    // Down moves from row 2 to row 3, which the slot deselects at once, so nothing stays selected.
    Press(VK_DOWN);
    EXPECT_EQ(list->SelectedItemsIndexes(), Rows{});
}

TEST_F(ListBoxInputTest, CheckModes)
{
    OpenList(1, true);
    Recorder toggles(list->onRowCheckToggle);
    list->SetCheckMode(CheckMode::Independent);
    AddNumbers(4);
    Click(CheckBoxOf(1));
    EXPECT_EQ(toggles.Take(), std::vector{1});
    EXPECT_EQ(list->CheckedItems(), std::list<std::wstring>{L"1"});
    EXPECT_EQ(list->SelectedItemsIndexes(), Rows{});

    list->SetCheckMode(CheckMode::CheckSelects);
    Click(CheckBoxOf(2));
    // Row 1 keeps its check from the earlier mode, while the selection holds just the row whose
    // box was clicked.
    EXPECT_EQ(list->CheckedItemsIndexes(), (Rows{1, 2}));
    EXPECT_EQ(list->SelectedItemsIndexes(), Rows{2});

    list->SetCheckMode(CheckMode::FollowsSelection);
    // Deselecting row 2 takes its check away too. Row 1 stays checked, because its selection has
    // not changed in this mode.
    list->SetSel(2, false);
    Click(Cell(3));
    EXPECT_EQ(list->CheckedItemsIndexes(), (Rows{1, 3}));
    list->SetSel(0, true, false);
    EXPECT_EQ(list->CheckedItemsIndexes(), (Rows{0, 1, 3}));
    list->SetCheckMode(CheckMode::None);
    EXPECT_EQ(list->CheckedItemsIndexes(), Rows{});
}

TEST_F(ListBoxInputTest, ChecksFollowTheSelectionByMouseKeysAndCode)
{
    OpenList();
    list->SetCheckMode(CheckMode::FollowsSelection);
    AddNumbers(5);
    // Each step starts from the state that the one before it left, so the order matters: Down
    // reaches row 4 only from row 3. The second click on the box of row 2 must not uncheck it,
    // since the row stays selected.
    const std::pair<std::function<void()>, Rows> steps[] = {
        {[&] { Click(Cell(1)); }, {1}},       {[&] { Click(Cell(3)); }, {3}},       {[&] { Press(VK_DOWN); }, {4}},
        {[&] { Click(CheckBoxOf(2)); }, {2}}, {[&] { Click(CheckBoxOf(2)); }, {2}}, {[&] { Press(VK_HOME); }, {0}},
        {[&] { list->SetSel(3); }, {3}},      {[&] { list->ClearSel(); }, {}},
    };
    for (int step = 0; const auto& [act, expected] : steps) {
        SCOPED_TRACE(step++);
        act();
        EXPECT_EQ(list->SelectedItemsIndexes(), expected);
        EXPECT_EQ(list->CheckedItemsIndexes(), expected);
    }
    // A check that the host sets stands until the row's selection changes.
    list->SetCheck(1, true);
    EXPECT_EQ(list->CheckedItemsIndexes(), Rows{1});
}

TEST_F(ListBoxInputTest, ChecksFollowASelectionMadeWithModifiersOrByDragging)
{
    OpenList(1, true);
    list->SetCheckMode(CheckMode::FollowsSelection);
    AddNumbers(8);
    Drive([&] {
        MouseDown(Cell(1));
        MoveMouse(Cell(4));
        EXPECT_EQ(list->CheckedItemsIndexes(), (Rows{1, 2, 3, 4}));
        MoveMouse(Cell(1));
        MouseUp();
    });
    EXPECT_EQ(list->CheckedItemsIndexes(), Rows{1});

    // The drag above has left row 1 as the anchor, so Shift with row 3 gives 1 to 3. Ctrl then
    // adds row 6 and takes out row 2, each click building on the last.
    const std::tuple<int, int, Rows> clicks[] = {
        {VK_SHIFT, 3, {1, 2, 3}}, {VK_CONTROL, 6, {1, 2, 3, 6}}, {VK_CONTROL, 2, {1, 3, 6}}};
    for (const auto& [key, row, expected] : clicks) {
        const HeldKey held(key);
        Click(Cell(row));
        EXPECT_EQ(list->SelectedItemsIndexes(), expected);
        EXPECT_EQ(list->CheckedItemsIndexes(), expected);
    }
}

TEST_F(ListBoxInputTest, FocusAndTypingOptions)
{
    OpenList();
    AddNumbers(4);
    // Has to be set before the focus arrives, as it is the focus that selects row 0 here.
    list->SelectItemOnSetFocus(true);
    Focus(list);
    EXPECT_EQ(list->SelectedItemsIndexes(), Rows{0});
    Type(L"2");
    EXPECT_EQ(list->SelectedItemsIndexes(), Rows{2});
}

/// A keyboard user's list: five rows with check boxes, several of which can be selected, and no search by typing.
class ListBoxKeysTest : public ListBoxFixture {
protected:
    void Prepare()
    {
        // The list may come from a form without a selection mode or from a host's own code, so
        // several selected rows are allowed here. Set the list pointer before calling this.
        list->SetSingleSelection(false);
        list->SetCheckMode(CheckMode::Independent);
        list->SetAutomaticSearch(false);
        list->SetEditItems(Editable::FirstColumn);
        AddNumbers(5);
    }

    /// Cancels an edit of row 2, then saves one; its editors exist from then on.
    void EditRowTwo()
    {
        // Escape has to come first: it expects the text "2", which the saved edit replaces. For
        // the same reason this works once per filled list.
        for (const auto& [key, kept] : {std::pair(VK_ESCAPE, L"2"), std::pair(VK_RETURN, L"saved")}) {
            DoubleClick(Cell(2));
            Type(L"saved");
            Press(key);
            EXPECT_EQ(list->GetItem(2, 0), kept);
        }
    }

    /// With the focus on the list: typing moves nothing, while Space checks and Ctrl+A selects.
    void UseTheListsKeys()
    {
        Focus(list);
        // The control takes Home for no move while the first row has the focus.
        Press(VK_DOWN);
        Press(VK_HOME);
        Type(L"3");
        EXPECT_EQ(list->SelectedItemsIndexes(), Rows{0});
        // Space toggles, and callers run this method twice on one list, so the check is compared
        // with its former state and not with a fixed one.
        const bool checked = list->GetCheck(0);
        Press(VK_SPACE);
        EXPECT_NE(list->GetCheck(0), checked);
        Press({VK_CONTROL, 'A'});
        EXPECT_EQ(list->SelectedItemsIndexes(), (Rows{0, 1, 2, 3, 4}));
    }
};

TEST_F(ListBoxKeysTest, InADialogTheListLeavesTheDialogItsKeysUnlessItEdits)
{
    TestDialog& dialog = Open(
        Ui::Widget("QLineEdit", "other", Ui::Geometry(10, 230, 100, 22)) +
        Ui::Widget("QTableWidget", "list", Ui::Geometry(10, 10, 300, 200)) +
        Ui::Widget("QPushButton", "ok", Ui::Geometry(200, 230, 100, 24) + Ui::Text("OK") + Ui::Bool("default", true)));
    // This form is opened without OpenList because it needs a default button, which Return should
    // press when no editor is open.
    list = dialog.Find<ListBox>(L"list").get();
    const HWND ok = HandleOf(dialog.Find(L"ok"));
    Recorder pressed(dialog.Find<Button>(L"ok")->clicked);
    Prepare();
    for (const bool edited : {false, true}) {
        SCOPED_TRACE(edited ? "after an edit" : "before any edit");
        if (edited)
            EditRowTwo();
        // In the second round this shows that the Escape and Return typed into the editors did not
        // reach the button.
        EXPECT_EQ(pressed.Count(), 0);
        UseTheListsKeys();
        Press(VK_RETURN);
        EXPECT_EQ(pressed.Take().size(), 1u);
        Press(VK_TAB);
        EXPECT_EQ(GetFocus(), ok);
        Press({VK_SHIFT, VK_TAB});
        EXPECT_EQ(GetFocus(), HandleOf(list));
    }
    // The handle is kept beforehand so that the window can still be asked about once Escape has
    // closed it.
    const HWND window = dialog.GetHandle();
    Press(VK_ESCAPE);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(ListBoxKeysTest, AHostsOwnListTakesItsKeysBeforeAndAfterAnEdit)
{
    const HostWindow host;
    // Declared after the host, so the list is destroyed before its parent window.
    ListBox own;
    list = &own;
    CreateOwnWidget(own, host, 300, 200);
    Prepare();
    UseTheListsKeys();
    EditRowTwo();
    UseTheListsKeys();
}

TEST_F(ListBoxKeysTest, UnderAHostsDialogProcedureTheListLeavesTheDialogItsKeysUnlessItEdits)
{
    EndHostDialogByEnterAndEscape<ListBox>(300, 200, [&](ListBox& own) {
        list = &own;
        Prepare();
        EditRowTwo();
        UseTheListsKeys();
        Press(VK_TAB);
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDOK);
        Press({VK_SHIFT, VK_TAB});
        EXPECT_EQ(GetFocus(), HandleOf(list));
    });
}

TEST_F(ListBoxInputTest, AnEditorInAHostsOwnListOpensAsInADialog)
{
    const HostWindow host;
    ListBox own;
    list = &own;
    CreateOwnWidget(own, host, 300, 200);
    list->AddItem(L"r1");
    // Typing replaces the text, unless the frameless editor has put its caret after it.
    const std::pair<Editable, std::wstring> cases[] = {
        {Editable::FirstColumn, L"h"}, {Editable::FirstColumnFrameless, L"r1h"}, {Editable::ClickedCell, L"h"}};
    for (const auto& [editable, edited] : cases) {
        // Each round needs the old text back; otherwise the frameless editor would append to the
        // "h" of the first round and give "hh".
        list->SetItemText(0, L"r1");
        list->SetEditItems(editable);
        DoubleClick(Cell(0));
        Type(L"h");
        Press(VK_RETURN);
        EXPECT_EQ(list->GetItem(0, 0), edited);
    }
}

TEST_F(ListBoxInputTest, AHostsOwnListMayBeDestroyedAtAnyPoint)
{
    const HostWindow host;
    for (int victim = 0; victim < 8; ++victim) {
        SCOPED_TRACE(victim);
        auto owned = std::make_unique<ListBox>();
        list = owned.get();
        ASSERT_TRUE(list->Create(host));
        list->MoveWindow(10, 10, 300, 200);
        list->SetSkinMode(victim % 2 ? SkinMode::Dark : SkinMode::Default);
        // Needed for the batch signal: with single selection a click begins no batch, and that
        // victim would survive.
        list->SetSingleSelection(false);
        list->SetColumnName(0, L"name");
        list->SetEditItems(Editable::FirstColumn);
        AddNumbers(2);

        int signal = 0;
        // Numbers the signals in the order given, 0 to 6, and lets the slot of the victim's number
        // destroy the list from inside its own signal. The slot touches nothing of the list after
        // the reset.
        const auto arm = [&](auto&... signals) {
            (signals.connect([&, kills = signal++ == victim](auto...) {
                if (kills)
                    owned.reset();
            }),
             ...);
        };
        arm(list->onHeaderClick, list->onSelectionBatchBegin, list->onSelectionChange, list->onRowClick,
            list->onEditBegin, list->onEditorShow, list->onEditEnd);
        int edits = 0;
        list->onCellTextEdit.connect([&](auto...) { ++edits; });

        // Worked out before any input, because the header click may already destroy the list and
        // leave the pointer dangling.
        const Spot cell = Cell(1);
        Click(HeaderSpot(0));
        DoubleClick(cell);
        // Seven signals were armed, so victim 7 matches none of them and the list is destroyed
        // here, between the double click and Return.
        if (victim == signal)
            owned.reset();
        Press(VK_RETURN);
        EXPECT_EQ(owned, nullptr);
        EXPECT_EQ(edits, 0);
        EXPECT_TRUE(ChildrenOf(host).empty());
    }
}

TEST_F(ListBoxInputTest, DragsPlainRows)
{
    OpenList(1, true);
    list->EnableRowsDragAndDrop(true);
    // Dragging down puts the rows after the target, dragging up puts them before it. Rows 1 and 2
    // dropped on 4 give "034125"; rows 4 and 5 dropped on 1 give "045123". Rows that were apart,
    // such as 0 and 5, end up together.
    const std::tuple<Rows, int, const wchar_t*> cases[] = {
        {{1, 2}, 4, L"034125"}, {{4, 5}, 1, L"045123"}, {{0, 5}, 2, L"120534"}};
    for (const auto& [dragged, target, expected] : cases) {
        list->Clear();
        AddNumbers(6);
        for (const int row : dragged)
            list->SetSel(row);
        DragRows(Cell(dragged.front()), Cell(target));
        EXPECT_EQ(Joined(), expected);
        // The data must travel with the text: in "034125", row 1 has to carry the number 3.
        EXPECT_EQ(DataOf(1), expected[1] - L'0');
        EXPECT_EQ(list->SelectedItems().size(), 2u);
    }

    list->EnableRowsDragAndDrop(false);
    DragRows(Cell(0), Cell(4));
    EXPECT_EQ(Joined(), L"120534");
}

TEST_F(ListBoxInputTest, ADragMarksItsTargetScrollsAndCanBeCalledOff)
{
    OpenList();
    list->EnableRowsDragAndDrop(true);
    AddNumbers(30);
    const Strings before = Column();
    const COLORREF frame = list->GetSkinManager().GetColor(Palette::ListDropFrame);
    Drive([&] {
        MouseDown(Cell(0));
        for (const int row : {1, 2, 3})
            MoveMouse(Cell(row));
        EXPECT_TRUE(WaitFor([&] { return PixelAt({list, 100, CellRect(3).top + 1}) == frame; }));
        // Holding the mouse 3 pixels above the lower edge scrolls the list, which takes time,
        // hence the wait.
        MoveMouse({list, 100, ClientRectOf(list).bottom - 3});
        EXPECT_TRUE(WaitFor([&] { return Send(LVM_GETTOPINDEX) > 1; }));
        MoveMouse({list, 100, 100});
        // Escape calls the drag off while the button is still down, so the release that follows
        // must not drop anything.
        Press(VK_ESCAPE);
        MouseUp();
    });
    EXPECT_EQ(Column(), before);
}

TEST_F(ListBoxInputTest, ADialogThatADropOpensGetsItsKeys)
{
    OpenList();
    list->EnableRowsDragAndDrop(true);
    // Neither row takes children, so dropping A on B places it after B and not under it.
    for (const wchar_t* text : {L"A", L"B"})
        list->DisableChildItem(list->AddRootItem({text}), true);
    TestDialog& question = Load(Ui::Widget("QLineEdit", "answer", Ui::Geometry(10, 10, 100, 22)));
    list->onTreeRowsMoving.connect([&](auto&&...) { question.DoModal(); });
    Drive([&] {
        Drag(Cell(0), Cell(1));
        ASSERT_TRUE(WaitFor([&] { return question.GetHandle() != nullptr; }));
        Press(VK_ESCAPE);
        // Closes a dialog that ignored Escape, since its modal loop would otherwise keep the slot
        // from returning.
        if (question.GetHandle()) {
            ADD_FAILURE() << "Escape did not close the dialog.";
            PostMessageW(question.GetHandle(), WM_CLOSE, 0, 0);
        }
    });
    EXPECT_EQ(Joined(), L"BA");
}

TEST_F(ListBoxInputTest, DragsTreeRowsWithTheirSubtrees)
{
    OpenList(2, true);
    list->EnableRowsDragAndDrop(true);
    ListBoxTreeItem* a = list->AddRootItem({L"A"});
    ListBoxTreeItem* x = list->AddSubitem(a, {L"x"});
    ListBoxTreeItem* b = list->AddRootItem({L"B"});
    ListBoxTreeItem* c = list->AddRootItem({L"C"});
    ListBoxTreeItem* y = list->AddSubitem(c, {L"y"});
    Recorder moving(list->onTreeRowsMoving);
    Recorder moved(list->onTreeRowsMoved);
    for (const int row : {0, 1, 2})
        list->SetSel(row);

    // Row 1 is x, a child of the dragged A. A subtree cannot move into itself, so not even the
    // moving signal is raised.
    DragRows(Cell(0), Cell(1));
    EXPECT_EQ(moving.Count(), 0);
    DragRows(Cell(0), Cell(3));
    EXPECT_EQ(Joined(), L"CAxBy");
    // The rows land ahead of y. Although x was selected as well, it stays under A and does not
    // become a child of C.
    EXPECT_EQ(list->GetChildItems(c), (std::list{a, b, y}));
    EXPECT_EQ(moving.Take(), std::vector{std::tuple(c, std::list{a, x, b}, true)});
    EXPECT_EQ(moved.Count(), 1);

    list->DisableChildItem(c, true);
    // Deletes one of the rows from within the announcement of the move, so the pointer b must not
    // be used after this drag.
    list->onTreeRowsMoving.connect([&](auto&&...) { list->DeleteItem(b); });
    DragRows(Cell(1), Cell(0));
    // C no longer takes dropped children, so A leaves it and becomes a root after C's whole
    // subtree, bringing x along.
    EXPECT_EQ(Joined(), L"CyAx");
    EXPECT_EQ(list->GetRootItems(), (std::list{c, a}));
}

}  // namespace
}  // namespace TeskLib::Testing
