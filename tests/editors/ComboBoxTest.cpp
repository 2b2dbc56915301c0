/*
 * Drives the combo box through real windows, with keys, mouse, clipboard and messages, in its
 * plain and its editable form. Most tests open a dialog with OpenBox, connect Recorders to the
 * signals they are about, act, and compare the recorded indexes or texts in order. Where signals
 * of the setup don't count, the Recorder is connected after it. Looks are checked by single pixels
 * or by pictures of the box and its list, and a row's picture needs the list to be open.
 */
#include "support/Accessible.h"
#include "support/DialogTest.h"

#include <TeskLib/ComboBox.h>
#include <TeskLib/Edit.h>
#include <TeskLib/SkinManager.h>

#include <commctrl.h>

namespace TeskLib::Testing {
namespace {

using Indexes = std::vector<int>;
using Texts = std::vector<std::wstring>;

// Fixture around one box in a dialog. `box` is a plain pointer that owns nothing and is set by
// each OpenBox, so a test that opens several boxes in a loop must make its settings and connect
// its recorders anew each time.
class ComboBoxTest : public DialogTest {
protected:
    /// The box has the focus; an edit, "other", follows it. "-" stands for a separator.
    void OpenBox(const Texts& items, bool editable = false)
    {
        box = Open(Ui::Widget("QComboBox", "box", Ui::Geometry(10, 10, 200, 24)) +
                   Ui::Widget("QLineEdit", "other", Ui::Geometry(230, 10, 100, 24)))
                  .Find<ComboBox>(L"box")
                  .get();
        box->SetEditable(editable);
        for (const std::wstring& text : items)
            text == L"-" ? box->AddSeparator() : box->AddItem(text);
        Focus(*box);
    }

    Texts Items() const
    {
        Texts texts;
        for (int index = 0; index < box->Count(); ++index)
            texts.push_back(box->GetItemText(index));
        return texts;
    }

    // The list is a window of its own and no child of the box, so it is asked of the inner combo
    // box, the first child of class ComboBox. GetComboBoxInfo needs the structure's size filled in
    // beforehand.
    HWND List() const
    {
        COMBOBOXINFO info{sizeof info};
        GetComboBoxInfo(ChildrenOf(*box, L"ComboBox").at(0), &info);
        return info.hwndList;
    }

    CRect RowRect(int index) const
    {
        CRect rect;
        SendMessageW(List(), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
        return rect;
    }
    Spot Row(int index) const { return {List(), RowRect(index).CenterPoint()}; }
    Spot DropButton() const { return {*box, ClientRectOf(*box).right - 8, 10}; }
    /// What the open list shows of an item.
    Picture PictureOfRow(int index) const
    {
        CRect rect = RowRect(index);
        // Rows are measured in client coordinates, while the picture takes in the list's border of
        // one pixel; hence the shift by 1, 1.
        rect.OffsetRect(1, 1);
        return Picture::Of(List()).Cropped(rect);
    }

    COLORREF Color(Palette entry) const { return box->GetSkinManager().GetColor(entry); }

    ComboBox* box = nullptr;
};

TEST_F(ComboBoxTest, KeepsItemsAndTheirRecords)
{
    OpenBox({L"a", L"b"});
    box->SetCurSel(1);
    Recorder changed(box->currentIndexChanged);

    // Indexes out of range are moved to the nearest end: 100 appends as 2, -5 inserts in front.
    // The insertion in front pushes the selected b from 1 to 2, and that is the one signal.
    EXPECT_EQ(box->InsertItem(100, L"last", 7), 2);
    EXPECT_EQ(box->InsertItem(-5, L"first"), 0);
    EXPECT_EQ(changed.Take(), Indexes{2});
    EXPECT_EQ(Items(), (Texts{L"first", L"a", L"b", L"last"}));
    EXPECT_EQ(box->FindString(L"LAST"), 3);
    EXPECT_EQ(any_cast<int>(box->GetItemData(3)), 7);

    EXPECT_FALSE(box->RemoveItemData(1));
    EXPECT_TRUE(box->SetItemData(1, 8));
    box->DisableItem(1, true);
    box->SetItemFont(1, {.faceName = L"Tahoma"});
    // Data, disabled state and font are separate parts of an item's record: taking the data away
    // must leave the other two.
    EXPECT_TRUE(box->RemoveItemData(1));
    EXPECT_TRUE(box->GetItemData(1).empty());
    EXPECT_TRUE(box->IsItemDisabled(1));
    EXPECT_EQ(box->GetItemFont(1).faceName, L"Tahoma");

    for (const int outside : {-1, 4}) {
        box->DisableItem(outside, true);
        box->SetItemFont(outside, {.bold = 1});
        box->DeleteString(outside);
        EXPECT_FALSE(box->SetItemData(outside, 1));
        EXPECT_FALSE(box->IsItemDisabled(outside));
        EXPECT_EQ(box->GetItemFont(outside).bold, FontData::kNotSet);
        EXPECT_EQ(box->GetItemText(outside), L"");
    }

    box->SetCurSel(4);
    box->SetCurSel(0);
    box->Clear();
    box->Clear();
    // Four calls, three signals: 4 lies outside and clears the selection, 0 sets it, the first
    // Clear drops it, and the second finds nothing left to report.
    EXPECT_EQ(changed.Take(), (Indexes{-1, 0, -1}));
    EXPECT_EQ(box->Count(), 0);
}

TEST_F(ComboBoxTest, DoesNothingWithoutAWindow)
{
    // Without a window the box answers with -1, empty or null and ignores the setters. Enable is
    // the exception and throws.
    ComboBox unborn;
    EXPECT_EQ(unborn.AddItem(L"a", 1), -1);
    unborn.SetMaxVisibleItems(3);
    unborn.SetCurrentText(L"a");
    unborn.AdjustItemWidth();
    unborn.Clear();
    EXPECT_EQ(unborn.GetCurSel(), -1);
    EXPECT_EQ(unborn.FindString(L"a"), -1);
    EXPECT_EQ(unborn.SelectionLength(), -1);
    EXPECT_EQ(unborn.CurrentText(), L"");
    EXPECT_EQ(unborn.GetPlatformHandle(), nullptr);
    EXPECT_ANY_THROW(unborn.Enable(false));
}

TEST_F(ComboBoxTest, DeletingMovesTheSelection)
{
    struct Case {
        int current, deleted;
        std::wstring text;
        Indexes signals;
    };
    for (const bool editable : {false, true}) {
        // In these cases the selection ends on the item before the deleted one, or on the first,
        // whichever was current. With c current, deleting 0 leaves b, c and selects b at 0;
        // deleting 2 selects b at 1. Deleting 1 while a is current leads back to 0, which is no
        // change and gives no signal.
        for (const Case& c : {Case{2, 0, L"b", {0}}, {0, 2, L"b", {1}}, {2, 2, L"b", {1}}, {0, 1, L"a", {}}}) {
            OpenBox({L"a", L"b", L"c"}, editable);
            box->SetCurSel(c.current);
            Recorder changed(box->currentIndexChanged);
            box->DeleteString(c.deleted);
            EXPECT_EQ(box->CurrentText(), c.text) << c.current << c.deleted << editable;
            EXPECT_EQ(changed.All(), c.signals) << c.current << c.deleted << editable;
        }
    }

    OpenBox({L"only"}, true);
    Type(L"typed");
    box->DeleteString(0);
    EXPECT_EQ(box->CurrentText(), L"typed");
}

TEST_F(ComboBoxTest, ASlotMayFillItWhileItIsCleared)
{
    OpenBox({L"old"}, true);
    box->SetCurSel(0);
    Recorder texts(box->textChanged);
    // Runs in the midst of Clear, when the text turns empty. The item added here and its data must
    // survive the rest of the clearing. Adding it leaves the text alone, so the slot is not called
    // again.
    box->textChanged.connect([this](const std::wstring&) { box->AddItem(L"new", 7); });
    box->Clear();
    EXPECT_EQ(texts.All(), Texts{L""});
    ASSERT_EQ(Items(), Texts{L"new"});
    EXPECT_EQ(any_cast<int>(box->GetItemData(0)), 7);
}

TEST_F(ComboBoxTest, ShowsATextThatNoItemHas)
{
    OpenBox({L"a", L"A"});
    // The focus leaves the box first, so that the pictures compared below don't differ by it.
    Press(VK_TAB);
    const Picture empty = Picture::Of(*box);
    box->SetCurrentText(L"a");
    // The search ignores case: a is found at 1, as A, though item 0 has the very spelling.
    EXPECT_EQ(box->GetCurSel(), 1);

    Recorder changed(box->currentIndexChanged);
    box->SetCurrentText(L"zz");
    EXPECT_EQ(box->GetCurSel(), -1);
    EXPECT_EQ(box->CurrentText(), L"zz");
    // The selection went from 1 to -1 here, yet setting a text that belongs to no item gives no
    // index signal.
    EXPECT_EQ(changed.Count(), 0);
    EXPECT_NE(Picture::Of(*box), empty);

    box->SetCurSel(0);
    box->SetCurSel(-1);
    EXPECT_EQ(Picture::Of(*box), empty);
}

TEST_F(ComboBoxTest, KeysSkipWhatCannotBeChosen)
{
    for (const bool editable : {false, true}) {
        SCOPED_TRACE(editable);
        OpenBox({L"a", L"-", L"b", L"off"}, editable);
        box->DisableItem(3, true);
        box->SetCurSel(0);
        Recorder changed(box->currentIndexChanged), adjusted(box->selectionAdjusted);
        Recorder texts(box->textChanged);

        Press(VK_DOWN);
        Press(VK_DOWN);
        EXPECT_EQ(box->CurrentText(), L"b");
        Press(VK_UP);
        box->SetCurSel(2);
        Press(VK_UP);
        // Down goes from 0 past the separator to 2; the second Down finds just the disabled item 3
        // and stays. Up returns to 0, SetCurSel sets 2, Up returns again. selectionAdjusted leaves
        // out the 2 that came from SetCurSel, so it tells the user's choices from the program's.
        EXPECT_EQ(changed.All(), (Indexes{2, 0, 2, 0}));
        EXPECT_EQ(adjusted.All(), (Indexes{2, 0, 0}));
        EXPECT_EQ(texts.All(), editable ? (Texts{L"b", L"a", L"b", L"a"}) : Texts{});
    }

    OpenBox({L"-", L"-"});
    Press(VK_DOWN);
    EXPECT_EQ(box->GetCurSel(), -1);
}

TEST_F(ComboBoxTest, TypedLettersChooseByTheBeginning)
{
    OpenBox({L"apple", L"Banana", L"cherry", L"-", L"cranberry", L"coconut"});
    box->DisableItem(5, true);
    box->SetCurSel(0);
    Recorder changed(box->currentIndexChanged);
    // Letters less than a second apart are one beginning. The control's interval lies within the one measured here,
    // so only a slow run may leave "r" to start anew, which no item does.
    const DWORD typing = GetTickCount();
    Type(L"c");
    EXPECT_EQ(changed.Take(), Indexes{2});
    Type(L"r");
    if (GetTickCount() - typing < 1000) {
        EXPECT_EQ(changed.Take(), Indexes{4});
    } else {
        const Indexes chosen = changed.Take();
        EXPECT_TRUE(chosen == Indexes{4} || chosen.empty()) << testing::PrintToString(chosen);
    }
    // After a second a letter starts anew, where "cra" would keep cranberry.
    const DWORD typed = GetTickCount();
    ASSERT_TRUE(WaitFor([&] { return GetTickCount() - typed > 1000; }));
    Type(L"a");
    EXPECT_EQ(changed.Take(), Indexes{0});

    // A letter that continues no item's beginning starts one; the same letter again goes to the next item that has
    // it, round the end, past what cannot be chosen.
    box->SetCurSel(2);
    changed.Take();
    // From 2, b goes to 1 and c to 2; the next c goes on to 4, and the one after it passes the
    // disabled 5 and comes round to 2. No item has z, so 2 stays and five letters make four
    // signals.
    for (const auto& [typed, chosen] : {std::pair(L"b", 1), {L"c", 2}, {L"c", 4}, {L"c", 2}, {L"z", 2}}) {
        Type(typed);
        EXPECT_EQ(box->GetCurSel(), chosen) << typed;
    }
    EXPECT_EQ(changed.All(), (Indexes{1, 2, 4, 2}));

    // In the open list too.
    Press({VK_MENU, VK_DOWN});
    Type(L"b");
    Press(VK_RETURN);
    EXPECT_EQ(box->GetCurSel(), 1);
    EXPECT_EQ(changed.All(), (Indexes{1, 2, 4, 2, 1}));
}

TEST_F(ComboBoxTest, MouseChoosesOnlySelectableItems)
{
    for (const bool editable : {false, true}) {
        SCOPED_TRACE(editable);
        OpenBox({L"a", L"-", L"b", L"off"}, editable);
        box->DisableItem(3, true);
        const Bytes red = Picture(12, 12, kRed).Png();
        box->AddButton(2, red.data(), static_cast<int>(red.size()), ImageTypes::Png);
        Recorder changed(box->currentIndexChanged), pressed(box->listItemPressed), button(box->itemButtonClicked);

        Click(DropButton());
        // The 12 pixel wide button ends 2 pixels before the row's right edge, so the click below
        // at 6 pixels from the edge hits it.
        EXPECT_EQ(PictureOfRow(2).BoundsOf(kRed).right, RowRect(2).right - 2);
        Click(Row(1));
        Click(Row(3));
        Click({List(), RowRect(2).right - 6, RowRect(2).CenterPoint().y});
        EXPECT_TRUE(box->GetDroppedState());
        EXPECT_EQ(button.All(), Indexes{2});

        Click(Row(2));
        EXPECT_FALSE(box->GetDroppedState());
        EXPECT_EQ(pressed.All(), Indexes{2});
        EXPECT_EQ(changed.All(), Indexes{2});
        EXPECT_EQ(Picture::Of(*box).Count(kRed), 0);

        Click(DropButton());
        // Enter with the mouse on a separator closes the list and keeps the selection.
        MoveMouse(Row(1));
        Press(VK_RETURN);
        EXPECT_FALSE(box->GetDroppedState());
        EXPECT_EQ(box->CurrentText(), L"b");

        if (editable) {
            Type(L"x");
            EXPECT_EQ(box->CurrentText(), L"x");
        }
    }
}

TEST_F(ComboBoxTest, ChoosesByDraggingAfterASlotHasClosedTheList)
{
    OpenBox({L"a", L"b"});
    const Bytes red = Picture(12, 12, kRed).Png();
    box->AddButton(0, red.data(), static_cast<int>(red.size()), ImageTypes::Png);
    box->itemButtonClicked.connect([this](int) { box->ShowDropDown(false); });
    Click(DropButton());
    Click({List(), RowRect(0).right - 6, RowRect(0).CenterPoint().y});
    ASSERT_FALSE(box->GetDroppedState());

    // Pressing, dragging and releasing is one gesture: the release over row 1 chooses it. State
    // left over from the earlier click, during which the slot closed the list, would spoil that.
    MouseDown(DropButton());
    MoveMouse(Row(0));
    MoveMouse(Row(1));
    MouseUp();
    EXPECT_FALSE(box->GetDroppedState());
    EXPECT_EQ(box->GetCurSel(), 1);
}

TEST_F(ComboBoxTest, ReportsTheTextOfItsEditPart)
{
    OpenBox({L"item"}, true);
    box->SetCurSel(0);
    Recorder edited(box->textEdited), changed(box->textChanged), pasted(box->textPasted);
    Recorder replaced(box->textReplaced);

    Type(L"a");
    EXPECT_EQ(box->GetCurSel(), -1);
    box->SetCurrentText(L"set");
    // The arguments are start and length: 1, 1 selects the e of set, so pasting ou makes sout with
    // the caret at 3.
    box->SetEditSel(1, 1);
    SetClipboardText(L"ou");
    Press({VK_CONTROL, 'V'});

    // SetCurrentText shows in textChanged alone; textEdited is kept for what the user does.
    EXPECT_EQ(edited.All(), (Texts{L"a", L"sout"}));
    EXPECT_EQ(changed.All(), (Texts{L"a", L"set", L"sout"}));
    EXPECT_EQ(replaced.All().at(0), std::tuple(L"item", L"a"));
    SendMessageW(box->GetPlatformHandle(), CBEM_GETIMAGELIST, 0, 0);
    EXPECT_EQ(pasted.All(), Texts{L"sout"});
    EXPECT_EQ(box->GetCaretPosition(), 3);
    Press(VK_TAB);
    EXPECT_EQ(box->GetCaretPosition(), 0);
}

TEST_F(ComboBoxTest, SelectingAllAndUndoingReportOnlyRealChanges)
{
    OpenBox({L"item"}, true);
    box->SetCurrentText(L"abc");
    Press(VK_END);
    Recorder edited(box->textEdited), changed(box->textChanged);
    // Ctrl+A moves the selection but not the text, so both recorders stay empty. It also makes the
    // d replace the whole of abc.
    Press({VK_CONTROL, 'A'});
    EXPECT_EQ(edited.Take(), Texts{});
    EXPECT_EQ(changed.Take(), Texts{});
    Type(L"d");
    EXPECT_EQ(edited.Take(), Texts{L"d"});
    EXPECT_EQ(changed.Take(), Texts{L"d"});
    Press({VK_CONTROL, 'Z'});
    EXPECT_EQ(TextOf(ChildrenOf(*box, WC_EDITW).at(0)), L"abc");
    EXPECT_EQ(edited.Take(), Texts{L"abc"});
    EXPECT_EQ(changed.Take(), Texts{L"abc"});
}

TEST_F(ComboBoxTest, CompletesWhatIsTyped)
{
    OpenBox({L"Apron", L"Apple"}, true);
    box->DisableItem(0, true);
    box->SetAutoComplete(true);
    Recorder changed(box->currentIndexChanged);

    // The disabled Apron comes first but is no candidate, so ap becomes Apple with ple selected:
    // start 2, length 3. Both letters lead to item 1, and the signal comes twice.
    Type(L"ap");
    EXPECT_EQ(box->CurrentText(), L"Apple");
    EXPECT_EQ(box->SelectionStart(), 2);
    EXPECT_EQ(box->SelectionLength(), 3);
    EXPECT_EQ(changed.All(), (Indexes{1, 1}));
    // Backspace takes away the selected ple and does not complete again; otherwise the user could
    // not get rid of it. Apr then fits the disabled item alone and stays as typed.
    Press(VK_BACK);
    EXPECT_EQ(box->CurrentText(), L"Ap");
    Type(L"r");
    EXPECT_EQ(box->CurrentText(), L"Apr");
}

TEST_F(ComboBoxTest, CompletionReportsOnlyWhatIsTyped)
{
    OpenBox({L"Apple", L"Banana"}, true);
    box->SetAutoComplete(true);
    Recorder edited(box->textEdited), changed(box->textChanged);
    Recorder replaced(box->textReplaced);

    Type(L"a");
    EXPECT_EQ(box->CurrentText(), L"Apple");
    Type(L"p");
    EXPECT_EQ(box->CurrentText(), L"Apple");
    // The box shows Apple, but the signals carry just the part in front of the selection. The
    // second text is Ap with a capital because the first completion took over the item's spelling.
    EXPECT_EQ(edited.All(), (Texts{L"a", L"Ap"}));
    EXPECT_EQ(changed.All(), (Texts{L"a", L"Ap"}));
    using Replaced = std::tuple<std::wstring, std::wstring>;
    EXPECT_EQ(replaced.All(), (std::vector<Replaced>{{L"", L"a"}, {L"a", L"Ap"}}));

    // Taking the completion back leaves what was typed, which has been reported.
    Press(VK_BACK);
    EXPECT_EQ(box->CurrentText(), L"Ap");
    Type(L"x");
    EXPECT_EQ(changed.All(), (Texts{L"a", L"Ap", L"Apx"}));
    EXPECT_EQ(replaced.Last(), Replaced(L"Ap", L"Apx"));
}

TEST_F(ComboBoxTest, EnterAddsANewTextOnce)
{
    OpenBox({L"New"}, true);
    box->SetAddToListOnEnterKey(true);
    // The box is still empty, and Enter must not add an empty item.
    Press(VK_RETURN);
    Type(L"newer");
    Press(VK_RETURN);
    Press(VK_RETURN);
    EXPECT_EQ(Items(), (Texts{L"New", L"newer"}));
}

TEST_F(ComboBoxTest, NumbersOnlyReportsTheFilteredTextOnce)
{
    for (const bool autoComplete : {false, true}) {
        OpenBox({L"7"}, true);
        box->SetAutoComplete(autoComplete);
        box->OnlyNumbers(true, 0, 100);
        Recorder changed(box->textChanged);
        // Limits 0 to 100: 5 is taken, x refused without a signal, 0 makes 50, and the next 0
        // would make 500, which is cut to 100 and reported once, as 100. Backspace leaves 10.
        Type(L"5x00");
        Press(VK_BACK);
        EXPECT_EQ(changed.All(), (Texts{L"5", L"50", L"100", L"10"}));
    }
}

TEST_F(ComboBoxTest, NumbersOnlyRefusesAWrongCharacterInFrontOfOthers)
{
    OpenBox({L"7"}, true);
    box->OnlyNumbers(true, 0, 99999);
    Recorder pasted(box->textPasted);
    Type(L"1245");
    Press(VK_HOME);
    Press(VK_RIGHT);
    Press(VK_RIGHT);
    // The caret stands after 12, so the text becomes 12345. The upper limit of 99999 leaves room
    // for five digits, so that no cut to the limit interferes.
    Type(L"3");
    Recorder changed(box->textChanged);
    Type(L"x");
    Press(VK_HOME);
    Type(L" ");
    SetClipboardText(L"a");
    Press({VK_CONTROL, 'V'});
    EXPECT_EQ(box->CurrentText(), L"12345");
    EXPECT_EQ(box->GetCaretPosition(), 0);
    EXPECT_EQ(changed.Count(), 0);
    EXPECT_EQ(pasted.Count(), 0);
    // Shift+Insert pastes as Ctrl+V does, and over a selection to the end nothing is lost to a wrong character.
    Press(VK_RIGHT);
    Press(VK_RIGHT);
    Press(VK_RIGHT);
    Press({VK_SHIFT, VK_INSERT});
    EXPECT_EQ(box->CurrentText(), L"12345");
    EXPECT_EQ(box->GetCaretPosition(), 3);
    // Selects 45. A refused character must not delete the selection it would have replaced.
    Press({VK_SHIFT, VK_END});
    Type(L"x");
    EXPECT_EQ(box->CurrentText(), L"12345");
    EXPECT_EQ(changed.Count(), 0);
    EXPECT_EQ(pasted.Count(), 0);

    // Undo takes back the 3, the last change that took place, so the refused input has left no
    // step of its own.
    Press({VK_CONTROL, 'Z'});
    EXPECT_EQ(box->CurrentText(), L"1245");
    Press(VK_END);
    Type(L"x");
    EXPECT_EQ(box->CurrentText(), L"1245");
    Press(VK_HOME);
    SetClipboardText(L"9");
    Press({VK_SHIFT, VK_INSERT});
    EXPECT_EQ(box->CurrentText(), L"91245");
    EXPECT_EQ(pasted.All(), Texts{L"91245"});
}

TEST_F(ComboBoxTest, NumbersOnlyTakesAPasteWholeOrNotAtAll)
{
    OpenBox({L"7"}, true);
    box->OnlyNumbers(true, 0, 100);
    Recorder pasted(box->textPasted), changed(box->textChanged);
    // Blanks around a number are dropped. 1e2 and +7 are refused as a whole, not stripped to their
    // digits, and leave 42. The 5 goes in behind 42, and 425 is cut to 100; textPasted carries the
    // cut value.
    for (const auto& [clipboard, expected] :
         {std::pair(L" 42 ", L"42"), {L"1e2", L"42"}, {L"+7", L"42"}, {L"5", L"100"}}) {
        SetClipboardText(clipboard);
        Press({VK_CONTROL, 'V'});
        EXPECT_EQ(box->CurrentText(), expected) << clipboard;
    }
    EXPECT_EQ(pasted.All(), (Texts{L"42", L"100"}));
    EXPECT_EQ(changed.All(), (Texts{L"42", L"100"}));
}

TEST_F(ComboBoxTest, NumbersOnlyTakesArabicDigits)
{
    SetCurrentLanguage(L"ar-SA");
    OpenBox({}, true);
    box->OnlyNumbers(true, 0, 100);
    Recorder changed(box->textChanged);
    // Arabic-Indic 4 and 2. The box turns them into ASCII digits at once, and after losing the
    // focus the edit window still holds these.
    Type(L"\u0664\u0662");
    EXPECT_EQ(changed.All(), (Texts{L"4", L"42"}));
    EXPECT_EQ(box->CurrentText(), L"42");
    Press(VK_TAB);
    EXPECT_EQ(TextOf(ChildrenOf(*box, WC_EDITW).at(0)), L"42");
}

TEST_F(ComboBoxTest, BalloonTipsGoToTheEditPart)
{
    OpenBox({L"a"});
    EXPECT_FALSE(box->ShowBalloonTip(L"Title", L"Text", BalloonTipIconType::Error));
    EXPECT_FALSE(box->HideBalloonTip());

    box->SetEditable(true);
    // The edit part comes with editability, so the log can't be attached earlier. Before that both
    // calls return false.
    const MessageLog log(ChildrenOf(*box, WC_EDITW).at(0));
    box->ShowBalloonTip(L"Title", L"Text", BalloonTipIconType::Error);
    box->HideBalloonTip();
    EXPECT_EQ(log.Count(EM_SHOWBALLOONTIP), 1);
    EXPECT_EQ(log.Count(EM_HIDEBALLOONTIP), 1);
}

TEST_F(ComboBoxTest, SurvivesAHugeText)
{
    OpenBox({L"1"}, true);
    box->SetAutoComplete(true);
    box->OnlyNumbers(true, 0, 100);
    // 1,048,576 nines, far beyond what an integer type holds, still end at the upper limit.
    SetClipboardText(std::wstring(1 << 20, L'9'));
    Press({VK_CONTROL, 'V'});
    EXPECT_EQ(box->CurrentText(), L"100");
}

TEST_F(ComboBoxTest, EditListModeLeavesOpeningToTheHost)
{
    OpenBox({L"a", L"-", L"b"}, true);
    box->EnableEditListMode(true);
    Recorder changed(box->currentIndexChanged);
    Click(DropButton());
    EXPECT_FALSE(box->GetDroppedState());

    box->ShowDropDown(true);
    // In the open list the keys just move the highlight: first to 0, then past the separator to 2.
    // Enter makes it the selection, with one signal.
    Press(VK_DOWN);
    Press(VK_DOWN);
    EXPECT_EQ(changed.Count(), 0);
    Press(VK_RETURN);
    EXPECT_FALSE(box->GetDroppedState());
    EXPECT_EQ(changed.All(), Indexes{2});
    EXPECT_EQ(box->CurrentText(), L"b");

    box->ShowDropDown(true);
    Press(VK_ESCAPE);
    EXPECT_FALSE(box->GetDroppedState());
    Type(L"c");
    EXPECT_EQ(box->CurrentText(), L"c");
}

TEST_F(ComboBoxTest, OnlyAChangeOfEditabilityReplacesTheWindow)
{
    OpenBox({});
    const HWND first = box->GetPlatformHandle();
    // Two equal texts show that the selection is carried over by index, not looked up by text; the
    // long one would be cut by a short buffer.
    const Texts items{L"same", L"same", std::wstring(1000, L'x')};
    for (const std::wstring& text : items)
        box->AddItem(text, text.size());
    const Bytes red = Picture(12, 12, kRed).Png();
    box->AddPicture(1, red.data(), static_cast<int>(red.size()), ImageTypes::Png);
    box->SetCurSel(1);
    box->SetMaxVisibleItems(5);
    // The box isn't editable yet, so this changes nothing and the window stays the same.
    box->SetEditable(false);
    box->Enable(false);
    EXPECT_EQ(box->GetPlatformHandle(), first);

    const CRect place = RectOf(*box);
    Recorder changed(box->currentIndexChanged);
    Recorder destroyed(box->destroyed);
    EventRecorder<KeyEvent> keys(*box, {Event::Type::KeyPress});
    // Now the window is replaced. Items, data, selection, picture, place and disabled state move
    // over, and neither an index change nor destroyed is reported, since the object lives on.
    box->SetEditable(true);
    EXPECT_EQ(Items(), items);
    EXPECT_EQ(box->GetCurSel(), 1);
    EXPECT_EQ(box->CurrentText(), L"same");
    EXPECT_EQ(any_cast<size_t>(box->GetItemData(2)), 1000u);
    EXPECT_EQ(RectOf(*box), place);
    EXPECT_EQ(Picture::Of(*box).Count(kRed), 12 * 12);
    EXPECT_FALSE(box->IsEnabled());
    EXPECT_EQ(changed.Count() + destroyed.Count(), 0);

    box->Enable(true);
    box->SetEditSel(0, 4);
    Type(L"k");
    EXPECT_GT(keys.Count(), 0);
    box->SetEditable(false);
    EXPECT_EQ(box->SelectionStart(), -1);
    Press(VK_TAB);
    EXPECT_EQ(GetFocus(), TheDialog().Find(L"other")->GetPlatformHandle());
}

TEST_F(ComboBoxTest, DeliversOneFocusEventEachWay)
{
    for (const bool editable : {false, true}) {
        SCOPED_TRACE(editable);
        OpenBox({L"a"}, editable);
        EventRecorder focus(*box, {Event::Type::FocusIn, Event::Type::FocusOut});
        Press(VK_TAB);
        Press({VK_SHIFT, VK_TAB});
        // Focus moving between the box and its inner windows must not show as further events.
        EXPECT_EQ(focus.Count(Event::Type::FocusOut), 1);
        EXPECT_EQ(focus.Count(Event::Type::FocusIn), 1);
        Press({VK_SHIFT, VK_TAB});
        EXPECT_EQ(GetFocus(), TheDialog().Find(L"other")->GetPlatformHandle());
    }
}

TEST_F(ComboBoxTest, SizesItsList)
{
    OpenBox({L"a", L"b", L"c", L"d", std::wstring(60, L'w')});
    box->SetMaxVisibleItems(3);
    box->SetItemFont(4, {.size = 30});
    box->AdjustItemWidth();
    box->ShowDropDown(true);
    Settle();
    EXPECT_EQ(ClientRectOf(List()).Height() / RowRect(0).Height(), 3);
    EXPECT_GT(ScreenRectOf(List()).Width(), box->IdealSize().width);

    for (int count = 0; count < 3; ++count)
        box->DeleteString(0);
    // Two rows are left and the open list shrinks with them. Twice the first row's height fits
    // both, so the size 30 font does not make its row taller than the other.
    EXPECT_EQ(ClientRectOf(List()).Height(), 2 * RowRect(0).Height());
    Press(VK_ESCAPE);
    EXPECT_FALSE(box->GetDroppedState());
}

TEST_F(ComboBoxTest, TakesItsPlaceInALayoutAt144Dpi)
{
    const std::string item = "<item>" + Ui::Text("some longer text") + "</item>";
    const std::string tall = Ui::Size("minimumSize", 0, 40);
    TestDialog& dialog =
        Open(Ui::VBox({Ui::Widget("QComboBox", "plain", item),
                       Ui::Widget("QComboBox", "wide", Ui::Number("minimumContentsLength", 20)),
                       Ui::Widget("QComboBox", "tall", tall + item), Ui::Widget("QComboBox", "tallEmpty", tall)}),
             Resizable());
    const auto plain = dialog.Find<ComboBox>(L"plain");
    const int frame = GetSystemMetrics(SM_CXVSCROLL) + 7 + 2 * GetSystemMetrics(SM_CXEDGE);
    EXPECT_EQ(plain->IdealSize().width, plain->GetWidthForText(L"some longer text") + frame);
    EXPECT_EQ(dialog.Find(L"wide")->IdealSize().width, 20 * plain->GetWidthForText(L"X") + frame);
    // At 144 dpi the scale is 144 / 96 = 1.5, so a minimum height of 40 becomes 60, with or
    // without items.
    EXPECT_EQ(RectOf(dialog.Find(L"tall")).Height(), 60);
    EXPECT_EQ(RectOf(dialog.Find(L"tallEmpty")).Height(), 60);
    EXPECT_EQ(dialog.Find<ComboBox>(L"tallEmpty")->Count(), 0);

    const MessageLog log(dialog.Find(L"tallEmpty"));
    ResizeClient(dialog, 700, 500);
    EXPECT_EQ(log.Count(CB_SETITEMHEIGHT), 0);
    EXPECT_EQ(RectOf(dialog.Find(L"tallEmpty")).Height(), 60);
}

TEST_F(ComboBoxTest, FrameShowsItsState)
{
    for (const SkinMode mode : {SkinMode::Default, SkinMode::Dark}) {
        OpenBox({L"a"}, true);
        TheDialog().SetSkinMode(mode);
        box->SetSelectedItemBgColor(RGBColor(255, 0, 0));
        box->SetDropDownButtonBackgroundColor(kGreen);
        const auto frame = [this] { return PixelAt({*box, 50, 0}); };
        // With the focus the frame has the colour set for selected items.
        EXPECT_EQ(frame(), kRed);
        EXPECT_EQ(PixelAt({*box, 100, 10}), Color(Palette::EditBackground));
        Press(VK_TAB);
        EXPECT_EQ(frame(), Color(Palette::ComboBorder));

        MoveMouse(*box);
        // The hover colour need not be there at once, hence the wait, likewise on leaving.
        EXPECT_TRUE(WaitFor([&] { return frame() == Color(Palette::ComboHoverBorder); }));
        MoveMouse(DropButton());
        EXPECT_GT(Picture::Of(*box).Count(kGreen), 100);
        MoveMouseAway();
        EXPECT_TRUE(WaitFor([&] { return frame() == Color(Palette::ComboBorder); }));

        // The second colour is the one for the disabled state.
        box->SetBackgroundColor(kWhite, kBlue);
        box->Enable(false);
        EXPECT_EQ(frame(), Color(Palette::ComboDisabledBorder));
        EXPECT_EQ(PixelAt({*box, 100, 10}), kBlue);
        box->SetBorderRadius(8);
        EXPECT_EQ(PixelAt({*box, 0, 0}), Color(Palette::DialogBackground));
    }
}

TEST_F(ComboBoxTest, PaintsEachKindOfItem)
{
    OpenBox({L"text", L"-", L"text", L"text", L"text"});
    box->AddSeparator(L"Heading");
    box->SetSeparatorColor(RGBColor(255, 0, 0));
    box->SetItemFont(3, {.faceName = L"Wingdings 3", .bold = 1});
    box->SetItemFont(4, {.bold = 1});
    box->SetCurSel(0);
    box->ShowDropDown(true);

    EXPECT_EQ(PixelAt(Row(0)), Color(Palette::ComboHighlight));
    EXPECT_EQ(PixelAt(Row(2)), Color(Palette::ComboListBackground));
    EXPECT_EQ(PixelAt(Row(5)), Color(Palette::ComboSeparatorBackground));
    // One pixel high, with 4 pixels of the row's width left free.
    EXPECT_EQ(PictureOfRow(1).BoundsOf(kRed).Size(), CSize(RowRect(1).Width() - 4, 1));
    // Row 3 has the symbol font and bold, yet looks like plain row 2: with that face even the bold
    // goes unused. Bold alone, in row 4, does show.
    EXPECT_EQ(PictureOfRow(3), PictureOfRow(2));
    EXPECT_NE(PictureOfRow(4), PictureOfRow(2));
}

TEST_F(ComboBoxTest, HasEitherPicturesOrButtons)
{
    OpenBox({L"a", L"b"});
    const std::wstring red = WriteTempFile(L"red.png", Picture(12, 12, kRed).Png());
    const std::wstring green = WriteTempFile(L"green.bmp", Picture(30, 6, kGreen).Bmp());
    const std::wstring blue = WriteTempFile(L"blue.png", Picture(12, 12, kBlue).Png());
    const auto shown = [this](int index, COLORREF color) {
        box->ShowDropDown(true);
        const int count = PictureOfRow(index).Count(color);
        box->ShowDropDown(false);
        return count;
    };

    box->AddPicture(0, red);
    box->AddPicture(1, green);
    // A missing file leaves the earlier picture in place; a file that is no picture, further down,
    // removes it.
    box->AddPicture(0, L"missing.png");
    EXPECT_EQ(shown(0, kRed), 12 * 12);
    // The 30 by 6 picture is stretched to 12 by 12 as well, hence 144 pixels.
    EXPECT_EQ(shown(1, kGreen), 12 * 12);
    box->AddPicture(1, WriteTempFile(L"bad.png", "no picture"));
    EXPECT_EQ(shown(1, kGreen), 0);

    // Adding a button to item 1 also removes the picture of item 0, and the picture added next
    // removes the button in turn.
    box->AddButton(1, blue);
    EXPECT_EQ(shown(0, kRed) + shown(0, kBlue), 0);
    EXPECT_EQ(shown(1, kBlue), 12 * 12);
    box->AddPicture(0, red);
    EXPECT_EQ(shown(1, kRed) + shown(1, kBlue), 0);

    box->Clear();
    box->AddSeparator();
    EXPECT_EQ(shown(0, kRed), 0);
    box->AddPicture(0, red);
    EXPECT_EQ(shown(0, kRed), 12 * 12);
    EXPECT_EQ(box->GetItemText(0), L" ");
}

TEST_F(ComboBoxTest, MirrorsAllButItsPictures)
{
    SetReadingDirection(ReadingDirection::RightToLeft);
    OpenBox({L"a"}, true);
    // Red on the left, blue on the right. If the picture were mirrored along with the box, the red
    // would end up to the right of the blue.
    const Bytes flag = Picture(12, 12, kRed).Fill({6, 0, 12, 12}, kBlue).Png();
    box->AddPicture(0, flag.data(), static_cast<int>(flag.size()), ImageTypes::Png);
    box->SetCurSel(0);
    box->SetDropDownButtonBackgroundColor(kGreen);
    box->SetBorderRadius(4);
    MoveMouse(*box);
    ASSERT_TRUE(WaitFor([this] { return Picture::Of(*box).Count(kGreen) > 0; }));

    const Picture picture = Picture::Of(*box);
    EXPECT_LT(picture.BoundsOf(kGreen).right, 30);
    EXPECT_GT(picture.BoundsOf(kRed).left, 150);
    EXPECT_EQ(picture.BoundsOf(kRed).right, picture.BoundsOf(kBlue).left);
}

TEST_F(ComboBoxTest, ReportsASelectionMadeByMessageWhenAsked)
{
    OpenBox({L"a", L"b"});
    Press(VK_TAB);
    Recorder changed(box->currentIndexChanged);
    // CB_SETCURSEL sends no notification, so the box reports the choice on the second message,
    // after which the focus that Tab took away is back inside it.
    SendMessageW(box->GetPlatformHandle(), CB_SETCURSEL, 1, 0);
    SendMessageW(box->GetPlatformHandle(), WM_USER + 300, 0, 0);
    EXPECT_EQ(changed.All(), Indexes{1});
    EXPECT_TRUE(IsChild(box->GetPlatformHandle(), GetFocus()));
}

TEST_F(ComboBoxTest, KeepsItsAccessibleNameInANewWindow)
{
    const Platform::ComScope com;
    OpenBox({L"a"});
    for (const bool editable : {false, true}) {
        box->SetEditable(editable);
        EXPECT_EQ(NameOf(AccessibleOf(*box).Get()), L"box");
    }
}

TEST_F(ComboBoxTest, ASlotMayChangeItsEditability)
{
    OpenBox({L"a", L"other"});
    // May replace the window from inside the signal, while the click or key that caused it is
    // still being handled: item 1 makes the box editable, item 0 reverts it.
    box->currentIndexChanged.connect([this](int index) { box->SetEditable(index == 1); });
    for (const int index : {1, 0}) {
        Click(DropButton());
        Click(Row(index));
        EXPECT_EQ(box->GetCurSel(), index);
        EXPECT_EQ(box->SelectionStart() >= 0, index == 1);
    }
    Press(VK_DOWN);
    EXPECT_EQ(box->CurrentText(), L"other");
    Press(VK_UP);
    EXPECT_EQ(box->CurrentText(), L"a");
    // One window of the class is left, so no replaced one has stayed behind.
    EXPECT_EQ(ChildrenOf(TheDialog(), L"ComboBoxEx32").size(), 1u);
}

TEST_F(ComboBoxTest, ASlotMayDestroyIt)
{
    const HostWindow host;
    for (const bool editable : {false, true}) {
        for (const bool byMouse : {false, true}) {
            // Owned here and not by a dialog, so that the slot can delete the box in the middle of
            // its own signal. After that nothing may use `box` until it is set again.
            auto own = std::make_unique<ComboBox>();
            box = own.get();
            box->SetEditable(editable);
            ASSERT_TRUE(box->Create(host));
            box->MoveWindow(10, 10, 200, 24);
            box->AddSeparator();
            box->AddItem(L"a");
            box->currentIndexChanged.connect([&own](int) { own.reset(); });
            Focus(*box);
            if (byMouse) {
                Click(DropButton());
                Click(Row(1));
            } else {
                Press(VK_DOWN);
            }
            EXPECT_EQ(own, nullptr);
            EXPECT_TRUE(ChildrenOf(host).empty());
        }
    }
}

}  // namespace
}  // namespace TeskLib::Testing
