/*
 * Drives the whole-number and decimal spin edits through real windows, using keys, clicks, pastes
 * and direct calls, and compares the field's text, the stored value and the emitted signals with
 * what is expected. The fixture keeps the widget and the handles of its inner edit field and arrow
 * button, which must be filled in before the helpers for typing, pasting and clicking can reach
 * anything. Text and value are often checked apart, because half-typed input may leave the two
 * different until more digits arrive or the focus leaves. Signal recorders are emptied by Take, so
 * each later check sees only what happened since.
 */
#include "support/Accessible.h"
#include "support/DialogTest.h"

#include <TeskLib/DoubleSpinEdit.h>
#include <TeskLib/Edit.h>
#include <TeskLib/SkinManager.h>
#include <TeskLib/SpinEdit.h>
#include <TeskLib/TeskLibUtils.h>
#include <TeskLib/platform/ComPtr.h>

#include <commctrl.h>
#include <oleacc.h>

#include <climits>
#include <cmath>

namespace TeskLib::Testing {
namespace {

using Wholes = std::vector<long long>;
using WholeStep = std::tuple<long long, long long>;
using DecimalStep = std::tuple<double, double>;

/// Opens a focused spin edit between two others, "before" and "after".
template <typename Widget>
class SpinFixture : public DialogTest {
protected:
    // The extra properties go to the middle widget only; its neighbours exist so that Tab and
    // Shift+Tab have somewhere to go. The handles are looked up after opening because the edit and
    // arrow windows are children of the widget's own window. A second call in the same test points
    // all three members at the new dialog.
    void OpenSpin(const std::string& properties = {})
    {
        const char* className = std::is_same_v<Widget, SpinEdit> ? "QSpinBox" : "QDoubleSpinBox";
        TestDialog& dialog = Open(Ui::Widget(className, "before", Ui::Geometry(10, 10, 120, 30)) +
                                  Ui::Widget(className, "spin", Ui::Geometry(10, 50, 120, 30) + properties) +
                                  Ui::Widget(className, "after", Ui::Geometry(10, 90, 120, 30)));
        spin = dialog.Find<Widget>(L"spin");
        field = ChildrenOf(spin, WC_EDITW).at(0);
        button = ChildrenOf(spin, UPDOWN_CLASSW).at(0);
        Focus(field);
    }

    static std::string Range(int minimum, int maximum, int value)
    {
        return Ui::Number("minimum", minimum) + Ui::Number("maximum", maximum) + Ui::Number("value", value);
    }

    SkinManager& Skin() const { return const_cast<SkinManager&>(spin->GetSkinManager()); }
    std::wstring Text() const { return TextOf(field); }
    void Select(int start, int end) { SendMessageW(field, EM_SETSEL, start, end); }

    // An end of -1 selects to the end of the text, suffix included. The characters then arrive one
    // after another, so the widget judges every intermediate text: typing "425" is seen as 4, 42
    // and 425.
    void TypeOver(std::wstring_view text)
    {
        Select(0, -1);
        Type(text);
    }

    // Pastes with the real key combination, so the field sees Ctrl+V as from a user and judges the
    // text as a whole instead of character by character.
    void PasteOver(const std::wstring& text)
    {
        SetClipboardText(text);
        Select(0, -1);
        Press({VK_CONTROL, 'V'});
    }

    /// Beside the arrows.
    Spot Upper() const { return {button, ClientRectOf(button).Width() - 4, 4}; }
    Spot Lower() const { return {button, ClientRectOf(button).Width() - 4, ClientRectOf(button).Height() - 5}; }

    std::shared_ptr<Widget> spin;
    HWND field = nullptr;
    HWND button = nullptr;
};

using SpinEditTest = SpinFixture<SpinEdit>;
using DoubleSpinEditTest = SpinFixture<DoubleSpinEdit>;

class PicaSpinEditTest : public SpinFixture<DoubleSpinEdit> {
protected:
    // Pica support has to be on before the range is given as lengths; ShowsLengths expects a
    // length passed while support is off to have no effect.
    void OpenPicas(PicaPoint minimum, PicaPoint maximum)
    {
        OpenSpin();
        spin->SupportPicaPoints(true);
        spin->SetRange(minimum, maximum);
    }
};

// Sets everything up between loading and opening the dialog. The range 200 to 300 lifts the value
// to 200 at once, but opening puts the form's own range and value back, hence "0 px". Suffix and
// step survive: one press of Up gives 5.
TEST_F(SpinEditTest, CreationReplacesRangeAndValueOnly)
{
    TestDialog& dialog = Load(Ui::Widget("QSpinBox", "spin", Ui::Geometry(10, 10, 120, 30)));
    spin = dialog.Find<SpinEdit>(L"spin");
    spin->SetRange(200, 300);
    spin->SetSuffix(L" px");
    spin->SetStep(5);
    EXPECT_EQ(spin->GetValue(), 200);

    dialog.Open();
    field = ChildrenOf(spin, WC_EDITW).at(0);
    EXPECT_EQ(Text(), L"0 px");
    Press(VK_UP);
    EXPECT_EQ(Text(), L"5 px");
    EXPECT_EQ(spin->GetSuffix(), L" px");
}

// The value starts at 50 in 10 to 100. Setting 150 does not yield 100 while the last valid value
// is kept, whereas 3 is raised to 10, and setting 3 again reports nothing. Narrowing the range
// moves the value too: to 20 for 20..30, then to 7 for 0..7.
TEST_F(SpinEditTest, RangeHoldsForValuesSetByCode)
{
    OpenSpin(Range(10, 100, 50));
    Recorder values(spin->valueChanged);
    spin->SetValue(150);
    spin->SetValue(50);
    spin->SetValue(3);
    spin->SetValue(3);
    spin->SetRange(20, 30);
    spin->SetRange(0, 7);
    EXPECT_EQ(values.Take(), (Wholes{50, 10, 20, 7}));
    EXPECT_EQ(Text(), L"7");

    // With the correction off, a number that is too large becomes the maximum, so 150 now gives
    // 100.
    spin->LastValidValueCorrection(false);
    spin->SetRange(0, 100);
    spin->SetValue(150);
    EXPECT_EQ(values.Take(), Wholes{100});

    spin->LastValidValueCorrection(true);
    spin->SetValue(15);
    // A range whose minimum exceeds its maximum is ignored; otherwise 15 would have moved to 20 or
    // 10.
    spin->SetRange(20, 10);
    EXPECT_EQ(Text(), L"15");
}

// A lone 5 is below the minimum 10 but could still grow into 50, so the text stays and the value
// waits at 50. "005" has as many digits as the maximum 100 and is raised to 10. In "425" the last
// digit would exceed 100 and is dropped, leaving 42; with the correction off the same digit gives
// the maximum.
TEST_F(SpinEditTest, TypingWaitsForEnoughDigits)
{
    OpenSpin(Range(10, 100, 50));
    TypeOver(L"5");
    EXPECT_EQ(Text(), L"5");
    EXPECT_EQ(spin->GetValue(), 50);
    TypeOver(L"005");
    EXPECT_EQ(Text(), L"10");
    TypeOver(L"425");
    EXPECT_EQ(Text(), L"42");

    spin->LastValidValueCorrection(false);
    Type(L"5");
    EXPECT_EQ(spin->GetValue(), 100);
}

TEST_F(SpinEditTest, FiltersKeys)
{
    OpenSpin(Range(-100, 100, 5));
    MessageLog log(field);
    // The x is no digit and the minus is not at the front, so both are dropped. No balloon may
    // appear before a balloon text has been set.
    TypeOver(L"1x-2");
    EXPECT_EQ(Text(), L"12");
    EXPECT_EQ(log.Count(EM_SHOWBALLOONTIP), 0);

    spin->SetBalloonNaNtext(L"Title", L"Text");
    // An Arabic-Indic digit: a digit by Unicode, yet refused like a letter, which now shows the
    // balloon.
    Type(L"\u0663");
    EXPECT_EQ(log.Count(EM_SHOWBALLOONTIP), 1);

    // Each key is typed at the very start. The first minus turns 12 into -12, the second is
    // refused, and so is the 7, as nothing may stand before the sign.
    for (const wchar_t* key : {L"-", L"-", L"7"}) {
        Press(VK_HOME);
        Type(key);
    }
    EXPECT_EQ(Text(), L"-12");
    EXPECT_EQ(spin->GetValue(), -12);

    // The new range lifts -12 to 1. As no negative number fits any more, even a leading minus is
    // refused and the selected 1 stays.
    spin->SetRange(1, 100);
    TypeOver(L"-");
    EXPECT_EQ(Text(), L"1");
}

TEST_F(SpinEditTest, RefusedPasteBringsBackTextAndSelection)
{
    OpenSpin(Range(0, 100, 11));
    spin->SetSuffix(L" mm");
    // Too large, not a number, and far longer than any number: each must leave the old text with
    // its suffix.
    const std::wstring texts[] = {L"9999", L"12abc", std::wstring(20000, L'9')};
    for (const std::wstring& text : texts) {
        PasteOver(text);
        EXPECT_EQ(Text(), L"11 mm");
    }

    // As from the context menu, which types no character first.
    spin->SetValue(42);
    Select(1, 2);
    SetClipboardText(L"abc");
    SendMessageW(field, WM_PASTE, 0, 0);
    EXPECT_EQ(Text(), L"42 mm");
    // EM_GETSEL packs the selection's start into the low word and its end into the high word, so
    // this expects positions 1 to 2 again.
    EXPECT_EQ(SendMessageW(field, EM_GETSEL, 0, 0), MAKELONG(1, 2));

    // With a six-digit maximum the same "12abc" is taken instead of refused. The value is read
    // from its leading digits at once, and the text is tidied when the focus leaves.
    spin->SetRange(0, 100000);
    PasteOver(L"12abc");
    EXPECT_EQ(spin->GetValue(), 12);
    Press(VK_TAB);
    EXPECT_EQ(Text(), L"12 mm");
}

// After each kind of paste, typing must follow the typing rules again: 2 is below the minimum 10
// but has to stay as an unfinished number until the 0 makes it 20. State left over from the paste
// would correct or undo the 2.
TEST_F(SpinEditTest, PasteIsJudgedByItsOwnChangeOnly)
{
    OpenSpin(Range(10, 100, 50));
    // Taken, refused, and one that changes nothing.
    for (const std::wstring pasted : {L"55", L"abc", L""}) {
        SetClipboardText(pasted);
        // For the empty paste nothing is selected, so Ctrl+V has nothing to replace and the text
        // does not change.
        Select(0, pasted.empty() ? 0 : -1);
        Press({VK_CONTROL, 'V'});
        TypeOver(L"2");
        EXPECT_EQ(Text(), L"2") << pasted;
        Type(L"0");
        EXPECT_EQ(spin->GetValue(), 20) << pasted;
        spin->SetValue(50);
    }
}

TEST_F(SpinEditTest, RefusesNumbersInOtherNotations)
{
    // Runs with a short and a long maximum because pastes are treated differently: "12abc" is
    // refused up to 100 but taken up to 100000. Exponents, hex and the names of special values
    // must be refused in both cases.
    for (const int maximum : {99, 100000}) {
        OpenSpin(Range(0, maximum, 50));
        for (const wchar_t* text : {L"1e1", L"2e-1", L"0x10", L"inf", L"NaN", L"1,5e3", L"7E2"}) {
            PasteOver(text);
            EXPECT_EQ(Text(), L"50") << text << " " << maximum;
        }
        // A leading plus is accepted. It counts for the value at once and vanishes from the text
        // on leaving.
        PasteOver(L"+5");
        EXPECT_EQ(spin->GetValue(), 5);
        Press(VK_TAB);
        EXPECT_EQ(Text(), L"5");
    }
}

TEST_F(SpinEditTest, SuffixStaysAndIsNoNumber)
{
    OpenSpin(Range(0, 999, 4));
    spin->SetSuffix(L" m2");
    Type(L"5");
    // In "45 m2" this selects the 2 of the suffix. The typed 6 must land behind the number
    // instead, giving 456 with the suffix whole.
    Select(4, 5);
    Type(L"6");
    EXPECT_EQ(Text(), L"456 m2");

    Recorder values(spin->valueChanged);
    // Everything, the number alone, and the suffix's own digit in "456 m2". All three are expected
    // to leave the bare suffix, and leaving the field brings 456 back. Since the value itself
    // never moves, no change is reported.
    const std::pair<int, int> deletions[] = {{0, -1}, {0, 3}, {5, 6}};
    for (const auto& [start, end] : deletions) {
        Focus(field);
        Select(start, end);
        Press(VK_DELETE);
        EXPECT_EQ(Text(), L" m2");
        Press(VK_TAB);
        EXPECT_EQ(Text(), L"456 m2");
    }
    EXPECT_EQ(values.Count(), 0);
}

TEST_F(SpinEditTest, LeavingCorrectsTheText)
{
    OpenSpin(Range(-5, 100, 50));
    spin->LastValidValueCorrection(false);
    Recorder values(spin->valueChanged);
    // A lone minus is no number, so leaving restores 50 without a report. "-9" is below the
    // minimum -5 and stays unreported while being typed; only Tab turns it into -5.
    TypeOver(L"-");
    Press(VK_TAB);
    EXPECT_EQ(Text(), L"50");

    Focus(field);
    TypeOver(L"-9");
    EXPECT_EQ(values.Count(), 0);
    Press(VK_TAB);
    EXPECT_EQ(Text(), L"-5");
    EXPECT_EQ(values.Take(), Wholes{-5});

    // 2 to the power of 40 has 32 zero bits at the low end, so a value squeezed through 32 bits on
    // leaving would come out as 0.
    spin->SetRange(0, LLONG_MAX);
    spin->SetValue(1LL << 40);
    Focus(field);
    Press(VK_TAB);
    EXPECT_EQ(spin->GetValue(), 1LL << 40);
}

TEST_F(SpinEditTest, Steps)
{
    OpenSpin(Range(10, 12, 10));
    Recorder values(spin->valueChanged);
    Recorder steps(spin->stepped);
    Click(Upper());
    Press(VK_UP);
    Click(Upper());
    Press(VK_DOWN);
    Click(Lower());
    EXPECT_EQ(values.Take(), (Wholes{11, 12, 11, 10}));
    // The second number is the signed step when the move leaves no room for another one of that
    // size, and 0 otherwise. From 11 to 12 it is 1, as 13 is out of range; pushing on at 12 moves
    // nothing and gives 0; from 11 down to 10 it is -1.
    EXPECT_EQ(steps.Take(), (std::vector<WholeStep>{{11, 0}, {12, 1}, {12, 0}, {11, 0}, {10, -1}}));

    spin->SetValue(11);
    values.Take();
    // A step of 0 still reports each click or key press as a step, but never as a change of value.
    spin->SetStep(0);
    Click(Upper());
    Press(VK_DOWN);
    EXPECT_EQ(steps.Take(), (std::vector<WholeStep>{{11, 0}, {11, 0}}));
    EXPECT_EQ(values.Count(), 0);

    spin->SetRange(0, LLONG_MAX);
    spin->SetValue(1LL << 32);
    // Negating LLONG_MIN overflows, and so would adding the result to the value. Down with this
    // step therefore goes up, and both the step and the value are expected to stop at LLONG_MAX.
    spin->SetStep(LLONG_MIN);
    Press(VK_DOWN);
    EXPECT_EQ(steps.Last(), WholeStep(LLONG_MAX, LLONG_MAX));
    EXPECT_EQ(Text(), std::to_wstring(LLONG_MAX));
}

TEST_F(SpinEditTest, SlotMayDestroyTheDialog)
{
    for (const bool byClick : {false, true}) {
        OpenSpin();
        const HWND window = field;
        // Emptying the fixture's pointer first matters: otherwise it would keep the widget alive
        // after the dialog is gone, and the case of a widget dying inside its own signal would not
        // be tested. Typing and clicking reach the signal by different routes, so both are tried.
        std::exchange(spin, nullptr)->valueChanged.connect([this](long long) { DestroyDialogs(); });
        if (byClick)
            Click(Upper());
        else
            Type(L"7");
        EXPECT_FALSE(IsWindow(window));
    }
}

TEST_F(SpinEditTest, IsOneTabStopWithEventsAndAName)
{
    OpenSpin();
    EventRecorder<KeyEvent> keys(*spin, {Event::Type::KeyPress});
    Type(L"1");
    EXPECT_EQ(keys.Count(), 1);

    Press(VK_TAB);
    // The focus sits in the inner edit window, so its parent is compared with the neighbouring
    // widget. A single Tab must get there, without a stop at the arrows or the outer window.
    EXPECT_EQ(GetParent(GetFocus()), HandleOf(TheDialog().Find(L"after")));
    Press({VK_SHIFT, VK_TAB});
    EXPECT_EQ(GetFocus(), field);
    Press({VK_SHIFT, VK_TAB});
    EXPECT_EQ(GetParent(GetFocus()), HandleOf(TheDialog().Find(L"before")));
    EventRecorder focus(*spin, {Event::Type::FocusIn, Event::Type::FocusOut});
    // Focus given to the outer window has to pass on to the field. That detour through two windows
    // must count as one FocusIn and no FocusOut.
    SetFocus(HandleOf(spin));
    EXPECT_EQ(GetFocus(), field);
    EXPECT_EQ(focus.Count(Event::Type::FocusIn), 1);
    EXPECT_EQ(focus.Count(Event::Type::FocusOut), 0);

    const Platform::ComScope com;
    EXPECT_EQ(NameOf(AccessibleOf(field)), L"spin");
}

TEST_F(SpinEditTest, PaintsItsStates)
{
    OpenSpin();
    SkinManager& skin = Skin();
    // Red is the low byte of a COLORREF, so adding 20 gives every entry its own red, from 30 to
    // 170. Distinct colours are what lets a single pixel tell which entry was painted.
    COLORREF next = RGB(10, 200, 0);
    for (const Palette entry : {Palette::EditBackground, Palette::EditBorder, Palette::EditHoverBorder,
                                Palette::EditFocusBorder, Palette::ButtonBackground, Palette::ButtonHoverBackground,
                                Palette::ButtonPressedBackground, Palette::ButtonDisabledBackground})
        skin[entry] = next += 20;
    // Polls instead of looking once, since hover and repaint messages may be handled only after
    // the input call returns.
    const auto shows = [&](Spot spot, Palette entry) {
        return WaitFor([&] { return PixelAt(spot) == skin.GetColor(entry); });
    };
    const Spot border(spin, 50, 0);

    // Moves the focus away first; the border would otherwise show its focus colour.
    Press(VK_TAB);
    EXPECT_TRUE(shows(border, Palette::EditBorder));
    EXPECT_TRUE(shows({spin, 50, 1}, Palette::EditBackground));
    EXPECT_TRUE(shows(field, Palette::EditBackground));
    MoveMouse(field);
    EXPECT_TRUE(shows(border, Palette::EditHoverBorder));
    Click(field);
    EXPECT_TRUE(shows(border, Palette::EditFocusBorder));

    MoveMouse(Upper());
    EXPECT_TRUE(shows(Upper(), Palette::ButtonHoverBackground));
    EXPECT_TRUE(shows(Lower(), Palette::ButtonBackground));
    MouseDown(Lower());
    EXPECT_TRUE(shows(Lower(), Palette::ButtonPressedBackground));
    MouseUp();
    EXPECT_TRUE(shows(Lower(), Palette::ButtonHoverBackground));
    MoveMouseAway();
    EXPECT_TRUE(shows(Lower(), Palette::ButtonBackground));

    // A step by key leaves its half pressed until the button next sees the left button released.
    Press(VK_UP);
    MoveMouse(Upper());
    EXPECT_TRUE(shows(Upper(), Palette::ButtonPressedBackground));
    Click(Upper());
    EXPECT_TRUE(shows(Upper(), Palette::ButtonHoverBackground));
    MoveMouseAway();

    spin->Enable(false);
    EXPECT_FALSE(IsWindowEnabled(field));
    EXPECT_TRUE(shows(Upper(), Palette::ButtonDisabledBackground));
}

TEST_F(SpinEditTest, RoundCornersAndButtonFollowTheMirrorAt144Dpi)
{
    for (const bool mirrored : {false, true}) {
        SetCurrentLanguage(mirrored ? L"ar-SA" : L"en-US");
        OpenSpin();
        Skin()[Palette::EditFocusBorder] = kRed;
        const CRect whole = ScreenRectOf(spin);
        EXPECT_EQ(mirrored ? ScreenRectOf(button).left : ScreenRectOf(button).right,
                  mirrored ? whole.left : whole.right);
        const auto outerCorner = [&] { return Picture::Of(spin).At(mirrored ? whole.Width() - 1 : 0, 0); };
        // The distance from the widget's outer edge to where the text field begins, on the left
        // or, when mirrored, on the right. Taking it as an absolute screen distance lets the same
        // numbers hold for both directions.
        const auto textStart = [&] {
            const int x = mirrored ? ClientRectOf(field).right : 0;
            return std::abs(Spot(field, x, 0).screen.x - Spot(spin, 0, 0).screen.x);
        };
        const auto squareStart = textStart();

        spin->SetBorderRadius(6);
        EXPECT_NE(outerCorner(), kRed);
        // A radius of 6 at 144 DPI is 6 * 1.5 = 9 pixels, and the text moves in by that much to
        // clear the curve. A radius of -1 must behave as square corners.
        EXPECT_EQ(textStart(), squareStart + 9);
        spin->SetBorderRadius(-1);
        EXPECT_EQ(outerCorner(), kRed);
        EXPECT_EQ(textStart(), squareStart);
    }
}

/// Two pixels at 96 DPI: what a field's border and frame may take up.
int BorderWidth()
{
    // The cast cuts off the fraction: a scale of 1.5 gives 3 pixels, 1.25 gives 2.
    return static_cast<int>(2 * TeskLibUtils::GetScaleFactor());
}

/// How many rows of a window lie above the first dark pixel within its border, where a light skin has its text.
int RowsAboveText(WindowRef window)
{
    const Picture picture = Picture::Of(window);
    const int border = BorderWidth();
    for (int y = border; y < picture.Height() - border; ++y) {
        for (int x = border; x < picture.Width() - border; ++x) {
            const COLORREF pixel = picture.At(x, y);
            // A pixel is dark only if its brightest channel is below 128, so a strongly coloured
            // one does not pass for text. The row returned counts from the window's top, border
            // included; -1 means that no text was found.
            if (std::max({GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)}) < 128)
                return y;
        }
    }
    return -1;
}

TEST_F(SpinEditTest, TextLiesInTheMiddleAsALineEditsAt144Dpi)
{
    for (const bool mirrored : {false, true}) {
        SetCurrentLanguage(mirrored ? L"ar-SA" : L"en-US");
        TestDialog& dialog = Open(Ui::HBox({Ui::Widget("QPushButton", "button"), Ui::Widget("QLineEdit", "edit"),
                                            Ui::Widget("QSpinBox", "spin"), Ui::Widget("QDoubleSpinBox", "decimal")}));
        dialog.Find<Edit>(L"edit")->SetText(L"42");
        dialog.Find<SpinEdit>(L"spin")->SetValue(42);
        dialog.Find<DoubleSpinEdit>(L"decimal")->SetValue(42);
        const int lineEdit = RowsAboveText(dialog.Find(L"edit"));
        // Also catches the -1 of a picture without text, which could otherwise match an equally
        // empty spin edit below.
        EXPECT_GT(lineEdit, BorderWidth());

        for (const wchar_t* name : {L"spin", L"decimal"}) {
            const HWND field = ChildrenOf(dialog.Find(name), WC_EDITW).at(0);
            EXPECT_EQ(ScreenRectOf(field).Height(), ScreenRectOf(dialog.Find(L"edit")).Height()) << name;
            EXPECT_EQ(RowsAboveText(field), lineEdit) << name;
            // The rows above the text are the field's as well.
            const CRect place = ScreenRectOf(field);
            // At 144 DPI this is row 4 of the field, 3 for the border and 1 more, which lies in
            // the blank space over the digits.
            Click(Spot(CPoint(place.CenterPoint().x, place.top + BorderWidth() + 1)));
            EXPECT_EQ(GetFocus(), field) << name;
        }
        DestroyDialogs();
    }
}

TEST_F(SpinEditTest, IdealSizeFollowsTheRange)
{
    OpenSpin();
    const Size small = spin->IdealSize();
    EXPECT_GT(small.height, 0);
    spin->SetSuffix(L" kilometres");
    // The suffix does not count towards the ideal width, but the longest number of the range does,
    // here the minimum with its sign.
    EXPECT_EQ(spin->IdealSize(), small);
    spin->SetRange(-100000, 99);
    EXPECT_GT(spin->IdealSize().width, small.width);

    // A spin edit created directly on a window, without a dialog. Its value is set before it has a
    // size, and the later move must lay out its arrows and leave the text unscrolled.
    const HostWindow host;
    SpinEdit loose;
    ASSERT_TRUE(loose.Create(host));
    loose.SetValue(42);
    EXPECT_EQ(loose.IdealSize().height, 0);
    loose.MoveWindow(5, 5, 90, 24, true);
    EXPECT_EQ(RectOf(ChildrenOf(loose, UPDOWN_CLASSW).at(0)).right, 90);
    EXPECT_EQ(SendMessageW(ChildrenOf(loose, WC_EDITW).at(0), EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

TEST_F(DoubleSpinEditTest, WritesAndReadsItsDecimalCharacter)
{
    OpenSpin();
    EXPECT_EQ(Text(), L"0.00");
    spin->SetDecimalChar(',');
    // A digit cannot serve as separator, so the comma stays.
    spin->SetDecimalChar('5');
    EXPECT_EQ(Text(), L"0,00");

    Recorder values(spin->valueChanged);
    // The point is refused while the comma is the separator, and so is the second comma. "2," is
    // still 2, so only 2 and 2.5 are reported.
    TypeOver(L"2.,,5");
    EXPECT_EQ(Text(), L"2,5");
    EXPECT_EQ(values.Take(), (std::vector{2.0, 2.5}));

    // Neither the separator in the selection nor the one in the suffix stands in the way of a new one.
    spin->SetDecimalChar(0);
    spin->SetSuffix(L" in.");
    TypeOver(L"3.25");
    Select(0, 4);
    Type(L".5");
    EXPECT_EQ(Text(), L".5 in.");
    EXPECT_EQ(spin->GetValue(), 0.5);
}

TEST_F(DoubleSpinEditTest, ButtonPassesAFontToTheField)
{
    OpenSpin();
    const HFONT font = CreateFontW(30, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    EXPECT_EQ(SendMessageW(field, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));
    // WM_SETFONT hands over the handle only, so the font may be deleted only once the windows
    // using it are gone.
    DestroyDialogs();
    DeleteObject(font);
}

TEST_F(DoubleSpinEditTest, PrecisionKeepsDigitsAndStep)
{
    OpenSpin();
    spin->SetValue(1.25);
    // The digits are kept, not the number: 1.25 is 125 hundredths and becomes 125 thousandths,
    // 0.125. A negative precision is ignored. The step stays 1, as the next key press shows.
    spin->SetPrecision(3);
    spin->SetPrecision(-1);
    EXPECT_EQ(Text(), L"0.125");
    Press(VK_UP);
    EXPECT_EQ(spin->GetValue(), 1.125);

    Type(L"9");
    EXPECT_EQ(Text(), L"1.125");
    spin->LastValidValueCorrection(false);
    Type(L"9");
    EXPECT_EQ(Text(), L"0.000");
}

TEST_F(DoubleSpinEditTest, BoundsAreExact)
{
    OpenSpin();
    const struct {
        double minimum, maximum, wanted, value;
    } cases[] = {{0, 0.29, 0.29, 0.29}, {0.29, 1, 0, 0.29}, {0.07, 1, 0.07, 0.07}, {0.295, 1, 0, 0.3},
                 {-5, 5, 1e30, 5},      {-5, 5, -1e30, -5}, {-5, 5, NAN, -5},      {0, 1e300, 1e30, INT_MAX / 100.0},
                 {0, 0.295, 1, 0.29}};
    for (const auto& [minimum, maximum, wanted, value] : cases) {
        spin->SetRange(minimum, maximum);
        spin->SetValue(wanted);
        EXPECT_EQ(spin->GetValue(), value) << minimum << ".." << maximum << " " << wanted;
    }

    spin->SetRange(0.29, 1);
    spin->SetValue(1);
    PasteOver(L"0.29");
    EXPECT_EQ(spin->GetValue(), 0.29);
}

TEST_F(DoubleSpinEditTest, TypingStepsAndLeaving)
{
    OpenSpin(Range(50, 99, 60));
    // One digit before the separator is too few for a minimum of 50, so "1.5" leaves the value
    // alone. "12" has the two digits of the maximum and is raised to 50.
    TypeOver(L"1.5");
    EXPECT_EQ(spin->GetValue(), 60);
    TypeOver(L"12");
    EXPECT_EQ(Text(), L"50.00");

    spin->SetValue(60);
    spin->LastValidValueCorrection(false);
    TypeOver(L"1");
    Press(VK_TAB);
    EXPECT_EQ(spin->GetValue(), 50);

    spin->SetRange(0, 1);
    spin->SetValue(0.5);
    spin->SetStep(0.5);
    Recorder steps(spin->stepped);
    Click(Upper());
    Click(Upper());
    EXPECT_EQ(steps.Take(), (std::vector<DecimalStep>{{1, 0.5}, {1, 0}}));
}

TEST_F(DoubleSpinEditTest, ARefusedCharacterOrNumberReportsNothing)
{
    OpenSpin(Range(0, 10, 0));
    Recorder values(spin->valueChanged);
    // The comma is not the separator here and is dropped. The 5 would then make 35, above 10, and
    // is dropped too, so only the 3 is reported.
    TypeOver(L"3,5");
    EXPECT_EQ(values.Take(), (std::vector<double>{3}));
    EXPECT_EQ(spin->GetValue(), 3);
}

TEST_F(DoubleSpinEditTest, PasteIsJudgedByItsOwnChangeOnly)
{
    OpenSpin(Range(50, 99, 60));
    PasteOver(L"abcdef");
    EXPECT_EQ(Text(), L"60.00");
    TypeOver(L"7");
    Type(L"0");
    EXPECT_EQ(Text(), L"70");
    EXPECT_EQ(spin->GetValue(), 70);

    // Without a paste, a length below the minimum is raised to it at once.
    spin->SupportPicaPoints(true);
    spin->SetRange(PicaPoint{2, 0}, PicaPoint{10, 0});
    spin->SetValue(PicaPoint{5, 0});
    PasteOver(L"6");
    EXPECT_EQ(spin->GetPicaPointValue(), (PicaPoint{6, 0}));
    TypeOver(L"1");
    EXPECT_EQ(Text(), L"2p0.00");
}

TEST_F(DoubleSpinEditTest, RefusesNumbersInOtherNotations)
{
    // Default separator, comma, a long maximum, and picas. Each has to refuse all the texts, among
    // them "1,5e3" and "1p1e1", which begin like valid input in the comma and pica modes.
    const struct {
        char decimal;
        int maximum;
        bool picas;
        const wchar_t* shown;
    } modes[] = {
        {0, 99, false, L"50.00"}, {',', 99, false, L"50,00"}, {0, 99999, false, L"50.00"}, {0, 99, true, L"50p0.00"}};
    for (const auto& [decimal, maximum, picas, shown] : modes) {
        OpenSpin(Range(0, maximum, 50));
        spin->SetDecimalChar(decimal);
        if (picas) {
            spin->SupportPicaPoints(true);
            spin->SetRange(PicaPoint{0, 0}, PicaPoint{maximum, 0});
            spin->SetValue(PicaPoint{50, 0});
        }
        for (const wchar_t* text : {L"1e1", L"2e-1", L"0x10", L"inf", L"NaN", L"1,5e3", L"1.5E3", L"1p1e1"}) {
            PasteOver(text);
            EXPECT_EQ(Text(), shown) << text << " in " << shown << " up to " << maximum;
        }
        // Converts a length to picas as a plain number, 50p0 to 50, so that the same expectations
        // serve all four modes.
        const auto value = [&] {
            return picas ? TeskLibUtils::PicaToDouble(spin->GetPicaPointValue()) : spin->GetValue();
        };
        EXPECT_EQ(value(), 50);
        PasteOver(L"+5");
        EXPECT_EQ(value(), 5) << shown;
    }
}

TEST_F(PicaSpinEditTest, ShowsLengths)
{
    OpenPicas({-3, 0}, {10, 0});
    EXPECT_EQ(Text(), L"0p00");
    // A pica has 12 points, so 1p14 carries over to 2p2. Negative points make the whole length
    // negative, even where the picas are positive: 1 and -6 show as -1p6. 11.999 points round to
    // 12.00 and carry into the next pica, and -9 picas stop at the minimum.
    const std::pair<PicaPoint, const wchar_t*> cases[] = {{{1, 14}, L"2p2.00"},  {{0, -6}, L"-0p6.00"},
                                                          {{1, -6}, L"-1p6.00"}, {{2, 11.999}, L"3p0.00"},
                                                          {{-9, 0}, L"-3p0.00"}, {{3, 6.5}, L"3p6.50"}};
    for (const auto& [length, text] : cases) {
        spin->SetValue(length);
        EXPECT_EQ(Text(), text);
    }

    SetForcedDecimalChar(',');
    spin->SetPrecision(1);
    EXPECT_EQ(Text(), L"3p6,5");
    EXPECT_EQ(spin->GetPicaPointValue(), (PicaPoint{3, 6.5}));
    spin->SetRange(PicaPoint{1, 0}, PicaPoint{3, 0});
    EXPECT_EQ(Text(), L"3p0,0");

    // A minimum that the text cannot show.
    spin->SetRange(PicaPoint{4, 0.01}, PicaPoint{5, 0});
    // At one decimal the text can only show 4p0,0, which lies below the minimum. The value must
    // keep the exact bound and not be read back from the text.
    EXPECT_EQ(spin->GetPicaPointValue(), (PicaPoint{4, 0.01}));

    spin->SupportPicaPoints(false);
    spin->SetRange(0, 9);
    spin->SetValue(2.5);
    spin->SetValue(PicaPoint{1, 0});
    EXPECT_EQ(Text(), L"2p5");
    EXPECT_EQ(spin->GetPicaPointValue(), PicaPoint());
}

TEST_F(PicaSpinEditTest, ReadsTypedLengths)
{
    OpenPicas({1, 0}, {10, 0});
    spin->SetSuffix(L" pc");
    Recorder lengths(spin->picaValueChanged);
    // The first point is refused because it comes before the p, and the 7 because two decimals are
    // in place. Of the accepted keys only those that alter the length report, which gives four
    // lengths.
    TypeOver(L"2.p6.257");
    EXPECT_EQ(Text(), L"2p6.25 pc");
    EXPECT_EQ(lengths.Take(), (std::vector<PicaPoint>{{2, 0}, {2, 6}, {2, 6.2}, {2, 6.25}}));
    TypeOver(L"0");
    EXPECT_EQ(Text(), L"1p0.00 pc");

    spin->SetRange(PicaPoint{-3, 0}, PicaPoint{3, 0});
    spin->LastValidValueCorrection(false);
    TypeOver(L"-1p0");
    Press(VK_TAB);
    EXPECT_EQ(Text(), L"-1p0.00 pc");
}

TEST_F(PicaSpinEditTest, StepsWithoutDrift)
{
    OpenPicas({1, 0}, {4, 1});
    spin->SetStep(1.0);
    spin->SetValue(PicaPoint{2, 11});
    Recorder lengths(spin->picaValueChanged);
    Recorder steps(spin->picaStepped);
    Click(Upper());
    EXPECT_EQ(Text(), L"3p11.00");
    // From 3p11 another whole pica would reach 4p11, past the maximum 4p1, so the step itself is
    // reported, as with whole numbers.
    EXPECT_EQ(std::get<double>(steps.Last()), 1);

    spin->SetStep(PicaPoint{0, 1});
    for (int presses = 0; presses < 3; ++presses)
        Press(VK_UP);
    // 3p11 plus a point carries to exactly 4p0. Adding twelfths of a pica as floating point could
    // miss these exact comparisons. The third press finds the maximum already reached, so it
    // reports a step of 0 and no new length.
    EXPECT_EQ(lengths.Take(), (std::vector<PicaPoint>{{3, 11}, {4, 0}, {4, 1}}));
    EXPECT_EQ(steps.Last(), std::tuple(PicaPoint{4, 1}, 0.0));
}

}  // namespace
}  // namespace TeskLib::Testing
