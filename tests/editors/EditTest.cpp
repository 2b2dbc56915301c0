#include "support/DialogTest.h"

#include <TeskLib/Config.h>
#include <TeskLib/Edit.h>
#include <TeskLib/PromptsPopup.h>

namespace TeskLib::Testing {
namespace {

using Texts = std::vector<std::wstring>;

class EditTest : public DialogTest {
protected:
    /// The edit has the focus; a second one, "other", follows it.
    std::shared_ptr<Edit> OpenEdit(const std::string& properties = {})
    {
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
    edit->SetText(L"\u202Bset\u202C");
    Press(VK_TAB);
    EXPECT_EQ(edited.All(), (Texts{L"a", L"ab"}));
    EXPECT_EQ(changed.Count(), 3);
    EXPECT_EQ(edit->GetText(), L"set");
    EXPECT_EQ(edit->GetTextRaw().size(), 5u);
    EXPECT_EQ(lost.Count(), 1);
}

TEST_F(EditTest, NumbersOnlyClampsAndPrompts)
{
    auto edit = OpenEdit();
    auto range = edit->InsertPromptsPopup(L"-10 to 100", 0, 0, false);
    edit->OnlyNumbers(true, -10, 100, nullptr, range);
    EXPECT_EQ(edit->IsSetOnlyNumbers(), 1);

    Type(L"1000");
    EXPECT_EQ(edit->GetText(), L"100");
    EXPECT_TRUE(range->IsDisplayed());
    edit->SetSelectAll();
    Type(L"-2");
    EXPECT_FALSE(range->IsDisplayed());
    Type(L"0");
    EXPECT_EQ(edit->GetText(), L"-10");

    Recorder pasted(edit->textPasted);
    edit->SetText(L"");
    SetClipboardText(L"1a2b");
    Press({VK_CONTROL, 'V'});
    EXPECT_EQ(pasted.All(), Texts{L"1a2b"});
    EXPECT_EQ(edit->GetText(), L"1");
}

TEST_F(EditTest, KeepsItsSuffix)
{
    auto edit = OpenEdit();
    edit->SetSuffix(L" kg");
    Recorder changed(edit->textChanged), edited(edit->textEdited);
    edit->SetText(L"12 kg");
    EXPECT_EQ(changed.Last(), L"12 kg");
    EXPECT_EQ(edited.Count(), 0);

    Press(VK_END);
    Type(L"x");
    EXPECT_EQ(edit->GetText(), L"12 kg");
    edit->SetText(L"99");
    EXPECT_EQ(edit->GetText(), L"12 kg");
    edit->SetCursorPosition(2);
    Type(L"34");
    edit->SetSuffix(L" m");
    EXPECT_EQ(edit->GetText(), L"1234 m");
    edit->SetSelectAll();
    Press(VK_DELETE);
    EXPECT_EQ(edit->GetText(), L" m");
}

TEST_F(EditTest, SelectionIsCutToTheText)
{
    auto edit = OpenEdit();
    edit->SetText(L"abcdefg");
    for (const auto& [start, length, from, count] :
         {std::array{-3, 2, 0, 2}, {5, 10, 5, 2}, {2, INT_MAX, 2, 5}, {3, 0, -1, 0}}) {
        edit->SetSelection(start, length);
        EXPECT_EQ(edit->SelectionStart(), from);
        EXPECT_EQ(edit->SelectionLength(), count);
    }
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
    EventRecorder<KeyEvent> keys(*edit, {Event::Type::KeyPress});

    edit->SetTextAlign(TextAlign::Right);
    EXPECT_TRUE(HasStyle(edit, ES_RIGHT | WS_VISIBLE));
    EXPECT_EQ(edit->GetPasswordMode(), Edit::PasswordMode::Password);
    EXPECT_TRUE(edit->GetFrameMode());
    EXPECT_EQ(RectOf(edit), place);
    EXPECT_EQ(destroyed.Count(), 0);
    edit->SetCursorPosition(2);
    Type(L"cd");
    EXPECT_EQ(edit->GetText(), L"abc");
    EXPECT_EQ(keys.Count(), 2);
    EXPECT_EQ(GetWindow(HandleOf(edit), GW_HWNDNEXT), HandleOf(TheDialog().Find(L"other")));

    edit->SetReadOnly(true);
    edit->Enable(false);
    edit->Show(false);
    edit->SetTextAlign(TextAlign::Center);
    EXPECT_TRUE(edit->IsReadOnly());
    EXPECT_FALSE(edit->IsEnabled());
    EXPECT_FALSE(edit->IsVisible());
}

TEST_F(EditTest, FrameFollowsFocusHoverAndState)
{
    auto edit = OpenEdit();
    edit->SetBorderColor({255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0});
    const auto frame = [&] { return Picture::Of(edit).At(100, 0); };
    EXPECT_EQ(frame(), kBlue);
    Press(VK_TAB);
    EXPECT_EQ(frame(), kRed);
    MoveMouse(edit);
    EXPECT_TRUE(WaitFor([&] { return frame() == kGreen; }));
    MoveMouseAway();
    EXPECT_TRUE(WaitFor([&] { return frame() == kRed; }));
    edit->Enable(false);
    EXPECT_EQ(frame(), kBlack);
    edit->SetBackgroundColor(kGreen);
    edit->SetFrameMode(false);
    EXPECT_EQ(frame(), kGreen);
}

TEST_F(EditTest, CentresItsTextAndPlaceholderAtEveryHeight)
{
    auto edit = OpenEdit();
    edit->SetPlaceHolderText(L"HHH");
    edit->SetPlaceHolderTextColor({255, 0, 0});
    for (const int height : {30, 80}) {
        edit->MoveWindow(10, 100, 200, height);
        const CRect text = Picture::Of(edit).BoundsOf(kRed);
        EXPECT_NEAR(text.CenterPoint().y, height / 2, 2);
    }
    Type(L" ");
    EXPECT_EQ(Picture::Of(edit).Count(kRed), 0);
    Press(VK_BACK);
    EXPECT_GT(Picture::Of(edit).Count(kRed), 0);
}

TEST_F(EditTest, ExtendedButtonLightsUpAndClicks)
{
    auto edit = OpenEdit();
    const std::wstring normal = WriteTempFile(L"normal.png", Picture(16, 16, kRed).Png());
    edit->EnableExtendedButton(normal, L"missing.png");
    edit->ExtendedButtonSetImage(normal, WriteTempFile(L"hot.png", Picture(16, 16, kGreen).Png()));
    Recorder clicked(edit->extendedButtonClicked);

    const CRect button = Picture::Of(edit).BoundsOf(kRed);
    ASSERT_EQ(button.Size(), CSize(16, 16));
    EXPECT_GE(button.left, ClientRectOf(edit).Width());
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
    edit->SetAutoComplete({L"apple", L"banana"});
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

TEST_F(EditTest, PathsReadLeftToRight)
{
    SetCurrentLanguage(L"ar-SA", true);
    auto edit = OpenEdit();
    edit->SetText(L"C:\\folder\\file.txt");
    EXPECT_FALSE(HasExStyle(edit, WS_EX_RTLREADING));
    edit->OnlyNumbers(true, 0, 100);
    edit->SetText(L"\u0664\u0662");
    EXPECT_TRUE(HasExStyle(edit, WS_EX_RTLREADING));
    Press(VK_TAB);
    EXPECT_EQ(edit->GetTextRaw(), L"42");
}

}  // namespace
}  // namespace TeskLib::Testing
