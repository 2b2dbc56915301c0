// Editing cells in place: the editors, how an edit ends, and what it writes.

#include "ListBoxFixture.h"

#include "support/HostDialog.h"

#include <TeskLib/ComboBox.h>
#include <TeskLib/DateEdit.h>
#include <TeskLib/Edit.h>
#include <TeskLib/TreeView.h>

#include <commctrl.h>

namespace TeskLib::Testing {
namespace {

using Editable = ListBox::Editable;
using EditMode = ListBox::EditMode;
using TextEdit = std::tuple<int, int, std::wstring, std::wstring>;

class ListBoxEditingTest : public ListBoxFixture {
protected:
    ListBoxEditingTest()
    {
        OpenList(3);
        Fill();
    }

    /// Rows "a", "b" and "c" of three columns, the last of them "old", each cell editable by a double click.
    void Fill()
    {
        list->SetColumnsCount(3);
        for (const wchar_t* name : {L"a", L"b", L"c"})
            list->AddItemEx({name, L"", L"old"});
        list->SetEditItems(Editable::ClickedCell);
        list->onEditorShow.connect([this](int, int, BaseGUIObject* shown) { editor = shown; });
        list->onCellTextEdit.connect([this](auto... edit) { edits.emplace_back(edit...); });
    }

    void TypeInto(int row, int column)
    {
        DoubleClick(Cell(row, column));
        Type(L"new");
    }

    /// Picks a day in a date cell's calendar, or none, and ends the edit by Return or by a click on elsewhere, with
    /// the calendar closed or open: the focus stays in the editor while the calendar comes and goes, and goes where
    /// the user clicked.
    void PickInTheCalendar(HWND elsewhere);

    BaseGUIObject* editor = nullptr;
    std::vector<TextEdit> edits;
};

TEST_F(ListBoxEditingTest, ReturnSavesAndEscapeCancels)
{
    Recorder begins(list->onEditBegin);
    Recorder ends(list->onEditEnd);
    TypeInto(1, 2);
    EXPECT_EQ(RectOf(editor).left, CellRect(1, 2).left);
    EXPECT_TRUE((RectOf(editor) & CellRect(1, 2)) == CellRect(1, 2));
    Press(VK_RETURN);
    EXPECT_EQ(GetFocus(), HandleOf(list));
    TypeInto(0, 2);
    Press(VK_ESCAPE);
    Press(VK_RETURN);
    EXPECT_EQ(edits, (std::vector<TextEdit>{{1, 2, L"old", L"new"}, {0, 2, L"old", L"old"}}));
    EXPECT_EQ(Column(2), (Strings{L"old", L"new", L"old"}));
    EXPECT_EQ(begins.Count() + ends.Count(), 0);

    list->SetEditItems(Editable::FirstColumnFrameless);
    TypeInto(1, 2);
    Click(TheDialog().Find(L"other"));
    EXPECT_EQ(edits.back(), TextEdit(1, 0, L"b", L"bnew"));
    EXPECT_EQ(begins.Count(), 1);
    EXPECT_EQ(ends.Take(), std::vector{1});
    EXPECT_FALSE(editor->IsVisible());
    list->Enable(false);
    EXPECT_FALSE(editor->IsEnabled());
}

TEST_F(ListBoxEditingTest, ModesChooseTheEditor)
{
    list->SetColumnEditMode(0, EditMode::NotEditable);
    list->SetItemEditMode(0, 0, EditMode::Text);
    DoubleClick(Cell(0, 0));
    EXPECT_EQ(editor, nullptr);

    list->SetColumnEditMode(1, EditMode::ComboBox);
    DoubleClick(Cell(0, 1));
    auto& combo = dynamic_cast<ComboBox&>(*editor);
    combo.AddItem(L"first");
    combo.AddItem(L"second");
    combo.SetCurSel(0);
    Press(VK_DOWN);
    Press(VK_RETURN);
    EXPECT_EQ(list->GetItem(0, 1), L"second");
    DoubleClick(Cell(0, 1));
    Press(VK_RETURN);
    EXPECT_EQ(edits.back(), TextEdit(0, 1, L"second", L"second"));

    list->SetItemEditMode(2, 1, EditMode::Date);
    list->SetItemText(2, 1, L"3/14/2021");
    DoubleClick(Cell(2, 1));
    const std::wstring date = dynamic_cast<DateEdit&>(*editor).GetDateTimeString();
    EXPECT_NE(date.find(L"2021"), std::wstring::npos);
    Click(TheDialog().Find(L"other"));
    EXPECT_EQ(edits.back(), TextEdit(2, 1, L"3/14/2021", date));
}

TEST_F(ListBoxEditingTest, ADateLeftAsItWasChangesNoCell)
{
    list->SetColumnEditMode(1, EditMode::Date);
    // Texts of other patterns, and none, open the editor at the present day.
    const wchar_t* texts[] = {L"03/15/2024", L"2024-03-15", L"15.03.2024", L"", L"soon"};
    for (bool byReturn = true; const wchar_t* text : texts) {
        SCOPED_TRACE(text);
        list->SetItemText(0, 1, text);
        DoubleClick(Cell(0, 1));
        ASSERT_NE(dynamic_cast<DateEdit*>(editor), nullptr);
        if (std::exchange(byReturn, !byReturn))
            Press(VK_RETURN);
        else
            Click(TheDialog().Find(L"other"));
        EXPECT_EQ(list->GetItem(0, 1), text);
        EXPECT_EQ(edits.back(), TextEdit(0, 1, text, text));
    }

    for (const wchar_t* text : {L"03/15/2024", L"soon"}) {
        SCOPED_TRACE(text);
        list->SetItemText(0, 1, text);
        DoubleClick(Cell(0, 1));
        const std::wstring shown = dynamic_cast<DateEdit&>(*editor).GetDateTimeString();
        // Some pickers select no field until an arrow key picks one.
        Press(VK_RIGHT);
        Press(VK_UP);
        const std::wstring changed = dynamic_cast<DateEdit&>(*editor).GetDateTimeString();
        ASSERT_NE(changed, shown);
        Press(VK_RETURN);
        EXPECT_EQ(list->GetItem(0, 1), changed);
        EXPECT_EQ(edits.back(), TextEdit(0, 1, text, changed));
    }
}

TEST_F(ListBoxEditingTest, ADoubleClickWhoseSlotChangesTheRowsStartsNoEdit)
{
    for (const bool deletes : {true, false}) {
        const auto byRow = list->onRowDoubleClick.connect([&](int row) {
            if (deletes)
                list->DeleteItem(row);
        });
        const auto byCell = list->onCellDoubleClick.connect([&](int row, int) {
            if (!deletes)
                list->InsertItem(row, L"inserted");
        });
        TypeInto(1, 2);
        Press(VK_RETURN);
        EXPECT_EQ(editor, nullptr);
        EXPECT_TRUE(edits.empty());
        EXPECT_EQ(std::ranges::count(Column(2), L"new"), 0);
        list->onRowDoubleClick.disconnect(byRow);
        list->onCellDoubleClick.disconnect(byCell);
    }
    EXPECT_EQ(Column(), (Strings{L"a", L"inserted", L"c"}));
}

TEST_F(ListBoxEditingTest, AnEditNeverEndsUpInAnotherRow)
{
    const std::pair<std::function<void()>, std::optional<std::wstring>> cases[] = {
        {[&] { list->AddItem(L"below"); }, std::nullopt},
        {[&] { list->InsertItem(0, L"above"); }, L"new"},
        {[&] { list->DeleteItem(0); }, L"new"},
        {[&] { Wheel(Cell(0), -1); }, L"new"},
        {[&] { list->DeleteItem(1); }, L"old"},
        {[&] { list->SortColumn(0, ListBox::SortMode::Descending, true); }, L"new"},
        {[&] { list->Clear(); }, L"old"},
    };
    for (const auto& [change, text] : cases) {
        list->SetItemText(1, 2, L"old");
        edits.clear();
        TypeInto(1, 2);
        change();
        EXPECT_EQ(edits, (text ? std::vector<TextEdit>{{1, 2, L"old", *text}} : std::vector<TextEdit>()));
        if (IsWindowVisible(HandleOf(editor)))
            Press(VK_ESCAPE);
    }
}

TEST_F(ListBoxEditingTest, AnEditThatEndsBeforeItsEditorIsReadyLeavesTheCell)
{
    list->SetColumnEditMode(2, EditMode::Date);
    list->onEditorShow.connect([&](auto...) { list->InsertItem(0, L"above"); });
    DoubleClick(Cell(1, 2));
    EXPECT_EQ(edits, (std::vector<TextEdit>{{1, 2, L"old", L"old"}}));
    EXPECT_FALSE(editor->IsVisible());
}

TEST_F(ListBoxEditingTest, AnEditorWithoutAWindowIsNotShown)
{
    const HOOKPROC refuseWindows = [](int code, WPARAM, LPARAM creation) -> LRESULT {
        return code == HCBT_CREATEWND && (reinterpret_cast<CBT_CREATEWNDW*>(creation)->lpcs->style & WS_CHILD);
    };
    for (const EditMode mode : {EditMode::Text, EditMode::ComboBox, EditMode::Date}) {
        list->SetColumnEditMode(2, mode);
        const HHOOK hook = SetWindowsHookExW(WH_CBT, refuseWindows, nullptr, GetCurrentThreadId());
        DoubleClick(Cell(1, 2));
        UnhookWindowsHookEx(hook);
        Press(VK_RETURN);
    }
    EXPECT_EQ(editor, nullptr);
    EXPECT_TRUE(edits.empty());

    list->SetColumnEditMode(2, EditMode::Text);
    TypeInto(1, 2);
    Press(VK_RETURN);
    EXPECT_EQ(list->GetItem(1, 2), L"new");
}

TEST_F(ListBoxEditingTest, ASlotThatMovesTheFocusDoesNotSaveACancelledEdit)
{
    list->onCellTextEdit.connect([&](auto...) { SetFocus(HandleOf(TheDialog().Find(L"other"))); });
    TypeInto(1, 2);
    Press(VK_ESCAPE);
    EXPECT_EQ(edits, (std::vector<TextEdit>{{1, 2, L"old", L"old"}}));
    EXPECT_EQ(GetFocus(), HandleOf(TheDialog().Find(L"other")));
}

void ListBoxEditingTest::PickInTheCalendar(HWND elsewhere)
{
    list->SetColumnEditMode(1, EditMode::Date);
    enum class Ending { Return, ClickElsewhere, ClickElsewhereWithTheCalendarOpen, ClickElsewhereWithoutAPick };
    for (const Ending ending : {Ending::Return, Ending::ClickElsewhere, Ending::ClickElsewhereWithTheCalendarOpen,
                                Ending::ClickElsewhereWithoutAPick}) {
        SCOPED_TRACE(static_cast<int>(ending));
        list->SetItemText(0, 1, L"3/14/2021");
        DoubleClick(Cell(0, 1));
        auto& date = dynamic_cast<DateEdit&>(*editor);
        const auto calendar = [&] {
            return reinterpret_cast<HWND>(SendMessageW(HandleOf(date), DTM_GETMONTHCAL, 0, 0));
        };
        const auto calendarShows = [&] { return calendar() && IsWindowVisible(calendar()); };
        const CRect field = ClientRectOf(date);
        const auto openCalendar = [&] {
            Click(Spot(date, field.right - 2, field.Height() / 2));
            return WaitFor(calendarShows);
        };
        ASSERT_TRUE(openCalendar());

        std::wstring expected = L"3/14/2021";
        if (ending != Ending::ClickElsewhereWithoutAPick) {
            // A day of the month shown, below the names of the days.
            const CRect month = ClientRectOf(calendar());
            MCHITTESTINFO day{MCHITTESTINFO_V1_SIZE, {month.Width() / 4, month.Height() * 3 / 4}};
            SendMessageW(calendar(), MCM_HITTEST, 0, reinterpret_cast<LPARAM>(&day));
            ASSERT_EQ(day.uHit, static_cast<UINT>(MCHT_CALENDARDATE));
            ASSERT_NE(day.st.wDay, 14);
            Click(Spot(calendar(), day.pt));
            ASSERT_TRUE(WaitFor([&] { return !calendarShows(); }));
            Settle();
            ASSERT_TRUE(date.IsVisible());
            EXPECT_EQ(GetFocus(), HandleOf(date));
            EXPECT_EQ(date.GetDateTime().day, day.st.wDay);
            expected = date.GetDateTimeString();
            if (ending == Ending::ClickElsewhereWithTheCalendarOpen) {
                ASSERT_TRUE(openCalendar());
            }
        }

        if (ending == Ending::Return) {
            Press(VK_RETURN);
        } else {
            Click(elsewhere);
            EXPECT_EQ(GetFocus(), elsewhere);
        }
        EXPECT_FALSE(calendarShows());
        EXPECT_FALSE(date.IsVisible());
        EXPECT_EQ(list->GetItem(0, 1), expected);
        ASSERT_FALSE(edits.empty());
        EXPECT_EQ(edits.back(), TextEdit(0, 1, L"3/14/2021", expected));
    }
}

TEST_F(ListBoxEditingTest, ADayPickedInTheCalendarIsWritten)
{
    PickInTheCalendar(HandleOf(TheDialog().Find(L"other")));
}

TEST_F(ListBoxEditingTest, ADayPickedInTheCalendarIsWrittenInAHostsOwnWindow)
{
    DestroyDialogs();
    const HostWindow host;
    ListBox own;
    CreateOwnWidget(own, host, 300, 200);
    const HWND other = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 230, 100,
                                       22, host, nullptr, nullptr, nullptr);
    list = &own;
    Fill();
    PickInTheCalendar(other);
}

TEST_F(ListBoxEditingTest, ADayPickedInTheCalendarIsWrittenUnderAHostsDialogProcedure)
{
    DestroyDialogs();
    ListBox own;
    HWND other = nullptr;
    const auto setUp = [&](HWND dialog) {
        CreateOwnWidget(own, dialog, 300, 200);
        other = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 230, 100, 22,
                                dialog, nullptr, nullptr, nullptr);
    };
    const auto user = [&] {
        list = &own;
        Fill();
        PickInTheCalendar(other);
        Press(VK_ESCAPE);
    };
    EXPECT_EQ(RunHostDialog(setUp, user), IDCANCEL);
}

TEST_F(ListBoxEditingTest, ReturnOnAnEmptyDateCellWritesTheDateShown)
{
    list->SetColumnEditMode(1, EditMode::Date);
    // Only Return accepts the date that an empty cell opens at; the other endings leave the cell as it was.
    const std::pair<int, bool> endings[] = {{VK_TAB, false}, {VK_ESCAPE, false}, {VK_RETURN, true}};
    for (const auto& [key, writes] : endings) {
        SCOPED_TRACE(key);
        list->SetItemText(0, 1, L"");
        DoubleClick(Cell(0, 1));
        const std::wstring shown = dynamic_cast<DateEdit&>(*editor).GetDateTimeString();
        ASSERT_FALSE(shown.empty());
        Press(key);
        EXPECT_FALSE(editor->IsVisible());
        const std::wstring expected = writes ? shown : L"";
        EXPECT_EQ(list->GetItem(0, 1), expected);
        EXPECT_EQ(edits.back(), TextEdit(0, 1, L"", expected));
    }
}

/// A list whose column 1 edits with a combo box that the host fills in onEditorShow, as a user leaves it unpicked.
class ListBoxComboCellTest : public ListBoxFixture {
protected:
    using Ending = std::pair<const char*, std::function<void()>>;

    /// Rows "a", "b" and "c": "two", which is an entry, in row 0, "zwei", which is none, in row 1.
    void Prepare()
    {
        list->SetColumnsCount(2);
        for (const auto& [name, text] : {std::pair(L"a", L"two"), std::pair(L"b", L"zwei"), std::pair(L"c", L"")})
            list->AddItemEx({name, text});
        list->SetEditItems(Editable::ClickedCell);
        list->SetColumnEditMode(1, EditMode::ComboBox);
        list->onEditorShow.connect([this](int, int, BaseGUIObject* shown) {
            combo = dynamic_cast<ComboBox*>(shown);
            for (const wchar_t* entry : {L"one", L"two", L"three"}) {
                if (fill)
                    combo->AddItem(entry);
            }
            if (editable)
                combo->SetEditable(true);
        });
        list->onCellTextEdit.connect([this](auto... edit) { edits.emplace_back(edit...); });
    }

    /// Each ending leaves every cell as it was, filled or not, and the entry equal to its text is current meanwhile.
    void LeaveUnpicked(const std::vector<Ending>& endings)
    {
        for (const bool filled : {true, false}) {
            fill = filled;
            for (const int row : {0, 1}) {
                const std::wstring text = list->GetItem(row, 1);
                for (const auto& [name, ending] : endings) {
                    SCOPED_TRACE(testing::Message() << name << (filled ? ", filled, " : ", empty, ") << row);
                    combo = nullptr;
                    DoubleClick(Cell(row, 1));
                    ASSERT_NE(combo, nullptr);
                    const int current = combo->GetCurSel();
                    EXPECT_EQ(current, filled && row == 0 ? 1 : -1);
                    ending();
                    EXPECT_FALSE(combo->IsVisible());
                    EXPECT_EQ(list->GetItem(row, 1), text);
                    ASSERT_FALSE(edits.empty());
                    EXPECT_EQ(edits.back(), TextEdit(row, 1, text, text));
                }
            }
        }
    }

    /// With an edit part, each ending saves the text that the user typed there, over an entry's text or none.
    void TypeOwnText(const std::vector<Ending>& endings)
    {
        editable = true;
        for (const int row : {0, 1}) {
            const std::wstring text = list->GetItem(row, 1);
            for (const auto& [name, ending] : endings) {
                SCOPED_TRACE(testing::Message() << name << ", " << row);
                combo = nullptr;
                DoubleClick(Cell(row, 1));
                ASSERT_NE(combo, nullptr);
                Type(L"mine");
                ending();
                EXPECT_FALSE(combo->IsVisible());
                EXPECT_EQ(list->GetItem(row, 1), L"mine");
                ASSERT_FALSE(edits.empty());
                EXPECT_EQ(edits.back(), TextEdit(row, 1, text, L"mine"));
                list->SetItemText(row, 1, text);
            }
        }
    }

    /// The endings that every host has: Return, a click on another row, and the wheel.
    std::vector<Ending> CommonEndings()
    {
        return {{"Return", [] { Press(VK_RETURN); }},
                {"a click on another row", [this] { Click(Cell(2, 0)); }},
                {"the wheel", [this] { Wheel(Cell(2, 0), -1); }}};
    }

    /// Those of a library dialog, which adds Tab and a click on another widget.
    std::vector<Ending> DialogEndings()
    {
        std::vector<Ending> endings = CommonEndings();
        endings.emplace_back("Tab", [] { Press(VK_TAB); });
        endings.emplace_back("a click elsewhere", [this] { Click(TheDialog().Find(L"other")); });
        return endings;
    }

    /// Runs check on the list made in a host's own window.
    void InAHostsOwnWindow(const std::function<void()>& check)
    {
        const HostWindow host;
        ListBox own;
        list = &own;
        CreateOwnWidget(own, host, 300, 200);
        Prepare();
        check();
    }

    ComboBox* combo = nullptr;
    bool fill = true;
    bool editable = false;
    std::vector<TextEdit> edits;
};

TEST_F(ListBoxComboCellTest, ACellLeftWithoutAPickKeepsItsTextInADialog)
{
    OpenList();
    Prepare();
    LeaveUnpicked(DialogEndings());

    // A pick is still written.
    fill = true;
    DoubleClick(Cell(1, 1));
    Press(VK_DOWN);
    Press(VK_RETURN);
    EXPECT_EQ(list->GetItem(1, 1), L"one");
}

TEST_F(ListBoxComboCellTest, ACellLeftWithoutAPickKeepsItsTextInAHostsOwnWindow)
{
    InAHostsOwnWindow([this] { LeaveUnpicked(CommonEndings()); });
}

TEST_F(ListBoxComboCellTest, ACellLeftWithoutAPickKeepsItsTextUnderAHostsDialogProcedure)
{
    EndHostDialogByEnterAndEscape<ListBox>(300, 200, [&](ListBox& own) {
        list = &own;
        edits.clear();
        Prepare();
        LeaveUnpicked(CommonEndings());
    });
}

TEST_F(ListBoxComboCellTest, AnEditableComboSavesTheTypedTextInADialog)
{
    OpenList();
    Prepare();
    TypeOwnText(DialogEndings());

    // Left as it opened, it changes nothing; Escape cancels what was typed; a pick is written.
    LeaveUnpicked(DialogEndings());
    fill = true;
    DoubleClick(Cell(1, 1));
    Type(L"mine");
    Press(VK_ESCAPE);
    EXPECT_EQ(edits.back(), TextEdit(1, 1, L"zwei", L"zwei"));
    DoubleClick(Cell(1, 1));
    Press(VK_DOWN);
    Press(VK_RETURN);
    EXPECT_EQ(edits.back(), TextEdit(1, 1, L"zwei", L"one"));
}

TEST_F(ListBoxComboCellTest, AnEditableComboSavesTheTypedTextInAHostsOwnWindow)
{
    InAHostsOwnWindow([this] { TypeOwnText(CommonEndings()); });
}

TEST_F(ListBoxComboCellTest, EscapeInAnOpenListClosesOnlyTheList)
{
    const auto openAndEscape = [this] {
        for (const bool byKey : {true, false}) {
            SCOPED_TRACE(byKey ? "opened by F4" : "opened by its arrow");
            DoubleClick(Cell(0, 1));
            ASSERT_NE(combo, nullptr);
            if (byKey)
                Press(VK_F4);
            else
                Click(Spot(combo, ClientRectOf(combo).right - 4, ClientRectOf(combo).Height() / 2));
            ASSERT_TRUE(WaitFor([&] { return combo->GetDroppedState(); }));
            Press(VK_ESCAPE);
            EXPECT_FALSE(combo->GetDroppedState());
            ASSERT_TRUE(combo->IsVisible());
            Press(VK_ESCAPE);
            EXPECT_FALSE(combo->IsVisible());
            EXPECT_EQ(edits.back(), TextEdit(0, 1, L"two", L"two"));
        }
    };
    OpenList();
    Prepare();
    openAndEscape();
    EXPECT_TRUE(IsWindowVisible(TheDialog().GetHandle()));

    EndHostDialogByEnterAndEscape<ListBox>(300, 200, [&](ListBox& own) {
        list = &own;
        Prepare();
        openAndEscape();
    });
}

TEST_F(ListBoxEditingTest, AnEditStartsOnlyOnTheCellTheUserClicked)
{
    // The slot of the edit that the click ends moves the rows; the user clicks "d", in row 3.
    const std::pair<const char*, std::function<void()>> slots[] = {
        {"deletes a row above", [&] { list->DeleteItem(0); }},
        {"inserts a row above", [&] { list->InsertItem(0, L"above"); }},
        {"sorts", [&] { list->SortColumn(0, ListBox::SortMode::Descending, true); }},
    };
    const auto rowOf = [&](const wchar_t* name) {
        const Strings names = Column();
        return static_cast<int>(std::ranges::find(names, name) - names.begin());
    };
    for (const auto& [name, change] : slots) {
        for (const bool twice : {true, false}) {
            SCOPED_TRACE(testing::Message() << name << (twice ? ", double click" : ", click"));
            list->SortingEnable(false);
            list->Clear();
            for (const wchar_t* each : {L"a", L"b", L"c", L"d", L"e"})
                list->AddItemEx({each, L"", L"old"});
            bool armed = true;
            const auto moving = list->onCellTextEdit.connect([&](auto...) {
                if (std::exchange(armed, false))
                    change();
            });
            TypeInto(1, 2);
            if (twice) {
                DoubleClick(Cell(3, 2));
                Type(L"typed");
                Press(VK_RETURN);
                EXPECT_EQ(list->GetItem(rowOf(L"d"), 2), L"typed");
                EXPECT_EQ(std::ranges::count(Column(2), L"typed"), 1);
            } else {
                Click(Cell(3, 2));
                EXPECT_EQ(list->SelectedItemsIndexes(), Rows{rowOf(L"d")});
            }
            EXPECT_FALSE(armed);
            list->onCellTextEdit.disconnect(moving);
        }
    }
}

/// A dialog that reads a list's and a tree's first texts as it ends, and notes it, after what their edits report.
struct ReadingDialog : TestDialog {
    ReadingDialog()
        : TestDialog(Ui::Widget("QTableWidget", "list", Ui::Geometry(10, 10, 300, 120)) +
                     Ui::Widget("QTreeView", "tree", Ui::Geometry(10, 140, 300, 120)))
    {
    }

    int FilterDone(int state) override
    {
        read = {Find<ListBox>(L"list")->GetItem(0, 0), Find<TreeView>(L"tree")->GetItemText(item)};
        notes.push_back(L"FilterDone " + std::to_wstring(state) + L": " + read.first + L", " + read.second);
        return std::exchange(refuse, false) ? -1 : state;
    }

    _TREEITEM* item = nullptr;
    bool refuse = false;
    std::pair<std::wstring, std::wstring> read;
    std::vector<std::wstring> notes;
};

class DialogEndTest : public ListBoxFixture {
protected:
    /// Gives the running dialog a list row and a tree item, both "old", and types "typed" into an editor of either.
    void TypeIntoAnEditor(ReadingDialog& dialog, bool inTree)
    {
        list = dialog.Find<ListBox>(L"list").get();
        list->AddItem(L"old");
        list->SetEditItems(Editable::FirstColumn);
        list->onCellTextEdit.connect([&](int, int, const std::wstring& old, const std::wstring& now) {
            dialog.notes.push_back(old + L" -> " + now);
        });
        const auto tree = dialog.Find<TreeView>(L"tree");
        tree->EnableEditItems(true);
        dialog.item = tree->AddItem(L"old", {});
        tree->itemTextChanged.connect([&](_TREEITEM*, const std::wstring& old, const std::wstring& now) {
            dialog.notes.push_back(old + L" -> " + now);
        });
        tree->labelEditEnded.connect([&](_TREEITEM*) { dialog.notes.push_back(L"label edit ended"); });
        if (inTree)
            ASSERT_NE(tree->EditLabel(dialog.item), nullptr);
        else
            DoubleClick(Cell(0));
        Type(L"typed");
    }

    /// Has a real timer of the dialog's call Done with state, and waits until the dialog has ended, or, where it is to
    /// stay open, until FilterDone has been asked.
    static void DoneFromATimer(ReadingDialog& dialog, int state, bool staysOpen = false)
    {
        dialog.SetEventProcedure([&dialog, state](BaseGUIObject*, Event* event) {
            if (event->GetType() != Event::Type::Timer)
                return false;
            dialog.KillTimer(1);
            dialog.Done(static_cast<Dialog::DoneState>(state));
            return true;
        });
        ASSERT_NE(dialog.SetTimer(1, 10), 0u);
        if (staysOpen)
            ASSERT_TRUE(WaitFor([&] { return dialog.notes.size() == 1; }));
        else
            ASSERT_TRUE(WaitFor([&] { return !dialog.GetHandle(); }));
    }
};

TEST_F(DialogEndTest, DoneFromATimerEndsTheRunningEditsBeforeFilterDone)
{
    for (const bool inTree : {false, true}) {
        SCOPED_TRACE(inTree ? "a tree's label" : "a list's cell");
        ReadingDialog dialog;
        dialog.Open();
        TypeIntoAnEditor(dialog, inTree);
        DoneFromATimer(dialog, static_cast<int>(Dialog::DoneState::OK));
        const std::wstring typed = L"typed";
        const std::wstring old = L"old";
        EXPECT_EQ(dialog.read, inTree ? std::pair(old, typed) : std::pair(typed, old));
    }
}

TEST_F(DialogEndTest, EndingOtherThanByOkEndsTheRunningEditsAndCancelDiscardsThem)
{
    // The user types into an editor that is still open when the dialog ends; a click on a button would have ended the
    // edit before, as the editor lost the focus. Nothing is reported after the dialog has ended.
    constexpr int kCancel = static_cast<int>(Dialog::DoneState::Cancel);
    struct Ending {
        const char* name;
        int state;
        bool byKeys;
    };
    for (const auto& [name, state, byKeys] :
         {Ending{"Done(Cancel) from a timer", kCancel, false}, Ending{"Alt+F4", kCancel, true},
          Ending{"Done(2) from a timer", 2, false}}) {
        for (const bool modal : {false, true}) {
            for (const bool inTree : {false, true}) {
                SCOPED_TRACE(testing::Message() << name << (modal ? ", modal, " : ", modeless, ")
                                                << (inTree ? "a tree's label" : "a list's cell"));
                ReadingDialog dialog;
                const auto user = [&] {
                    TypeIntoAnEditor(dialog, inTree);
                    if (!byKeys)
                        return DoneFromATimer(dialog, state);
                    Press({VK_MENU, VK_F4});
                    ASSERT_TRUE(WaitFor([&] { return !dialog.GetHandle(); }));
                };
                if (modal) {
                    EXPECT_EQ(dialog.RunModal(user), state);
                } else {
                    dialog.Open();
                    user();
                }
                Settle();
                const std::wstring filtered = L"FilterDone " + std::to_wstring(state) + L": ";
                std::vector<std::wstring> expected;
                const bool cancels = state == kCancel;
                if (cancels && inTree)
                    expected = {filtered + L"old, old", L"label edit ended"};
                else if (cancels)
                    expected = {filtered + L"old, old", L"old -> old"};
                else if (inTree)
                    expected = {L"old -> typed", L"label edit ended", filtered + L"old, typed"};
                else
                    expected = {L"old -> typed", filtered + L"typed, old"};
                EXPECT_EQ(dialog.notes, expected);
            }
        }
    }
}

TEST_F(DialogEndTest, AFilterDoneThatKeepsTheDialogOpenOnCancelKeepsTheRunningEdit)
{
    for (const bool inTree : {false, true}) {
        SCOPED_TRACE(inTree ? "a tree's label" : "a list's cell");
        ReadingDialog dialog;
        dialog.Open();
        TypeIntoAnEditor(dialog, inTree);
        dialog.refuse = true;
        DoneFromATimer(dialog, static_cast<int>(Dialog::DoneState::Cancel), true);
        ASSERT_NE(dialog.GetHandle(), nullptr);
        EXPECT_EQ(dialog.notes, std::vector<std::wstring>{L"FilterDone 0: old, old"});

        // The editor is still open with what the user typed, and Return saves it.
        Type(L" more");
        Press({VK_RETURN});
        const std::wstring typed = L"typed more";
        EXPECT_EQ(inTree ? dialog.Find<TreeView>(L"tree")->GetItemText(dialog.item) : list->GetItem(0, 0), typed);
        dialog.Done(Dialog::DoneState::Cancel);
    }
}

/// A text with parts above and below the line.
constexpr wchar_t kTallText[] = L"Typography gjpqy";

class InPlaceEditorLookTest : public ListBoxFixture, public testing::WithParamInterface<SkinMode> {
protected:
    /// A field without a window frame draws its own, as thick as it is at the middle of its leading edge.
    static Picture InsideTheDrawnFrame(WindowRef field)
    {
        const Picture whole = Picture::Of(field);
        const int middle = whole.Height() / 2;
        int frame = 0;
        while (frame < whole.Width() && whole.At(frame, middle) == whole.At(0, middle))
            ++frame;
        return whole.Cropped({frame, frame, whole.Width() - frame, whole.Height() - frame});
    }

    /// A closed combo box's text side, within the dotted mark that its focus draws 3 pixels inside its frame.
    static Picture InsideTheFocusMark(WindowRef box)
    {
        constexpr int kInside = 4;
        const Picture whole = Picture::Of(box);
        const int button = GetSystemMetrics(SM_CXVSCROLL);
        const int start = HasExStyle(box, WS_EX_LAYOUTRTL) ? kInside + button : kInside;
        return whole.Cropped({start, kInside, start + whole.Width() - 2 * kInside - button, whole.Height() - kInside});
    }

    /// A date field's text side, inside its frame: from the start of its text to short of its button.
    static Picture TextSide(WindowRef field)
    {
        const CRect window = ScreenRectOf(field);
        const CRect client = ClientRectOf(field);
        const int edge = (window.Width() - client.Width()) / 2;
        const int room = client.Width() - MulDiv(40, GetDpiForWindow(field), USER_DEFAULT_SCREEN_DPI);
        const int start = HasExStyle(field, WS_EX_LAYOUTRTL) ? edge + client.Width() - room : edge;
        return Picture::Of(field).Cropped({start, edge, start + room, edge + client.Height()});
    }

    /// Where the ink lies in that part of the picture, whatever its colours.
    static Picture Shape(const Picture& picture, const CRect& part)
    {
        Picture shape(part.Width(), part.Height(), kWhite);
        for (int y = 0; y < part.Height(); ++y) {
            for (int x = 0; x < part.Width(); ++x) {
                if (picture.At(part.left + x, part.top + y) != picture.At(0, 0))
                    shape.Fill({x, y, x + 1, y + 1}, kBlack);
            }
        }
        return shape;
    }

    /// A list of three rows, with a column for each kind of cell editor: text, combo box and date; a tree of one item,
    /// above a field of the class that shows the same text as the editor in question.
    TestDialog& OpenViews(const char* fieldClass)
    {
        TestDialog& dialog = Open(Ui::Widget("QTableWidget", "list", Ui::Geometry(10, 10, 390, 150)) +
                                  Ui::Widget("QTreeView", "tree", Ui::Geometry(10, 170, 390, 60)) +
                                  Ui::Widget(fieldClass, "field", Ui::Geometry(10, 240, 200, 24)));
        dialog.SetSkinMode(GetParam());
        list = dialog.Find<ListBox>(L"list").get();
        list->SetColumnsCount(3);
        for (int row = 0; row < 3; ++row)
            list->AddItemEx({L"old", kTallText, L"3/14/2021"});
        list->SetEditItems(ListBox::Editable::ClickedCell);
        list->SetColumnEditMode(1, ListBox::EditMode::ComboBox);
        list->SetColumnEditMode(2, ListBox::EditMode::Date);
        list->onEditorShow.connect([this](int, int column, BaseGUIObject* editor) {
            shown = editor;
            if (column == 1)
                static_cast<ComboBox*>(editor)->AddItem(kTallText);
        });
        tree = dialog.Find<TreeView>(L"tree");
        tree->EnableEditItems(true);
        tree->SetCurrentItem(tree->AddItem(kTallText, {}));
        tree->labelEditorShown.connect([this](HTREEITEM, Edit* editor) { shown = editor; });

        BaseGUIObject& field = *dialog.GetElementByName(L"field");
        if (const auto box = dynamic_cast<ComboBox*>(&field)) {
            box->AddItem(kTallText);
            box->SetCurSel(0);
        } else if (const auto date = dynamic_cast<DateEdit*>(&field)) {
            EXPECT_TRUE(date->SetDateTime(L"3/14/2021"));
        } else {
            dynamic_cast<Edit&>(field).SetText(kTallText);
        }
        return dialog;
    }

    /// Each editor, opened by the user, shows its text as the field of a dialog does, with room above and below it,
    /// on the first row and on one between others.
    void ExpectTheEditorsShowTheirTextWhole()
    {
        struct InPlaceEditor {
            const char* name;
            const char* fieldClass;
            /// Of the list; -1 for the tree's label.
            int column;
            Picture (*inside)(WindowRef);
        };
        const InPlaceEditor editors[] = {
            {"a cell's text editor", "QLineEdit", 0, InsideTheDrawnFrame},
            {"a cell's combo box", "QComboBox", 1, InsideTheFocusMark},
            {"a cell's date editor", "QDateEdit", 2, TextSide},
            {"a tree's label editor", "QLineEdit", -1, InsideTheDrawnFrame},
        };
        for (const auto direction : {ReadingDirection::LeftToRight, ReadingDirection::RightToLeft}) {
            SetReadingDirection(direction);
            for (const auto& [name, fieldClass, column, inside] : editors) {
                TestDialog& dialog = OpenViews(fieldClass);
                const auto field = dialog.GetElementByName(L"field");
                if (column == 1) {
                    // The editor has the focus, which marks a combo box's text. A click opens the box's list, and
                    // Escape closes it and leaves the box the focus.
                    Click(field);
                    Press(VK_ESCAPE);
                }
                const Picture whole = inside(field);
                const CRect wholeInk = whole.InkOn(whole.At(0, 0));
                for (const int row : column < 0 ? std::vector{0} : std::vector{0, 1}) {
                    SCOPED_TRACE(testing::Message()
                                 << name << ", row " << row << ", direction " << static_cast<int>(direction));
                    shown = nullptr;
                    if (column < 0) {
                        const Point label = tree->GetItemRect(tree->CurrentItem(), true).CenterPoint();
                        Click({tree, label.x, label.y});
                        ASSERT_TRUE(WaitFor([&] { return shown != nullptr; }));
                        Press(VK_END);
                    } else {
                        DoubleClick(Cell(row, column));
                        ASSERT_NE(shown, nullptr);
                        // It grows over the rows beside the cell as far as the text needs, and stays in the list.
                        const CRect cell = CellRect(row, column);
                        const CRect place = RectOf(shown);
                        EXPECT_EQ(std::pair(place.left, place.right), std::pair(cell.left, cell.right));
                        EXPECT_TRUE((place & cell) == cell);
                        EXPECT_GE(place.top, RectOf(Header()).bottom);
                        EXPECT_LE(place.bottom, ClientRectOf(list).bottom);
                    }
                    if (column == 0)
                        Type(kTallText);
                    // The caret blinks, and is no part of the text: the editor is drawn again without it.
                    HideCaret(HandleOf(shown));
                    RedrawWindow(HandleOf(shown), nullptr, nullptr,
                                 RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW);
                    const Picture seen = inside(shown);
                    const CRect ink = seen.InkOn(seen.At(0, 0));
                    EXPECT_GT(ink.top, 0);
                    EXPECT_LT(ink.bottom, seen.Height());
                    // A label's editor writes in the colour of the label, which need not be a field's.
                    EXPECT_TRUE(column < 0 ? Shape(seen, ink) == Shape(whole, wholeInk)
                                           : seen.Cropped(ink) == whole.Cropped(wholeInk))
                        << ink.Height() << " rows of ink, not " << wholeInk.Height();
                    Press(VK_ESCAPE);
                }
                tree.reset();
                DestroyDialogs();
            }
        }
    }

    std::shared_ptr<TreeView> tree;
    BaseGUIObject* shown = nullptr;
};

TEST_P(InPlaceEditorLookTest, ShowsItsTextWhole)
{
    ExpectTheEditorsShowTheirTextWhole();
}

TEST_P(InPlaceEditorLookTest, ShowsItsTextWholeAt144Dpi)
{
    ExpectTheEditorsShowTheirTextWhole();
}

INSTANTIATE_TEST_SUITE_P(Skins, InPlaceEditorLookTest, testing::Values(SkinMode::Default, SkinMode::Dark),
                         [](const auto& run) { return run.param == SkinMode::Dark ? "Dark" : "Light"; });

}  // namespace
}  // namespace TeskLib::Testing
