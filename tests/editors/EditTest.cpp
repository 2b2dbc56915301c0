/*
 * Exercises the single-line Edit from both sides: simulated typing, pasting, selecting and
 * clicking, and calls to its setters. The outcome is read from its text, its signals, its window
 * styles and pictures of it. Two signals matter throughout: textEdited follows input, while
 * textChanged follows SetText as well, so the two together show who changed the text and how
 * often. The table-driven tests put text and caret in place first and connect their recorders, or
 * note their counts, after that, so the preparation is not counted.
 */
#include "support/DialogTest.h"

#include <TeskLib/Config.h>
#include <TeskLib/ContextMenu.h>
#include <TeskLib/Edit.h>
#include <TeskLib/PromptsPopup.h>
#include <TeskLib/SkinManager.h>

#include <cstdlib>
#include <functional>

namespace TeskLib::Testing {
namespace {

using Texts = std::vector<std::wstring>;

class EditTest : public DialogTest {
protected:
    /// The edit has the focus; a second one, "other", follows it.
    std::shared_ptr<Edit> OpenEdit(const std::string& properties = {})
    {
        // The properties go into the first widget alone, so a test can open the edit in another
        // state, such as a password field.
        return Open(Ui::Widget("QLineEdit", "edit", Ui::Geometry(10, 10, 200, 30) + properties) +
                    Ui::Widget("QLineEdit", "other", Ui::Geometry(10, 50, 200, 30)))
            .Find<Edit>(L"edit");
    }
};

TEST_F(EditTest, TellsTypingFromSetText)
{
    auto edit = OpenEdit();
    Recorder changed(edit->textChanged), edited(edit->textEdited);
    Recorder lost(edit->focusLost);

    Type(L"ab");
    // The text is wrapped in two invisible direction marks. GetText leaves them out, while
    // GetTextRaw counts them: 3 + 2 = 5.
    edit->SetText(L"\u202Bset\u202C");
    Press(VK_TAB);
    EXPECT_EQ(edited.All(), (Texts{L"a", L"ab"}));
    // Two typed characters and one SetText make three changes; the typed ones alone count as
    // edits.
    EXPECT_EQ(changed.Count(), 3);
    EXPECT_EQ(edit->GetText(), L"set");
    EXPECT_EQ(edit->GetTextRaw().size(), 5u);
    EXPECT_EQ(lost.Count(), 1);
}

TEST_F(EditTest, NumbersOnlyClampsAndPrompts)
{
    auto edit = OpenEdit();
    auto range = edit->InsertPromptsPopup(L"-10 to 100", 0, 0, false);
    // The last argument is the popup for a number out of range. The fourth digit below makes 1000,
    // so the text is cut to 100 and that popup shows.
    edit->OnlyNumbers(true, -10, 100, nullptr, range);
    EXPECT_EQ(edit->IsSetOnlyNumbers(), 1);

    Type(L"1000");
    EXPECT_EQ(edit->GetText(), L"100");
    EXPECT_TRUE(range->IsDisplayed());
    edit->SetSelectAll();
    // With everything selected, -2 replaces the 100; it lies in the range and hides the popup. The
    // 0 then makes -20, which is raised to -10.
    Type(L"-2");
    EXPECT_FALSE(range->IsDisplayed());
    Type(L"0");
    EXPECT_EQ(edit->GetText(), L"-10");

    Recorder pasted(edit->textPasted);
    edit->SetText(L"");
    // A paste with letters in it is dropped whole, not reduced to its digits 12.
    SetClipboardText(L"1a2b");
    Press({VK_CONTROL, 'V'});
    EXPECT_EQ(pasted.Count(), 0);
    EXPECT_EQ(edit->GetText(), L"");
    SetClipboardText(L"250");
    Press({VK_CONTROL, 'V'});
    // The signal carries the text of the clipboard, while the field holds the number after
    // clamping.
    EXPECT_EQ(pasted.All(), Texts{L"250"});
    EXPECT_EQ(edit->GetText(), L"100");
}

TEST_F(EditTest, NumbersOnlyRefusesAWrongCharacterInFrontOfOthers)
{
    enum class By { Typing, CtrlV, ShiftInsert };
    auto edit = OpenEdit();
    auto wrong = edit->InsertPromptsPopup(L"Digits only", 0, 0, false);
    Recorder pasted(edit->textPasted);
    // In a row, caret counts steps to the right from the start and selected further steps with
    // Shift held. The input is typed or pasted as by says, and prompted tells whether the popup
    // for a wrong character shows afterwards.
    const struct {
        bool decimal;
        const wchar_t* text;
        int caret;
        int selected;
        By by;
        const wchar_t* input;
        const wchar_t* expected;
        bool prompted;
    } cases[] = {
        {false, L"12345", 2, 0, By::Typing, L"x", L"12345", true},
        {false, L"12345", 0, 0, By::Typing, L" ", L"12345", true},
        {false, L"12345", 3, 0, By::CtrlV, L"a", L"12345", true},
        {false, L"12345", 3, 0, By::ShiftInsert, L"a", L"12345", true},
        {false, L"12345", 1, 0, By::CtrlV, L"6a", L"12345", true},
        {true, L"3.14", 1, 0, By::Typing, L".", L"3.14", true},
        {true, L"45", 1, 0, By::Typing, L"-", L"45", true},
        // A digit past the decimals limit would push out the last one.
        {true, L"3.14", 2, 0, By::Typing, L"9", L"3.14", false},
        {true, L"3.14", 3, 0, By::Typing, L"9", L"3.14", false},
        {true, L"3.1", 2, 0, By::ShiftInsert, L"99", L"3.1", false},
        // Over a selection, input of which nothing would stand takes nothing away.
        {false, L"12345", 0, 5, By::Typing, L"x", L"12345", true},
        {false, L"12345", 0, 5, By::CtrlV, L"a", L"12345", true},
        {false, L"12345", 3, 2, By::Typing, L"-", L"12345", true},
        {true, L"3.14", 2, 2, By::ShiftInsert, L"x9", L"3.14", true},
        // At the end too: what would not stand goes in nowhere, and a paste is a number as a whole or is refused.
        {false, L"123", 3, 0, By::Typing, L"x", L"123", true},
        {false, L"123", 3, 0, By::CtrlV, L"4a5", L"123", true},
        {false, L"123", 3, 0, By::ShiftInsert, L"4a5", L"123", true},
        {false, L"12345", 3, 2, By::CtrlV, L"9a", L"12345", true},
        {true, L"3.1", 3, 0, By::Typing, L".", L"3.1", true},
        {true, L"3.14", 4, 0, By::Typing, L"9", L"3.14", false},
        {true, L"3.1", 3, 0, By::CtrlV, L"59", L"3.1", false},
        {false, L"", 0, 0, By::Typing, L"x", L"", true},
        {true, L"3.1", 3, 0, By::CtrlV, L"5", L"3.15", false},
        // What belongs in a number goes in anywhere.
        {false, L"1245", 2, 0, By::Typing, L"3", L"12345", false},
        {false, L"1245", 2, 0, By::CtrlV, L"3", L"12345", false},
        {false, L"1245", 2, 0, By::ShiftInsert, L"3", L"12345", false},
        {false, L"12345", 0, 5, By::Typing, L"7", L"7", false},
        {true, L"3.14", 2, 2, By::Typing, L"9", L"3.9", false},
        {true, L"3.14", 2, 1, By::Typing, L"9", L"3.94", false},
        {true, L"45", 0, 0, By::Typing, L"-", L"-45", false},
    };
    for (const auto& [decimal, text, caret, selected, by, input, expected, prompted] : cases) {
        // The type of the limits picks the mode: doubles with two decimals, or whole numbers. One
        // edit goes through the whole table, so the limits are set anew for each row.
        if (decimal)
            edit->OnlyNumbers(true, -100.0, 100.0, wrong, 2);
        else
            edit->OnlyNumbers(true, 0, 99999, wrong);
        edit->SetText(text);
        Press(VK_HOME);
        for (int step = 0; step < caret; ++step)
            Press(VK_RIGHT);
        if (selected > 0) {
            // Shift is held just within this block; held any longer, it would join the keys of the
            // input that follows.
            const HeldKey shift(VK_SHIFT);
            for (int step = 0; step < selected; ++step)
                Press(VK_RIGHT);
        }
        // The recorder gathers pastes over the whole table, so the count before the input is noted
        // and the difference compared.
        const int pastes = pasted.Count();
        if (by == By::Typing) {
            Type(input);
        } else {
            SetClipboardText(input);
            Press(by == By::CtrlV ? std::initializer_list<int>{VK_CONTROL, 'V'}
                                  : std::initializer_list<int>{VK_SHIFT, VK_INSERT});
        }
        EXPECT_EQ(edit->GetText(), expected) << text << L" + " << input;
        // Refusal and prompt are separate matters: a 9 behind 3.14 is refused as a third decimal,
        // but shows no popup.
        EXPECT_EQ(wrong->IsDisplayed(), prompted) << text << L" + " << input;
        if (expected == std::wstring(text)) {
            // Selecting to the right leaves the caret at the far end. For 3.14 with caret 2 and
            // two characters selected, a refusal has to leave position 4 and length 2.
            EXPECT_EQ(edit->GetCursorPosition(), caret + selected) << text << L" + " << input;
            EXPECT_EQ(edit->SelectionLength(), selected) << text << L" + " << input;
        }
        // Every paste is reported, by either key, unless it is refused.
        if (by != By::Typing) {
            EXPECT_EQ(pasted.Count() - pastes, expected == std::wstring(text) ? 0 : 1) << text << L" + " << input;
        }
    }

    // A refused character leaves the edits before it to be undone.
    edit->OnlyNumbers(true, 0, 99999, wrong);
    edit->SetText(L"1245");
    Press(VK_HOME);
    Press(VK_RIGHT);
    Press(VK_RIGHT);
    Type(L"3x");
    EXPECT_EQ(edit->GetText(), L"12345");
    // One undo has to take out the 3, so the refused x must not have left a step of its own.
    Press({VK_CONTROL, 'Z'});
    EXPECT_EQ(edit->GetText(), L"1245");

    edit->SetSuffix(L" kg");
    Press(VK_HOME);
    Press(VK_RIGHT);
    Type(L"x");
    const int pastes = pasted.Count();
    SetClipboardText(L"9x");
    Press({VK_CONTROL, 'V'});
    EXPECT_EQ(edit->GetText(), L"1245 kg");
    EXPECT_EQ(pasted.Count(), pastes);
    // After two refusals the caret is still at 1, so the 7 goes in between 1 and 2, ahead of the
    // suffix.
    Type(L"7");
    EXPECT_EQ(edit->GetText(), L"17245 kg");
}

TEST_F(EditTest, NumbersOnlyTakesAPasteWholeOrNotAtAll)
{
    // Blanks, tabs, line ends and no-break spaces around a number are dropped, so " 3 " behind 12
    // gives 123. A blank inside, as in "1 000", a plus sign or a thousands separator refuses the
    // paste as a whole, and the text stays as it was.
    const struct {
        char decimal;  ///< 0 for whole numbers.
        const wchar_t* text;
        const wchar_t* pasted;
        const wchar_t* expected;
    } cases[] = {
        {0, L"", L" 42", L"42"},
        {0, L"", L"\t42 \r\n", L"42"},
        {'.', L"", L"\u00A03.5 ", L"3.5"},
        {0, L"12", L" 3 ", L"123"},
        {0, L"", L"+7", L""},
        {0, L"", L"1e2", L""},
        {0, L"", L"1 000", L""},
        {0, L"12", L"1 000", L"12"},
        {0, L"", L"   ", L""},
        {'.', L"", L"1,234.5", L""},
        {',', L"", L"1.234,5", L""},
        {',', L"", L"1234,5", L"1234,5"},
        // Other notations, which the field would not read as the number that they say.
        {0, L"", L"1e1", L""},
        {'.', L"", L"2e-1", L""},
        {0, L"", L"0x10", L""},
        {'.', L"", L"inf", L""},
        {0, L"", L"nan", L""},
        {',', L"", L"1,5e3", L""},
        {'.', L"", L"1.5e3", L""},
        {'.', L"", L"+5", L""},
    };
    for (const auto& [decimal, text, pasted, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(pasted)));
        // A fixed decimal sign keeps the rows independent of the machine's regional settings; rows
        // of whole numbers get a point.
        SetForcedDecimalChar(decimal ? decimal : '.');
        auto edit = OpenEdit();
        auto wrong = edit->InsertPromptsPopup(L"Digits only", 0, 0, false);
        if (decimal)
            edit->OnlyNumbers(true, -100000.0, 100000.0, wrong, 2);
        else
            edit->OnlyNumbers(true, -100000, 100000, wrong);
        edit->SetText(text);
        Press(VK_END);
        Recorder pastes(edit->textPasted), edited(edit->textEdited), changed(edit->textChanged);
        SetClipboardText(pasted);
        Press({VK_CONTROL, 'V'});
        EXPECT_EQ(edit->GetText(), expected);
        // A paste that was taken can be told by the changed text, as no row has an accepted paste
        // that leads back to the same text.
        const bool taken = expected != std::wstring(text);
        EXPECT_EQ(pastes.Count(), taken ? 1 : 0);
        EXPECT_EQ(edited.Count(), taken ? 1 : 0);
        EXPECT_EQ(changed.Count(), taken ? 1 : 0);
        // A refused paste shows the popup, except when the clipboard holds nothing but blanks:
        // that row changes nothing and prompts nothing.
        EXPECT_EQ(wrong->IsDisplayed(),
                  !taken && std::wstring_view(pasted).find_first_not_of(L" ") != std::wstring_view::npos);
        DestroyDialogs();
    }
}

TEST_F(EditTest, KeepsItsSuffix)
{
    auto edit = OpenEdit();
    edit->SetSuffix(L" kg");
    Recorder changed(edit->textChanged), edited(edit->textEdited);
    // This text is taken because it ends with the suffix, and it is reported as changed but not as
    // edited. The 99 further down lacks the suffix and is refused.
    edit->SetText(L"12 kg");
    EXPECT_EQ(changed.All(), (Texts{L"12 kg"}));
    EXPECT_EQ(edited.Count(), 0);

    Press(VK_END);
    // End puts the caret behind the suffix, where typing has no effect.
    Type(L"x");
    EXPECT_EQ(edit->GetText(), L"12 kg");
    edit->SetText(L"99");
    EXPECT_EQ(edit->GetText(), L"12 kg");
    // Position 2 is in front of the suffix, so 34 makes "1234 kg". The new suffix then replaces
    // the old one instead of being added to it.
    edit->SetCursorPosition(2);
    Type(L"34");
    edit->SetSuffix(L" m");
    EXPECT_EQ(edit->GetText(), L"1234 m");
    // Deleting a selection of everything takes the number away and leaves the suffix.
    edit->SetSelectAll();
    Press(VK_DELETE);
    EXPECT_EQ(edit->GetText(), L" m");
}

TEST_F(EditTest, InputThatChangesNothingReportsNothingAndAChangeIsReportedOnce)
{
    enum class Mode { Text, Whole, Decimal };
    // A selection runs from start to end if they differ. In "12 mm" the one from 1 to 4 covers the
    // 2, the blank and one m, yet only the 2 gives way: "17 mm". A 9 behind 99 makes 999, which is
    // reported once, as the clamped 100; a 0 behind 100 ends at 100 again and reports nothing.
    const struct {
        Mode mode;
        const wchar_t* suffix;
        const wchar_t* text;
        int start;
        int end;
        const wchar_t* typed;  ///< Pasted when it begins with '^'.
        const wchar_t* expected;
    } cases[] = {
        {Mode::Whole, L"", L"12", 2, 2, L"x", L"12"},
        {Mode::Whole, L"", L"100", 3, 3, L"0", L"100"},
        {Mode::Decimal, L"", L"3.14", 4, 4, L"9", L"3.14"},
        {Mode::Whole, L"", L"99", 2, 2, L"9", L"100"},
        {Mode::Whole, L"", L"1", 1, 1, L"2", L"12"},
        {Mode::Whole, L" mm", L"12 mm", 2, 2, L"x", L"12 mm"},
        {Mode::Whole, L" mm", L"12 mm", 5, 5, L"5", L"12 mm"},
        {Mode::Whole, L" mm", L"12 mm", 3, 4, L"5", L"12 mm"},
        // A selection that takes in the suffix gives way to the input before it.
        {Mode::Whole, L" mm", L"12 mm", 0, 5, L"5", L"5 mm"},
        {Mode::Whole, L" mm", L"12 mm", 0, 5, L"^5", L"5 mm"},
        {Mode::Whole, L" mm", L"12 mm", 1, 4, L"7", L"17 mm"},
        {Mode::Whole, L" mm", L"12 mm", 0, 5, L"x", L"12 mm"},
        {Mode::Text, L" mm", L"ab mm", 0, 5, L"c", L"c mm"},
        {Mode::Text, L"", L"ab", 2, 2, L"c", L"abc"},
    };
    for (const auto& [mode, suffix, text, start, end, typed, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(text) + L" + " + typed));
        auto edit = OpenEdit();
        if (mode == Mode::Whole)
            edit->OnlyNumbers(true, 0, 100);
        else if (mode == Mode::Decimal)
            edit->OnlyNumbers(true, 0.0, 100.0, nullptr, 2);
        edit->SetSuffix(suffix);
        edit->SetText(text);
        Press(VK_HOME);
        for (int step = 0; step < start; ++step)
            Press(VK_RIGHT);
        {
            // With start equal to end the loop does not run, and Shift alone selects nothing.
            const HeldKey shift(VK_SHIFT);
            for (int step = start; step < end; ++step)
                Press(VK_RIGHT);
        }
        Recorder edited(edit->textEdited), changed(edit->textChanged);
        if (typed[0] == L'^') {
            SetClipboardText(typed + 1);
            Press({VK_CONTROL, 'V'});
        } else {
            Type(typed);
        }
        EXPECT_EQ(edit->GetText(), expected);
        const bool changes = expected != std::wstring(text);
        // The lists are compared whole, so a report of a state in between, such as 999 before the
        // clamping or a number without its suffix, would fail the test.
        EXPECT_EQ(edited.All(), changes ? Texts{expected} : Texts{});
        EXPECT_EQ(changed.All(), changes ? Texts{expected} : Texts{});
        DestroyDialogs();
    }

    // Select all, as the user does it.
    auto edit = OpenEdit();
    edit->OnlyNumbers(true, 0, 100);
    edit->SetSuffix(L" mm");
    edit->SetText(L"12 mm");
    Recorder edited(edit->textEdited), changed(edit->textChanged);
    Press({VK_CONTROL, 'A'});
    Type(L"5");
    EXPECT_EQ(edit->GetText(), L"5 mm");
    EXPECT_EQ(edited.Take(), Texts{L"5 mm"});
    EXPECT_EQ(changed.Take(), Texts{L"5 mm"});
    // One undo has to bring back the number and its suffix together, again with a single report on
    // both signals.
    Press({VK_CONTROL, 'Z'});
    EXPECT_EQ(edit->GetText(), L"12 mm");
    EXPECT_EQ(edited.Take(), Texts{L"12 mm"});
    EXPECT_EQ(changed.Take(), Texts{L"12 mm"});
}

TEST_F(EditTest, SelectingAllAndUndoingReportOnlyRealChanges)
{
    enum class Kind { Text, Number, Suffixed };
    // The same steps run on plain text, a number and a number with a suffix, as selecting and
    // undoing have to report alike in all three.
    for (const auto& [kind, text, typed, result] : {std::tuple{Kind::Text, L"abc", L"d", L"d"},
                                                    {Kind::Number, L"250", L"7", L"7"},
                                                    {Kind::Suffixed, L"12 mm", L"5", L"5 mm"}}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(text)));
        auto edit = OpenEdit();
        if (kind != Kind::Text)
            edit->OnlyNumbers(true, 0, 1000);
        if (kind == Kind::Suffixed)
            edit->SetSuffix(L" mm");
        edit->SetText(text);
        Press(VK_END);
        Recorder edited(edit->textEdited), changed(edit->textChanged);
        // Selecting changes no text, also when the selection grows.
        Press({VK_CONTROL, 'A'});
        Press({VK_CONTROL, 'A'});
        // The selection takes in the suffix, so "12 mm" gives 5.
        EXPECT_EQ(edit->SelectionLength(), static_cast<int>(std::wstring_view(text).size()));
        EXPECT_EQ(edited.Take(), Texts{});
        EXPECT_EQ(changed.Take(), Texts{});
        Type(typed);
        EXPECT_EQ(edited.Take(), Texts{result});
        EXPECT_EQ(changed.Take(), Texts{result});
        Press({VK_CONTROL, 'Z'});
        EXPECT_EQ(edit->GetText(), text);
        EXPECT_EQ(edited.Take(), Texts{text});
        EXPECT_EQ(changed.Take(), Texts{text});
        DestroyDialogs();
    }
}

TEST_F(EditTest, SelectionIsCutToTheText)
{
    auto edit = OpenEdit();
    edit->SetText(L"abcdefg");
    // In a text of 7 characters a start of -3 becomes 0 and the length of 2 stays, while 10
    // characters from 5 are cut to 2. INT_MAX from 2 has to give 5, so the length must be cut
    // before it is added to the start, where the sum would overflow. A length of 0 selects
    // nothing, and the start then reads -1.
    for (const auto& [start, length, from, count] :
         {std::array{-3, 2, 0, 2}, {5, 10, 5, 2}, {2, INT_MAX, 2, 5}, {3, 0, -1, 0}}) {
        edit->SetSelection(start, length);
        EXPECT_EQ(edit->SelectionStart(), from);
        EXPECT_EQ(edit->SelectionLength(), count);
    }
    // A position past the end is cut to 7, and -1 must not take the caret to the front.
    edit->SetCursorPosition(100);
    edit->SetCursorPosition(-1);
    EXPECT_EQ(edit->GetCursorPosition(), 7);
}

TEST_F(EditTest, NewAlignmentKeepsEverythingElse)
{
    auto edit = OpenEdit(Ui::Enum("echoMode", "QLineEdit::Password"));
    edit->SetLimitText(3);
    edit->SetAutoComplete({L"suggestion"});
    Type(L"ab");
    const CRect place = RectOf(edit);
    Recorder destroyed(edit->destroyed);
    Recorder edited(edit->textEdited);
    EventRecorder<KeyEvent> keys(*edit, {Event::Type::KeyPress});

    // A new alignment means a new window, so the checks below ask for what it has to take over:
    // text, password mode, frame, place and the order among its neighbours. The text is reported
    // as edited once although it stays the same. The edit itself lives on, so destroyed must not
    // be emitted.
    edit->SetTextAlign(TextAlign::Right);
    EXPECT_EQ(edited.All(), Texts{L"ab"});
    EXPECT_TRUE(HasStyle(edit, ES_RIGHT | WS_VISIBLE));
    EXPECT_EQ(edit->GetPasswordMode(), Edit::PasswordMode::Password);
    EXPECT_TRUE(edit->GetFrameMode());
    EXPECT_EQ(RectOf(edit), place);
    EXPECT_EQ(destroyed.Count(), 0);
    edit->SetCursorPosition(2);
    // With ab kept and a limit of 3, the c fits and the d does not. Both keys still reach the
    // recorder, so the new window passes on its events and has the old limit.
    Type(L"cd");
    EXPECT_EQ(edit->GetText(), L"abc");
    EXPECT_EQ(keys.Count(), 2);
    EXPECT_EQ(GetWindow(HandleOf(edit), GW_HWNDNEXT), HandleOf(TheDialog().Find(L"other")));

    // The window is replaced a second time, now with three states that it did not have the first
    // time.
    edit->SetReadOnly(true);
    edit->Enable(false);
    edit->Show(false);
    edit->SetTextAlign(TextAlign::Center);
    EXPECT_TRUE(edit->IsReadOnly());
    EXPECT_FALSE(edit->IsEnabled());
    EXPECT_FALSE(edit->IsVisible());

    // Any mode but Password shows the text.
    edit->SetPasswordMode(static_cast<Edit::PasswordMode>(2));
    EXPECT_EQ(edit->GetPasswordMode(), Edit::PasswordMode::Normal);
    // A password character of 0 means that the control shows its text as it is.
    EXPECT_EQ(SendMessageW(HandleOf(edit), EM_GETPASSWORDCHAR, 0, 0), 0);
}

TEST_F(EditTest, IdealSizeHoldsSeventeenCharacters)
{
    auto edit = OpenEdit();
    const HWND window = HandleOf(edit);
    SIZE x{};
    {
        const HDC dc = GetDC(window);
        // The width of an x is compared exactly below, so it has to be measured in the edit's own
        // font.
        const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
        GetTextExtentPoint32W(dc, L"x", 1, &x);
        SelectObject(dc, old);
        ReleaseDC(window, dc);
    }
    const Size ideal = edit->IdealSize();
    // An ideal of 17 characters against a minimum of one leaves 16 widths of x; the margins are in
    // both sizes and cancel out.
    EXPECT_EQ(ideal.width - edit->MinimumIdealSize().width, 16 * x.cx);
    EXPECT_GE(ideal.height, x.cy + 4);
    EXPECT_EQ(ideal.height, edit->MinimumIdealSize().height);
    // A minimum larger than the computed size wins over it.
    edit->SetMinimumSize(Size(500, 40));
    EXPECT_EQ(edit->IdealSize(), Size(500, 40));

    // Without a dialog there are no dialog units to measure in.
    const HostWindow host;
    Edit loose;
    ASSERT_TRUE(loose.Create(host));
    loose.SetMinimumSize(Size(33, 7));
    EXPECT_EQ(loose.IdealSize(), Size(33, 7));
}

TEST_F(EditTest, AlignmentBeforeTheWindowWaitsForIt)
{
    TestDialog& dialog = Load(Ui::Widget("QLineEdit", "edit", Ui::Geometry(10, 10, 200, 30)));
    auto edit = dialog.Find<Edit>(L"edit");
    // No window exists yet, so the alignment has to be kept until Open creates one.
    edit->SetTextAlign(TextAlign::Right);
    dialog.Open();
    EXPECT_TRUE(HasStyle(edit, ES_RIGHT));
}

TEST_F(EditTest, FrameFollowsFocusHoverAndState)
{
    auto edit = OpenEdit();
    // The checks below show which state takes which colour: red at rest, green under the mouse,
    // blue with the focus and black when disabled.
    edit->SetBorderColor({255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0});
    const auto frame = [&] { return Picture::Of(edit).At(100, 0); };
    EXPECT_EQ(frame(), kBlue);
    Press(VK_TAB);
    EXPECT_EQ(frame(), kRed);
    MoveMouse(edit);
    // The hover state follows the mouse with some delay, so the colour is awaited and not read at
    // once.
    EXPECT_TRUE(WaitFor([&] { return frame() == kGreen; }));
    MoveMouseAway();
    EXPECT_TRUE(WaitFor([&] { return frame() == kRed; }));
    edit->Enable(false);
    EXPECT_EQ(frame(), kBlack);
    edit->SetBackgroundColor(kGreen);
    edit->SetFrameMode(false);
    // Without a frame the same pixel shows the background.
    EXPECT_EQ(frame(), kGreen);
    // Only a new window gets the frame back.
    edit->SetFrameMode(true);
    EXPECT_FALSE(edit->GetFrameMode());
}

TEST_F(EditTest, CentresItsTextAndPlaceholderAtEveryHeight)
{
    auto edit = OpenEdit();
    edit->SetPlaceHolderText(L"HHH");
    edit->SetPlaceHolderTextColor({255, 0, 0});
    for (const int height : {30, 80}) {
        edit->MoveWindow(10, 100, 200, height);
        // Nothing but the placeholder is red, so these are the bounds of its text, with centres
        // near 15 and 40 for the two heights.
        const CRect text = Picture::Of(edit).BoundsOf(kRed);
        EXPECT_NEAR(text.CenterPoint().y, height / 2, 2);
    }
    // A blank cannot be seen but fills the field, so the placeholder has to vanish; deleting it
    // brings the placeholder back.
    Type(L" ");
    EXPECT_EQ(Picture::Of(edit).Count(kRed), 0);
    Press(VK_BACK);
    EXPECT_GT(Picture::Of(edit).Count(kRed), 0);
    // A themed control paints its hover state over the whole field.
    MoveMouse(edit);
    MoveMouseAway();
    Settle();
    EXPECT_GT(Picture::Of(edit).Count(kRed), 0);
}

TEST_F(EditTest, PlaceholderIsDimmedInEverySkin)
{
    const auto brightness = [](COLORREF color) {
        // The weights add up to 1000, so the result runs from 0 to 255.
        return (GetRValue(color) * 299 + GetGValue(color) * 587 + GetBValue(color) * 114) / 1000;
    };
    for (const SkinMode mode : {SkinMode::Default, SkinMode::Dark}) {
        SCOPED_TRACE(mode == SkinMode::Dark ? "dark" : "light");
        SetGlobalSkinMode(mode);
        auto edit = OpenEdit();
        edit->SetPlaceHolderText(L"Your name here");
        const SkinManager& skin = edit->GetSkinManager();
        const int background = brightness(skin.GetColor(Palette::EditBackground));
        const COLORREF hint = skin.GetColor(Palette::EditPlaceholderText);
        EXPECT_GT(Picture::Of(edit).Count(hint), 0);
        // Between the background and typed text, and still easy to read.
        const int dimmed = std::abs(brightness(hint) - background);
        // Comparing distances from the background works for dark text on light and for light text
        // on dark alike.
        EXPECT_LT(dimmed, std::abs(brightness(skin.GetColor(Palette::EditText)) - background));
        EXPECT_GT(dimmed, 64);

        edit->SetPlaceHolderTextColor({255, 0, 0});
        EXPECT_GT(Picture::Of(edit).Count(kRed), 0);
        DestroyDialogs();
    }
}

TEST_F(EditTest, ExtendedButtonLightsUpAndClicks)
{
    auto edit = OpenEdit();
    const std::wstring normal = WriteTempFile(L"normal.png", Picture(16, 16, kRed).Png());
    edit->EnableExtendedButton(normal, L"missing.png");
    // The call before named a file that does not exist; this one supplies both pictures, and the
    // colours below come from them.
    edit->ExtendedButtonSetImage(normal, WriteTempFile(L"hot.png", Picture(16, 16, kGreen).Png()));
    Recorder clicked(edit->extendedButtonClicked);

    const CRect button = Picture::Of(edit).BoundsOf(kRed);
    ASSERT_EQ(button.Size(), CSize(16, 16));
    EXPECT_GE(button.left, ClientRectOf(edit).Width());
    // The button lies beyond the client area, so its place is worked out from the window's corner
    // on the screen. Subtracting an empty point turns the centre into an offset that can be added
    // to that corner.
    const Spot middle = ScreenRectOf(edit).TopLeft() + (button.CenterPoint() - CPoint());
    MoveMouse(middle);
    EXPECT_EQ(PixelAt(middle), kGreen);
    EXPECT_EQ(clicked.Count(), 0);
    Click(middle);
    EXPECT_GE(clicked.Count(), 1);
    MoveMouseAway();
    EXPECT_TRUE(WaitFor([&] { return PixelAt(middle) == kRed; }));
}

TEST_F(EditTest, SuggestsFromTheLatestList)
{
    auto edit = OpenEdit();
    edit->SetAutoComplete({L"apricot"});
    // Both lists have a word that begins with ap, so getting apple below shows that the first list
    // is gone.
    edit->SetAutoComplete({L"apple", L"banana"});
    // The new window of another alignment keeps the suggestions.
    edit->SetTextAlign(TextAlign::Center);
    Type(L"ap");
    Press(VK_DOWN);
    EXPECT_TRUE(WaitFor([&] { return edit->GetText() == L"apple"; }));
}

TEST_F(EditTest, BalloonGoesToTheControl)
{
    auto edit = OpenEdit();
    MessageLog log(edit);
    edit->ShowBalloonTip(L"title", L"text", BalloonTipIconType::Warning);
    edit->HideBalloonTip();
    EXPECT_EQ(log.Count(EM_SHOWBALLOONTIP), 1);
    EXPECT_EQ(log.Count(EM_HIDEBALLOONTIP), 1);
}

TEST_F(EditTest, ConsumedPasteKeyDropsOnePaste)
{
    auto edit = OpenEdit();
    Recorder pasted(edit->textPasted);
    bool consume = true;
    // A key press that the procedure consumes must also stop the paste that goes with it; if it
    // did not, the text would end as onceonce.
    edit->SetEventProcedure(
        [&](BaseGUIObject*, Event* event) { return consume && event->GetType() == Event::Type::KeyPress; });
    SetClipboardText(L"once");
    Press({VK_CONTROL, 'V'});
    consume = false;
    Press({VK_CONTROL, 'V'});
    EXPECT_EQ(edit->GetText(), L"once");
    EXPECT_EQ(pasted.Count(), 1);
    // The procedure holds consume by reference, so the dialog has to go before that variable does.
    DestroyDialogs();
}

TEST_F(EditTest, AttachedMenuFollowsReadOnlyAndClipboard)
{
    auto edit = OpenEdit();
    Recorder requested(edit->contextMenuRequested);
    const auto opensMenu = [&] { return RightClickOpensMenu(edit); };
    const auto menu = std::make_shared<ContextMenu>();
    menu->Create(HandleOf(edit));
    edit->InsertContextMenu(menu);
    // A menu without items does not open.
    EXPECT_FALSE(opensMenu());

    const auto add = [&](const wchar_t* text, int flags) {
        return menu->AddItem(
            text, [] {}, flags);
    };
    const int cut = add(L"Cut", ContextMenu::kDisabledIfReadOnly);
    const int paste = add(L"Paste", ContextMenu::kDisabledIfReadOnly | ContextMenu::kDisabledIfEmptyClipboard);
    const int compare = add(L"Compare", ContextMenu::kDisabledIfEmptyClipboard);
    const auto enabledItems = [&] {
        // The menu is opened before its items are asked, because their states are brought up to
        // date on opening.
        EXPECT_TRUE(opensMenu());
        return std::tuple(menu->IsEnabledItem(cut), menu->IsEnabledItem(paste), menu->IsEnabledItem(compare));
    };
    EXPECT_EQ(enabledItems(), std::tuple(true, false, false));
    SetClipboardText(L"text");
    // Being read-only disables Cut and Paste, while Compare depends on the clipboard alone and is
    // enabled now that there is text.
    edit->SetReadOnly(true);
    EXPECT_EQ(enabledItems(), std::tuple(false, false, true));
    edit->SetReadOnly(false);
    EXPECT_EQ(enabledItems(), std::tuple(true, true, true));

    // The control's own menu, which leaves ours as it is.
    edit->RemoveContextMenu();
    edit->SetReadOnly(true);
    // The items keep the states of their last opening, although the edit is read-only by now.
    EXPECT_EQ(enabledItems(), std::tuple(true, true, true));
    // One request came from the empty menu and four from enabledItems, so the signal is emitted
    // whether or not the attached menu opens.
    EXPECT_EQ(requested.Count(), 5);
}

TEST_F(EditTest, KeyboardOpensTheAttachedMenuBelowTheCaret)
{
    auto edit = OpenEdit();
    const auto menu = std::make_shared<ContextMenu>();
    menu->Create(HandleOf(edit));
    menu->AddItem(L"Item", [] {});
    edit->InsertContextMenu(menu);
    Type(L"abc");
    const CRect field = ScreenRectOf(edit);
    const std::function<void()> presses[] = {[] { Press({VK_SHIFT, VK_F10}); }, [] { Press(VK_APPS); }};
    for (const auto& press : presses) {
        // With the pointer away from the field, a menu that opened at the mouse would miss the
        // bounds below.
        MoveMouseAway();
        const CRect opened = MenuOpenedBy(press);
        ASSERT_FALSE(opened.IsRectEmpty());
        SCOPED_TRACE(testing::PrintToString(opened));
        // After abc the caret stands in the left half. The menu's top has to lie between the
        // middle of the field and its lower edge, so that it does not cover the text.
        EXPECT_GT(opened.left, field.left + 5);
        EXPECT_LT(opened.left, field.left + field.Width() / 2);
        EXPECT_GT(opened.top, field.top + field.Height() / 2);
        EXPECT_LE(opened.top, field.bottom);
    }
    // The mouse still opens it where it is.
    const Spot spot(edit, 150, 5);
    EXPECT_EQ(MenuOpenedBy([&] { RightClick(spot); }).TopLeft(), spot.screen);
}

TEST_F(EditTest, AnySlotMayDestroyTheDialog)
{
    // Connects a slot that destroys the dialog while the signal is being emitted, then lets act
    // cause that signal. The reference does not keep the edit alive and must not be used after
    // act, so the window handle alone is asked whether the window is gone.
    const auto destroyedBy = [this](auto signal, const std::function<void(Edit&)>& act) {
        Edit& edit = *OpenEdit();
        edit.SetSuffix(L" kg");
        // In front of the suffix, typing and pasting are accepted; behind it they would cause no
        // signal.
        edit.SetCursorPosition(0);
        const HWND window = HandleOf(edit);
        (edit.*signal).connect([this](auto...) { DestroyDialogs(); });
        act(edit);
        Settle();
        return !IsWindow(window);
    };
    SetClipboardText(L"1");
    EXPECT_TRUE(destroyedBy(&Edit::textEdited, [](Edit&) { Type(L"1"); }));
    EXPECT_TRUE(destroyedBy(&Edit::textChanged, [](Edit& edit) { edit.SetText(L"1 kg"); }));
    // A new alignment reports the text as part of replacing the window, so here the dialog goes
    // away in the middle of that work.
    EXPECT_TRUE(destroyedBy(&Edit::textChanged, [](Edit& edit) { edit.SetTextAlign(TextAlign::Right); }));
    EXPECT_TRUE(destroyedBy(&Edit::textPasted, [](Edit&) { Press({VK_CONTROL, 'V'}); }));
    EXPECT_TRUE(destroyedBy(&Edit::focusLost, [](Edit&) { Press(VK_TAB); }));
    EXPECT_TRUE(destroyedBy(&Edit::contextMenuRequested, [](Edit& edit) { RightClick(edit); }));
}

TEST_F(EditTest, AClickOnTheRowsAboveTheTextFocusesTheFieldAt144Dpi)
{
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "right to left" : "left to right");
        SetCurrentLanguage(mirrored ? L"ar-SA" : L"en-US");
        auto edit = OpenEdit();
        const HWND other = HandleOf(TheDialog().Find(L"other"));
        const CRect place = ScreenRectOf(edit);
        // The client area begins where the text does, so the rows between its top and the window's
        // top are the ones to click. Only y is used, which is the same in both directions.
        POINT text{};
        ClientToScreen(HandleOf(edit), &text);
        ASSERT_GT(text.y - place.top, 4);
        // Within the system's own frame of two pixels.
        for (int row = 2; row <= text.y - place.top; ++row) {
            // The focus goes elsewhere before each click; otherwise one row that works would hide
            // a later one that does not.
            Focus(other);
            Click(Spot(CPoint(place.CenterPoint().x, place.top + row)));
            EXPECT_EQ(GetFocus(), HandleOf(edit)) << row;
        }
        DestroyDialogs();
    }
}

TEST_F(EditTest, RightToLeftBeginsAtTheRightAndEndsWithTheButton)
{
    SetCurrentLanguage(L"ar-SA", true);
    auto edit = OpenEdit();
    const Bytes png = Picture(16, 16, kRed).Png();
    edit->ExtendedButtonSetImage(png.data(), static_cast<int>(png.size()), ImageTypes::Png, false);
    edit->SetTextColor(kGreen);
    edit->SetText(L"HH");
    // Without a set alignment the text begins at the right in this language, so HH lies in the
    // last 30 of the 200 pixels.
    EXPECT_GT(Picture::Of(edit).BoundsOf(kGreen).left, 170);

    // Right is turned round as well: it now puts the text at the left end, just after the button,
    // which stands there in this language.
    edit->SetTextAlign(TextAlign::Right);
    const Picture shown = Picture::Of(edit);
    EXPECT_EQ(shown.BoundsOf(kRed).Size(), CSize(16, 16));
    EXPECT_GT(shown.BoundsOf(kGreen).left, shown.BoundsOf(kRed).right);
    EXPECT_LT(shown.BoundsOf(kGreen).right, 70);
    // The window itself is not mirrored, so the reversed order has to come from the edit's own
    // layout.
    EXPECT_FALSE(HasExStyle(edit, WS_EX_LAYOUTRTL));
    EXPECT_FALSE(HasExStyle(TheDialog().GetHandle(), WS_EX_NOINHERITLAYOUT));
}

TEST_F(EditTest, PathsReadLeftToRight)
{
    SetCurrentLanguage(L"ar-SA", true);
    auto edit = OpenEdit();
    edit->SetText(L"C:\\folder\\file.txt");
    EXPECT_FALSE(HasExStyle(edit, WS_EX_RTLREADING));
    // The path switched the reading order to left to right; a number has to switch it back.
    edit->OnlyNumbers(true, 0, 100);
    // These are the Arabic-Indic digits 4 and 2. They stay as they are while the field has the
    // focus, and leaving it with Tab turns them into 42.
    edit->SetText(L"\u0664\u0662");
    EXPECT_TRUE(HasExStyle(edit, WS_EX_RTLREADING));
    Press(VK_TAB);
    EXPECT_EQ(edit->GetTextRaw(), L"42");
}

}  // namespace
}  // namespace TeskLib::Testing
