/*
 * Plays a user at a tree view with mouse and keys, and checks selection, check boxes, label
 * editing, dragging and tooltips, together with the order of the signals. Most tests open a tree
 * from an outline, connect a log or a recorder, act, and compare texts. Several put the tree in
 * dialogs of different kinds, because Return, Escape and Alt+F4 mean one thing to a running edit
 * and another to the dialog. The last group destroys the dialog, closes it or empties the tree
 * from within a slot, and checks that the running action ends without keeping the mouse.
 */
#include "TreeViewFixture.h"

#include "support/HostDialog.h"

#include <TeskLib/Button.h>

namespace TeskLib::Testing {
namespace {

class TreeViewInputTest : public TreeViewFixture {
protected:
    // The mouse is moved before the key goes down, so the way to the spot is made without it. The
    // key is held until the function returns.
    void ClickWith(int key, Spot at)
    {
        MoveMouse(at);
        const HeldKey held(key);
        Click(at);
    }

    // The label editor is a child window of the tree, so an edit is running exactly as long as
    // there is one.
    bool IsEditing() { return !ChildrenOf(tree, L"Edit").empty(); }

    /// Edits the label of A twice, cancelling the first edit with Escape and saving the second with Return.
    void EditWithKeys()
    {
        tree->EnableEditItems(true);
        for (const auto& [key, outline] : {std::pair(VK_ESCAPE, L"A B"), std::pair(VK_RETURN, L"new B")}) {
            ASSERT_TRUE(tree->EditLabel(Item(L"A")));
            Type(L"new");
            Press(key);
            EXPECT_EQ(Outline(), outline);
            EXPECT_FALSE(IsEditing());
        }
    }
};

TEST_F(TreeViewInputTest, SingleSelectionFollowsMouseAndKeys)
{
    OpenTree(L"A{x} B C");
    Note(tree->itemClicked, L"clicked");
    Note(tree->itemRightClicked, L"right");
    Note(tree->itemCollapsed, L"collapsed");
    Recorder keys(tree->keyReleased);
    Click(At(L"x"));
    EXPECT_EQ(Selected(), L"x");
    // Down goes from x to the next visible item, B, out of the branch. The letter B looks for an
    // item that begins with it.
    for (const auto& [key, expected] : {std::pair{VK_DOWN, L"B"}, {VK_END, L"C"}, {VK_HOME, L"A"}, {'B', L"B"}}) {
        Press(key);
        EXPECT_EQ(Selected(), expected);
    }
    EXPECT_EQ(keys.Count(), 4);

    // Ten pixels left of the label is the expand button. The click collapses A and selects it, but
    // is not reported as a click on the item.
    Click(At(L"A", -10));
    EXPECT_EQ(Selected(), L"A");
    RightClick(At(L"C"));
    EXPECT_EQ(Selected(), L"C");
    EXPECT_EQ(log, (Log{L"clicked x", L"collapsed A", L"right C"}));
    // A right click on the empty area clears the selection.
    RightClick({tree, 100, 150});
    EXPECT_TRUE(tree->SelectedItems().empty());
}

TEST_F(TreeViewInputTest, ControlAndShiftSelectSiblings)
{
    OpenTree(L"A B C P{x}");
    tree->SetMultiSelection(true);
    Click(At(L"A"));
    ClickWith(VK_SHIFT, At(L"C"));
    EXPECT_EQ(Selected(), L"A B C");

    Note(tree->selectionChangeStarted, L"started");
    Note(tree->selectionChanged, L"changed");
    Note(tree->selectionChangeFinished, L"finished");
    // A range needs both ends under the same parent. The item x is a child of P, so the click
    // changes nothing and emits nothing.
    ClickWith(VK_SHIFT, At(L"x"));
    EXPECT_EQ(TakeLog(), Log());
    ClickWith(VK_CONTROL, At(L"B"));
    EXPECT_EQ(Selected(), L"A C");
    EXPECT_EQ(TakeLog(), (Log{L"started", L"changed B", L"finished"}));

    // The selection holds items of the root level, so x is not taken in, while P is.
    ClickWith(VK_CONTROL, At(L"x"));
    ClickWith(VK_CONTROL, At(L"P"));
    EXPECT_EQ(Selected(), L"A C P");
    TakeLog();
    ClickWith(VK_CONTROL, At(L"x"));
    EXPECT_EQ(Selected(), L"A C P");
    // The attempt is framed by its two signals, but without a change in between.
    EXPECT_EQ(TakeLog(), (Log{L"started", L"finished"}));

    // Going back to single selection keeps one item, the one that was added last.
    tree->SetMultiSelection(false);
    EXPECT_EQ(Selected(), L"P");
}

TEST_F(TreeViewInputTest, ShiftArrowsGrowAndShrinkTheSelection)
{
    OpenTree(L"A B C D");
    tree->SetMultiSelection(true);
    Click(At(L"B"));
    // B stays the fixed end while the other end moves. The third Down finds no item after D and
    // changes nothing, so one Up is enough to drop D.
    for (const auto& [key, expected] :
         {std::pair{VK_DOWN, L"B C"}, {VK_DOWN, L"B C D"}, {VK_DOWN, L"B C D"}, {VK_UP, L"B C"}}) {
        Press({VK_SHIFT, key});
        EXPECT_EQ(Selected(), expected);
    }
    // Without Shift the arrow starts at the moving end, C, and not at B.
    Press(VK_DOWN);
    EXPECT_EQ(Selected(), L"D");
    Press(VK_HOME);
    EXPECT_EQ(Selected(), L"A");
}

TEST_F(TreeViewInputTest, ChecksSpreadToDescendantsAndTheParent)
{
    OpenTree(L"G{P{a b}}");
    tree->SetCheckMode(TreeView::CheckMode::CheckBoxes);
    EXPECT_FALSE(tree->EnableRowsDragAndDrop(true));
    Note(tree->itemCheckChanged, L"check");

    // A click checks the descendants too, and a parent once all its children are checked, up to G
    // here.
    Click(Box(L"P"));
    EXPECT_EQ(Names(tree->CheckedItems()), L"G P a b");
    // Unchecking a takes the check from its parent P, but G above keeps its own.
    Click(Box(L"a"));
    EXPECT_EQ(Names(tree->CheckedItems()), L"G b");
    Press(VK_SPACE);
    EXPECT_EQ(Names(tree->CheckedItems()), L"G P a b");
    // From code, SetCheck changes this one item only and emits nothing, which is why the log has
    // three entries for four changes.
    tree->SetCheck(Item(L"P"), false);
    EXPECT_EQ(Names(tree->CheckedItems()), L"G a b");
    EXPECT_EQ(log, (Log{L"check P", L"check a", L"check a"}));

    const int withBoxes = LabelRect(L"G").left;
    tree->SetCheckMode(TreeView::CheckMode::None);
    EXPECT_LT(LabelRect(L"G").left, withBoxes);
    EXPECT_TRUE(tree->IsSetMultiSelection());
    // The old checks do not come back with the boxes. Only b is checked then, and P stays
    // unchecked because a is.
    tree->SetCheckMode(TreeView::CheckMode::CheckBoxes);
    Click(Box(L"b"));
    EXPECT_EQ(Names(tree->CheckedItems()), L"b");
}

TEST_F(TreeViewInputTest, TheClickIsReportedBeforeTheBoxToggles)
{
    OpenTree(L"P{a}");
    tree->SetCheckMode(TreeView::CheckMode::CheckBoxes);
    for (auto* signal : {&tree->itemClicked, &tree->itemCheckChanged})
        signal->connect([&](HTREEITEM) { log.push_back(Names(tree->CheckedItems())); });
    Click(Box(L"P"));
    // The first entry is empty, since a slot of itemClicked still sees the state from before the
    // toggle.
    EXPECT_EQ(log, (Log{L"", L"P a"}));
}

TEST_F(TreeViewInputTest, ShiftClickChecksARunOfSiblings)
{
    OpenTree(L"A B{x} C D E");
    tree->SetCheckMode(TreeView::CheckMode::CheckBoxes);
    Click(Box(L"A"));
    Note(tree->itemCheckChanged, L"check");
    // The run from A to D takes the child of B along and stops before E. It is reported once, for
    // the item that was clicked.
    ClickWith(VK_SHIFT, Box(L"D"));
    EXPECT_EQ(Names(tree->CheckedItems()), L"A B x C D");
    EXPECT_EQ(log, Log{L"check D"});
}

TEST_F(TreeViewInputTest, ASecondClickEditsTheLabel)
{
    OpenTree(L"Alpha Beta");
    tree->EnableEditItems(true);
    tree->SetCurrentItem(Item(L"Alpha"));
    Note(tree->labelEditStarted, L"started");
    Note(tree->labelEditorShown, L"shown");
    Note(tree->itemTextSet, L"set");
    Note(tree->itemTextChanged, L"changed");
    Note(tree->itemRemoved, L"removed");
    Note(tree->labelEditEnded, L"ended");
    Note(tree->itemDoubleClicked, L"double");

    // Alpha is already the current item, so this click starts an edit, though only after a delay,
    // hence the wait.
    Click(At(L"Alpha"));
    ASSERT_TRUE(WaitFor([&] { return IsEditing(); }));
    Type(L"ab");
    Press(VK_RETURN);
    // The log reads the text of an item when its signal comes. The item that is removed still says
    // Alpha after another one says ab, so a rename replaces the item, and a handle from before it
    // must not be used afterwards.
    EXPECT_EQ(TakeLog(),
              (Log{L"started Alpha", L"shown Alpha", L"set ab", L"changed ab", L"removed Alpha", L"ended ab"}));
    EXPECT_EQ(GetFocus(), HandleOf(tree));

    DoubleClick(At(L"ab"));
    // Long enough for a delayed edit to show up, which a double click must not leave behind.
    LetTimePass(400);
    EXPECT_EQ(TakeLog(), Log{L"double ab"});
    EXPECT_FALSE(IsEditing());
}

TEST_F(TreeViewInputTest, InADialogReturnAndEscapeEndAnEditOrElseGoToTheDialog)
{
    TestDialog& dialog = Open(
        Ui::Widget("QTreeView", "widget", Ui::Geometry(10, 10, 250, 200)) +
        Ui::Widget("QPushButton", "ok", Ui::Geometry(10, 220, 100, 24) + Ui::Text("OK") + Ui::Bool("default", true)));
    tree = dialog.Find<TreeView>(L"widget").get();
    Recorder pressed(dialog.Find<Button>(L"ok")->clicked);
    Fill(L"A B");
    EditWithKeys();
    // The Return that saved the label must not reach the default button. Without an edit the same
    // key does press it.
    EXPECT_EQ(pressed.Count(), 0);
    Focus(tree);
    Press(VK_RETURN);
    EXPECT_EQ(pressed.Count(), 1);
    // Fetched before Escape, because the check needs the handle of the window that is about to go.
    const HWND window = dialog.GetHandle();
    Press(VK_ESCAPE);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(TreeViewInputTest, UnderAHostsDialogProcedureReturnAndEscapeEndAnEditOrElseTheDialog)
{
    EndHostDialogByEnterAndEscape<TreeView>(250, 200, [&](TreeView& own) {
        // The tree is made by the host here, so the pointer that Fill and EditWithKeys work
        // through is set first.
        tree = &own;
        Fill(L"A B");
        EditWithKeys();
        Focus(tree);
    });
}

/// Notes the states that FilterDone is asked with.
struct ClosingDialog : TestDialog {
    /// Without a tree from the file, the host makes its own.
    explicit ClosingDialog(bool withTree)
        : TestDialog((withTree ? Ui::Widget("QTreeView", "tree", Ui::Geometry(10, 10, 250, 150)) : std::string()) +
                     Ui::Widget("QPushButton", "go", Ui::Geometry(10, 170, 100, 24) + Ui::Text("&Go")))
    {
    }

    int FilterDone(int state) override
    {
        asked.push_back(state);
        // Handing the state back unchanged lets the dialog end with it, so RunModal can be
        // compared with the same value.
        return state;
    }

    std::vector<int> asked;
};

TEST_F(TreeViewInputTest, AltF4EndsTheDialogAsTheCloseBoxDoesWhereverTheFocusCameFrom)
{
    // Whether the tree has just been clicked or a rename has just ended, the focus is in the tree.
    struct Way {
        const char* name;
        std::function<void()> act;
    };
    const auto rename = [&](const std::function<void()>& end) {
        // The action is captured by copy, because the parameter is gone by the time the returned
        // function runs. The tree is reached through the fixture and is the one that is current
        // then.
        return [&, end] {
            ASSERT_TRUE(tree->EditLabel(Item(L"A")));
            Type(L"new");
            end();
        };
    };
    const Way ways[] = {
        {"clicked", [&] { Click(At(L"B")); }},
        {"rename ended by Return", rename([] { Press(VK_RETURN); })},
        {"rename ended by Escape", rename([] { Press(VK_ESCAPE); })},
        {"rename ended by a click", rename([&] { Click(At(L"B")); })},
    };
    constexpr int kCancel = static_cast<int>(Dialog::DoneState::Cancel);
    // Four ways, two skins, two owners and two kinds of dialog make 32 cases, and the trace names
    // the one that fails.
    for (const auto& [name, act] : ways) {
        for (const SkinMode skin : {SkinMode::Default, SkinMode::Dark}) {
            for (const bool own : {false, true}) {
                for (const bool modal : {false, true}) {
                    SCOPED_TRACE(testing::Message() << name << (skin == SkinMode::Dark ? ", dark" : ", light")
                                                    << (own ? ", the host's tree" : ", the file's tree")
                                                    << (modal ? ", modal" : ", modeless"));
                    ClosingDialog dialog(!own);
                    // Declared after the dialog, so it is destroyed before the dialog that its
                    // window lives in.
                    TreeView hosts;
                    // The same steps serve both kinds: a modal dialog is handed them to run while
                    // RunModal has not returned, and a modeless one is opened first.
                    const auto user = [&] {
                        dialog.SetSkinMode(skin);
                        if (own) {
                            CreateOwnWidget(hosts, dialog.GetHandle(), 250, 150);
                            hosts.SetSkinMode(skin);
                        }
                        tree = own ? &hosts : dialog.Find<TreeView>(L"tree").get();
                        Fill(L"A B");
                        tree->EnableEditItems(true);
                        act();
                        Settle();
                        ASSERT_EQ(GetFocus(), HandleOf(tree));
                        Press({VK_MENU, VK_F4});
                        EXPECT_TRUE(WaitFor([&] { return !dialog.GetHandle(); }));
                    };
                    if (modal) {
                        EXPECT_EQ(dialog.RunModal(user), kCancel);
                    } else {
                        dialog.Open();
                        user();
                    }
                    // Exactly one entry: closing by Alt+F4 asks once, and with the same state
                    // whether the dialog is modal or not.
                    EXPECT_EQ(dialog.asked, std::vector<int>{kCancel});
                }
            }
        }
    }
}

TEST_F(TreeViewInputTest, FromTheTreeF10AndAltAloneEnterTheMenuAndAButtonsMnemonicPressesIt)
{
    ClosingDialog dialog(true);
    dialog.Open();
    tree = dialog.Find<TreeView>(L"tree").get();
    Fill(L"A B");
    Recorder pressed(dialog.Find<Button>(L"go")->clicked);
    for (const int key : {VK_F10, VK_MENU}) {
        SCOPED_TRACE(key == VK_F10 ? "F10" : "Alt");
        Focus(tree);
        const auto inMenu = [] {
            // The structure must carry its own size before the call, or the call fails.
            GUITHREADINFO thread{sizeof thread};
            return GetGUIThreadInfo(GetCurrentThreadId(), &thread) && (thread.flags & GUI_INMENUMODE);
        };
        bool entered = false;
        Drive([&] {
            Press(key);
            entered = WaitFor(inMenu);
            // Leaves the menu again, so that the next key starts from outside it. A few Escapes
            // are allowed, but none is pressed once menu mode is over, since it would then go to
            // the dialog.
            for (int escapes = 0; escapes < 3 && inMenu(); ++escapes)
                Press(VK_ESCAPE);
        });
        EXPECT_TRUE(entered);
    }
    Focus(tree);
    // The G comes from the "&Go" of the button. The focus is in the tree, so the key has to find
    // its way to the dialog.
    Press({VK_MENU, 'G'});
    EXPECT_EQ(pressed.Count(), 1);
}

TEST_F(TreeViewInputTest, EveryWayToEndAnEditEndsItOnce)
{
    OpenTree();
    tree->EnableEditItems(true);
    Recorder ended(tree->labelEditEnded);
    // The slot moves the focus while the edit is ending. Losing the focus ends an edit too, so
    // this would show up as a second signal.
    tree->labelEditEnded.connect([&](HTREEITEM) { SetFocus(HandleOf(tree)); });
    // Escape drops the typed text, while a click elsewhere, a change of focus and scrolling save
    // it. When the item itself is removed there is nothing left to save to, but the end is still
    // reported.
    const std::pair<std::function<void()>, std::wstring> ways[] = {
        {[] { Press(VK_ESCAPE); }, L"A B"},
        {[&] { Click(At(L"B")); }, L"new B"},
        {[&] { SetFocus(HandleOf(tree)); }, L"new B"},
        {[&] { SendMessageW(HandleOf(tree), WM_VSCROLL, SB_LINEDOWN, 0); }, L"new B"},
        {[&] { tree->RemoveItem(Item(L"A")); }, L"B"},
        {[&] { tree->RemoveAllItems(false); }, L""},
    };
    for (const auto& [end, outline] : ways) {
        tree->RemoveAllItems(false);
        Fill(L"A B");
        ASSERT_TRUE(tree->EditLabel(Item(L"A")));
        Type(L"new");
        end();
        Settle();
        EXPECT_EQ(Outline(), outline);
        // Take also empties the recorder, so each way is counted alone.
        EXPECT_EQ(ended.Take().size(), 1u);
        EXPECT_FALSE(IsEditing());
        tree->Enable(true);
    }
}

TEST_F(TreeViewInputTest, ANewEditSavesTheRunningOne)
{
    OpenTree(L"A B C");
    // Editing is refused until it is enabled for the tree, and after that for the one item that is
    // locked.
    EXPECT_FALSE(tree->EditLabel(Item(L"A")));
    tree->EnableEditItems(true);
    tree->DisableEditLabel(Item(L"C"), true);
    EXPECT_FALSE(tree->EditLabel(Item(L"C")));
    tree->EditLabel(Item(L"A"))->SetText(L"new");
    // Starting on B first saves what was typed for A, and the new editor opens with the text of B
    // and not with what was left in the old one.
    EXPECT_EQ(tree->EditLabel(Item(L"B"))->GetText(), L"B");
    EXPECT_EQ(Outline(), L"new B C");
}

TEST_F(TreeViewInputTest, DeletingTheTreeDropsItsEditSilently)
{
    const HostWindow host;
    // Owned by the test, so that the tree can be deleted in the middle of an edit while its host
    // window lives on.
    auto made = std::make_unique<TreeView>();
    tree = made.get();
    ASSERT_TRUE(tree->Create(host));
    tree->MoveWindow(10, 10, 200, 150);
    Fill(L"A");
    tree->EnableEditItems(true);
    Edit* editor = tree->EditLabel(Item(L"A"));
    ASSERT_EQ(GetFocus(), HandleOf(editor));
    editor->SetText(L"new");
    int signals = 0;
    tree->labelEditEnded.connect([&](HTREEITEM) { ++signals; });
    tree->itemTextSet.connect([&](HTREEITEM, std::wstring) { ++signals; });
    // The typed text is neither saved nor reported, because a slot would be called for a tree that
    // is being destroyed. From here on the tree pointer must not be used.
    made.reset();
    EXPECT_EQ(signals, 0);
    EXPECT_TRUE(ChildrenOf(host).empty());
}

TEST_F(TreeViewInputTest, RemovingAnItemCancelsTheEditThatItWaitsFor)
{
    OpenTree(L"A");
    tree->EnableEditItems(true);
    tree->SetCurrentItem(Item(L"A"));
    // Sent, so that the timer has no chance to run first.
    const Rect label = LabelRect(L"A");
    for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP})
        SendMessageW(HandleOf(tree), message, 0, MAKELPARAM(label.left + 4, label.top + 4));
    // The clicks have started the wait for an edit of A. Another item is added at once, so that an
    // edit that was not cancelled would have something to open on.
    tree->RemoveItem(Item(L"A"));
    tree->AddItem(L"B", {});
    LetTimePass(400);
    EXPECT_FALSE(IsEditing());
}

TEST_F(TreeViewInputTest, APressKeepsSeveralItemsForADragUnlessItIsOnTheCurrentOne)
{
    OpenTree(L"A B");
    tree->SetMultiSelection(true);
    tree->EnableRowsDragAndDrop(true);
    for (const auto& [pressed, held] : {std::pair{L"A", L"A B"}, {L"B", L"B"}}) {
        tree->SetCurrentItem(Item(L"A"));
        // B is the current item after this, with A selected beside it.
        tree->SelectItem(Item(L"B"), true);
        MouseDown(At(pressed));
        // A press on A may be the start of dragging both, so the selection is kept until the
        // release. A press on B, the current one, selects it alone at once.
        EXPECT_EQ(Selected(), held);
        MouseUp();
        EXPECT_EQ(Selected(), pressed);
    }
}

TEST_F(TreeViewInputTest, DraggingMovesTheSelectionWithAllThatItHas)
{
    OpenTree(L"A{x} B C{y}");
    // The target starts collapsed, to show that a drop opens it.
    tree->SetExpanded(Item(L"C"), false);
    tree->SetMultiSelection(true);
    tree->EnableRowsDragAndDrop(true);
    tree->SetItemTooltip(Item(L"x"), L"tip");
    tree->SetItemTextColor(Item(L"x"), kRed);
    tree->SetItemBold(Item(L"B"), true);
    tree->DisableEditLabel(Item(L"B"), true);
    tree->SetCurrentItem(Item(L"A"));
    tree->SelectItem(Item(L"B"), true);
    Recorder moving(tree->itemsMoving);
    Recorder moved(tree->itemsMoved);

    Grab(At(L"A"));
    // Taken with the button already down, so what differs in the next picture comes from moving
    // over C.
    const Picture unmarked = Picture::Of(tree);
    MoveMouse(At(L"C"));
    EXPECT_NE(Picture::Of(tree), unmarked);
    MouseUp();
    // Dropped on the label, the items become the first children of C in their old order, with x
    // still under A.
    EXPECT_EQ(Outline(), L"C{A{x} B y}");
    EXPECT_TRUE(tree->IsExpanded(Item(L"C")));
    EXPECT_EQ(Selected(), L"A B");
    EXPECT_EQ(moving.Count(), 1);
    // The signal gives the target, the moved items and whether they went beside the target. The
    // handles are looked up after the move.
    EXPECT_EQ(moved.Take(), (std::vector{std::tuple(Item(L"C"), std::vector{Item(L"A"), Item(L"B")}, false)}));
    EXPECT_EQ(any_cast<std::wstring>(tree->GetItemData(Item(L"x"))), L"x");
    EXPECT_EQ(tree->GetItemToolTip(Item(L"x")), L"tip");
    EXPECT_EQ(tree->GetItemTextColor(Item(L"x")), static_cast<int>(kRed));
    EXPECT_TRUE(tree->IsItemBold(Item(L"B")) && tree->IsDisabledEditLabel(Item(L"B")));

    Grab(At(L"A"));
    // Left of the label means beside C and not into it: the items leave the branch and follow C at
    // the root level.
    DropAt(At(L"C", -10));
    EXPECT_EQ(Outline(), L"C{y} A{x} B");
    EXPECT_TRUE(std::get<bool>(moved.Last()));
}

TEST_F(TreeViewInputTest, ARefusedDropMovesNothingAndFreesTheMouse)
{
    OpenTree(L"R{A{x} B}");
    tree->EnableRowsDragAndDrop(true);
    tree->SetSingleRoot(true);
    const auto dragA = [&](Spot to) {
        Grab(At(L"A"));
        DropAt(to);
        EXPECT_EQ(Outline(), L"R{A{x} B}");
        EXPECT_EQ(GetCapture(), nullptr);
    };
    // In turn: A cannot go into its own child, it cannot become a second root beside R, and the
    // empty area is refused too.
    dragA(At(L"x"));
    dragA(At(L"R", -10));
    dragA({tree, 100, 150});
    // An exception from the callback counts as a refusal.
    tree->SetDragAndDropCanMove([](HTREEITEM, std::vector<HTREEITEM>&, bool) -> bool { throw 1; });
    dragA(At(L"B"));
    // It changes its mind between the mark and the release.
    tree->SetDragAndDropCanMove([](HTREEITEM, std::vector<HTREEITEM>&, bool) { return GetCapture() != nullptr; });
    dragA(At(L"B"));
}

TEST_F(TreeViewInputTest, DraggingPastTheEdgeScrollsUntilTheRelease)
{
    OpenTree(L"A");
    TreeView::ItemList more(500, {L"more", any(), -1});
    tree->AddItems(more);
    tree->EnableRowsDragAndDrop(true);
    const auto position = [&] { return GetScrollPos(HandleOf(tree), SB_VERT); };
    MouseDown(At(L"A"));
    // The tree is 200 pixels high, so this is below its edge. The mouse then rests, and the
    // scrolling has to go on by itself.
    MoveMouse({tree, 50, 220});
    EXPECT_TRUE(WaitFor([&] { return position() >= 3; }));
    MouseUp();
    const int atRelease = position();
    LetTimePass(250);
    EXPECT_EQ(position(), atRelease);

    // A has been scrolled out of view, so only the horizontal place of its label is used, with a
    // height inside the window.
    MouseDown({tree, LabelRect(L"A").left + 4, 30});
    MoveMouse({tree, 50, 220});
    EXPECT_TRUE(WaitFor([&] { return position() > atRelease; }));
    // Losing the capture has to stop the scrolling just as a release does, although the button is
    // still down.
    ReleaseCapture();
    const int atLoss = position();
    LetTimePass(250);
    EXPECT_EQ(position(), atLoss);
    MouseUp();
}

TEST_F(TreeViewInputTest, AnItemShowsItsTooltip)
{
    OpenTree(L"Alpha Beta");
    tree->SetItemTooltip(Item(L"Alpha"), L"R&D");
    MoveMouse(At(L"Alpha"));
    ASSERT_TRUE(WaitFor([] { return FindPopup(TOOLTIPS_CLASSW) != nullptr; }));
    // A tooltip treats a single ampersand as a prefix and does not show it, so the tree doubles
    // it.
    EXPECT_EQ(TextOf(FindPopup(TOOLTIPS_CLASSW)), L"R&&D");
    MoveMouse(At(L"Beta"));
    EXPECT_FALSE(FindPopup(TOOLTIPS_CLASSW));
}

TEST_F(TreeViewInputTest, ASubclassCanAnswerForALabelsTooltip)
{
    OpenTree(L"Alpha Beta");
    // A SUBCLASSPROC is a plain function pointer, so the lambda cannot capture. The item handle
    // travels as the subclass id and is compared with the item that the tooltip asks about.
    const SUBCLASSPROC answer = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR item, DWORD_PTR) {
        auto* request = reinterpret_cast<NMTTDISPINFOW*>(lParam);
        // The message is tested first, since only with WM_NOTIFY does lParam point to a structure
        // that can be read.
        if (message != WM_NOTIFY || request->hdr.code != TTN_GETDISPINFOW || request->hdr.idFrom != item)
            return DefSubclassProc(window, message, wParam, lParam);
        lstrcpyW(request->szText, L"asked");
        return LRESULT{0};
    };
    SetWindowSubclass(HandleOf(tree), answer, reinterpret_cast<UINT_PTR>(Item(L"Beta")), 0);
    MoveMouse(At(L"Alpha"));
    MoveMouse(At(L"Beta"));
    ASSERT_TRUE(WaitFor([] { return FindPopup(TOOLTIPS_CLASSW) != nullptr; }));
    EXPECT_EQ(TextOf(FindPopup(TOOLTIPS_CLASSW)), L"asked");
    MoveMouse({tree, 100, 150});
    EXPECT_FALSE(FindPopup(TOOLTIPS_CLASSW));
}

enum class Havoc { DeleteDialog, CloseDialog, RemoveItems };

// GoogleTest finds this by its name and argument type and shows the word instead of a number. The
// names must stay in the order of the enumerators, which are used as the index.
void PrintTo(Havoc havoc, std::ostream* out)
{
    constexpr const char* kNames[] = {"DeleteDialog", "CloseDialog", "RemoveItems"};
    *out << kNames[static_cast<int>(havoc)];
}

// Runs each case once for every kind of havoc, so the slots are written once and GetParam picks
// what they do.
class TreeViewHavocTest : public TreeViewInputTest, public testing::WithParamInterface<Havoc> {
protected:
    /// Opens a tree whose signal wreaks the havoc, and has the user cause it.
    template <typename... Args>
    void Survives(Signal<Args...> TreeView::*signal, const std::function<void()>& user)
    {
        OpenTree(L"A{x} Beta C");
        tree->EnableEditItems(true);
        tree->SetMultiSelection(true);
        tree->EnableRowsDragAndDrop(true);
        tree->SetCurrentItem(Item(L"Beta"));
        bool wreaked = false;
        (tree->*signal).connect([&](Args...) {
            // The havoc can set off further signals, also the connected one, so the slot acts on
            // the first call only.
            if (std::exchange(wreaked, true))
                return;
            if (GetParam() == Havoc::DeleteDialog)
                DestroyDialogs();
            else if (GetParam() == Havoc::CloseDialog)
                TheDialog().Done(Dialog::DoneState{});
            else
                tree->RemoveAllItems(true);
        });
        // The tree may be gone as soon as the signal comes, so what the user does must not touch
        // it after the step that causes the signal.
        user();
        Settle();
        // Without this a signal that never came would pass as survived.
        EXPECT_TRUE(wreaked);
        EXPECT_EQ(GetCapture(), nullptr);
        // Clears what is left, so that one test can call Survives several times, each with a new
        // dialog.
        DestroyDialogs();
    }
};

TEST_P(TreeViewHavocTest, InASlotOfTheSelection)
{
    const auto clickBox = [&] {
        tree->SetCheckMode(TreeView::CheckMode::CheckBoxes);
        Click(Box(L"A"));
    };
    Survives(&TreeView::selectionChanged, [] { Press(VK_END); });
    Survives(&TreeView::selectionChanged, [&] { ClickWith(VK_SHIFT, At(L"C")); });
    // Beta is the selected item, so removing it changes the selection from code and not from
    // input.
    Survives(&TreeView::selectionChanged, [&] { tree->RemoveItem(Item(L"Beta")); });
    Survives(&TreeView::selectionChangeStarted, [&] { Click(At(L"C")); });
    Survives(&TreeView::itemClicked, clickBox);
    Survives(&TreeView::itemCheckChanged, clickBox);
    Survives(&TreeView::itemCollapsed, [&] { Click(At(L"A", -10)); });
    Survives(&TreeView::itemDoubleClicked, [&] { DoubleClick(At(L"A")); });
    Survives(&TreeView::itemRightClicked, [&] { RightClick(At(L"A")); });
    Survives(&TreeView::keyReleased, [] { Press(VK_UP); });
}

TEST_P(TreeViewHavocTest, InASlotOfAnEditOrAMove)
{
    const auto edit = [&](int endingKey) {
        tree->EditLabel(Item(L"Beta"));
        Type(L"b");
        Press(endingKey);
    };
    const auto drag = [&] {
        Grab(At(L"Beta"));
        DropAt(At(L"C"));
    };
    // The slot runs inside EditLabel, which then has to return null, as its item or the whole tree
    // has gone.
    Survives(&TreeView::labelEditStarted, [&] { EXPECT_FALSE(tree->EditLabel(Item(L"Beta"))); });
    Survives(&TreeView::itemTextSet, [&] { edit(VK_RETURN); });
    Survives(&TreeView::itemRemoved, [&] { edit(VK_RETURN); });
    Survives(&TreeView::labelEditEnded, [&] { edit(VK_ESCAPE); });
    // Here the edit ends by losing the focus to the dialog and not by a key.
    Survives(&TreeView::labelEditEnded, [&] {
        tree->EditLabel(Item(L"Beta"));
        SetFocus(TheDialog().GetHandle());
    });
    Survives(&TreeView::itemsMoving, drag);
    Survives(&TreeView::itemsMoved, drag);
}

INSTANTIATE_TEST_SUITE_P(Each, TreeViewHavocTest,
                         testing::Values(Havoc::DeleteDialog, Havoc::CloseDialog, Havoc::RemoveItems));

}  // namespace
}  // namespace TeskLib::Testing
