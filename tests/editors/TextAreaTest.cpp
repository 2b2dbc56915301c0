#include "support/DialogTest.h"

#include <TeskLib/Config.h>
#include <TeskLib/MultiLineEdit.h>
#include <TeskLib/RichEdit.h>
#include <TeskLib/SkinManager.h>

namespace TeskLib::Testing {
namespace {

/// The height of a line in the font of the field.
int LineHeightOf(const std::shared_ptr<MultiLineEdit>& edit)
{
    TEXTMETRICW metrics{};
    const HWND window = HandleOf(edit);
    const HDC dc = GetDC(window);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return metrics.tmHeight;
}

class MultiLineEditTest : public DialogTest {
protected:
    using flag = MultiLineEdit::flag;

    std::shared_ptr<MultiLineEdit> edit = Open(Ui::Widget("QPlainTextEdit", "edit", Ui::Geometry(10, 10, 200, 60)) +
                                               Ui::Widget("QLineEdit", "other", Ui::Geometry(220, 10, 100, 30)))
                                              .Find<MultiLineEdit>(L"edit");
};

TEST_F(MultiLineEditTest, AdaptiveHeightFollowsTheLines)
{
    edit->SetAdaptiveHeight(true);
    Recorder edited(edit->textEdited), changed(edit->textChanged);
    Type(L"a");
    const CSize oneLine = RectOf(edit).Size();
    Press(VK_RETURN);
    const int line = RectOf(edit).Height() - oneLine.cy;
    EXPECT_EQ(line, LineHeightOf(edit));
    Press(VK_RETURN);
    EXPECT_EQ(RectOf(edit).Size(), CSize(200, oneLine.cy + 2 * line));
    EXPECT_EQ(SendMessageW(HandleOf(edit), EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    edit->SetSel({1, -1});
    Press(VK_DELETE);
    EXPECT_EQ(RectOf(edit).Size(), oneLine);
    EXPECT_EQ(edited.Count(), 4);
    EXPECT_EQ(changed.Count(), 4);
}

using AdaptiveMultiLineEditTest = DialogTest;

TEST_F(AdaptiveMultiLineEditTest, LayoutFollowsTheLines)
{
    const std::string rest = "<spacer name=\"rest\">\n" + Ui::Enum("orientation", "Qt::Vertical") +
                             Ui::Size("sizeHint", 20, 40) + "</spacer>\n";
    TestDialog& dialog = Open(Ui::Geometry(0, 0, 300, 300) + Ui::VBox({Ui::Widget("QPlainTextEdit", "edit"),
                                                                       Ui::Widget("QLineEdit", "below"), rest}),
                              Resizable());
    const auto edit = dialog.Find<MultiLineEdit>(L"edit");
    const auto below = dialog.Find(L"below");
    const CRect laidOut = RectOf(edit);
    const int gap = RectOf(below).top - laidOut.bottom;

    edit->SetAdaptiveHeight(true);
    Focus(edit);
    Type(L"a");
    const CRect oneLine = RectOf(edit);
    EXPECT_LT(oneLine.Height(), laidOut.Height());
    const int line = LineHeightOf(edit);
    const auto expectLines = [&](int lines) {
        EXPECT_EQ(RectOf(edit), CRect(laidOut.TopLeft(), CSize(laidOut.Width(), oneLine.Height() + (lines - 1) * line)))
            << lines << " lines";
        EXPECT_EQ(RectOf(below).top, RectOf(edit).bottom + gap);
    };
    expectLines(1);
    Press(VK_RETURN);
    expectLines(2);
    Type(L"b");
    Press(VK_RETURN);
    expectLines(3);
    EXPECT_EQ(SendMessageW(HandleOf(edit), EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    Press(VK_BACK);
    Press(VK_BACK);
    expectLines(2);
    Press(VK_BACK);
    expectLines(1);

    // The width is the layout's, and the lines that wrap follow it.
    for (int words = 0; SendMessageW(HandleOf(edit), EM_GETLINECOUNT, 0, 0) < 2 && words < 100; ++words)
        Type(L" ab");
    expectLines(2);
    const CRect client = ClientRectOf(dialog);
    ResizeClient(dialog, client.Width() + 100, client.Height());
    EXPECT_EQ(RectOf(edit).Size(), CSize(laidOut.Width() + 100, oneLine.Height()));
    ResizeClient(dialog, client.Width(), client.Height());
    expectLines(2);

    edit->SetAdaptiveHeight(false);
    Settle();
    EXPECT_EQ(RectOf(edit), laidOut);
}

TEST_F(AdaptiveMultiLineEditTest, AskedForBeforeTheWindowExistsTakesEffectWithIt)
{
    TestDialog& dialog = Load(Ui::Geometry(0, 0, 300, 300) + Ui::VBox({Ui::Widget("QPlainTextEdit", "edit")}));
    const auto edit = dialog.Find<MultiLineEdit>(L"edit");
    edit->SetAdaptiveHeight(true);
    dialog.Open();
    Focus(edit);
    Type(L"a");
    const int oneLine = RectOf(edit).Height();
    Press(VK_RETURN);
    Press(VK_RETURN);
    EXPECT_EQ(SendMessageW(HandleOf(edit), EM_GETLINECOUNT, 0, 0), 3) << "The field refused a line.";
    EXPECT_EQ(RectOf(edit).Height(), oneLine + 2 * LineHeightOf(edit));
}

TEST_F(AdaptiveMultiLineEditTest, StaysAdaptiveWhenItsDialogIsShownAgain)
{
    TestDialog& dialog = Open(Ui::Geometry(0, 0, 300, 300) + Ui::VBox({Ui::Widget("QPlainTextEdit", "edit")}));
    const auto edit = dialog.Find<MultiLineEdit>(L"edit");
    edit->SetAdaptiveHeight(true);
    dialog.Done(Dialog::DoneState::Cancel);
    Settle();
    ASSERT_EQ(dialog.GetHandle(), nullptr);
    dialog.Open();

    Focus(edit);
    Type(L"a");
    const int oneLine = RectOf(edit).Height();
    Press(VK_RETURN);
    Press(VK_RETURN);
    EXPECT_EQ(SendMessageW(HandleOf(edit), EM_GETLINECOUNT, 0, 0), 3) << "The field refused a line.";
    EXPECT_EQ(RectOf(edit).Height(), oneLine + 2 * LineHeightOf(edit));
}

TEST_F(MultiLineEditTest, SelectionSurvivesUnseenWithoutTheFocus)
{
    const_cast<SkinManager&>(edit->GetSkinManager())[Palette::EditText] = kGreen;
    edit->SetText(L"ab\r\ncd");
    edit->SetSel({4, 6});
    edit->SetSel({5, 2});
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_GT(Picture::Of(edit).Count(highlight), 0);
    Focus(TheDialog().Find(L"other"));
    EXPECT_EQ(Picture::Of(edit).Count(highlight), 0);
    // The selected line in the colours of the rest, whatever the skin.
    const Picture unseen = Picture::Of(edit);
    EXPECT_GT(unseen.Count(kGreen), 0);
    SendMessageW(HandleOf(edit), EM_SETSEL, 0, 0);
    EXPECT_EQ(Picture::Of(edit), unseen);
    SendMessageW(HandleOf(edit), EM_SETSEL, 4, 6);
    Press(VK_TAB);
    ASSERT_EQ(GetFocus(), HandleOf(edit));
    EXPECT_EQ(edit->GetSel().start, 4);
    EXPECT_EQ(edit->GetSel().end, 6);
}

TEST_F(MultiLineEditTest, BarsComeAndGoAsNeeded)
{
    edit->SetStyle(flag::None, flag::AutoVScroll | flag::AutoHScroll);
    edit->SetScrollBarPolicy(MultiLineEdit::ScrollBarPolicy::AlwaysOn);
    EXPECT_TRUE(HasStyle(edit, WS_HSCROLL | WS_VSCROLL));
    edit->SetScrollBarPolicy(MultiLineEdit::ScrollBarPolicy::AsNeeded);
    EXPECT_FALSE(HasStyle(edit, WS_HSCROLL) || HasStyle(edit, WS_VSCROLL));
    const auto barsFor = [&](const std::wstring& text) {
        edit->SetText(text);
        Settle();
        return std::pair(HasStyle(edit, WS_HSCROLL), HasStyle(edit, WS_VSCROLL));
    };
    EXPECT_EQ(barsFor(L"1\r\n2\r\n3\r\n4\r\n5\r\n6"), std::pair(false, true));
    EXPECT_EQ(barsFor(L"short"), std::pair(false, false));
    EXPECT_EQ(barsFor(std::wstring(100, L'w')), std::pair(true, false));

    edit->SetStyle(flag::AutoHScroll, flag::AutoHScroll);
    EXPECT_GT(SendMessageW(HandleOf(edit), EM_GETLINECOUNT, 0, 0), 1);
}

TEST_F(MultiLineEditTest, NewWindowKeepsTextLimitAndReadOnly)
{
    // The system's multi-line edit does not report a text that is set.
    Recorder changed(edit->textChanged);
    edit->SetText(L"set");
    EXPECT_EQ(changed.Count(), 0);
    edit->SetText(L"");

    edit->SetLimitText(3);
    edit->SetLimitText(0);
    Type(L"ab");
    edit->SetStyle(flag::None, flag::AutoHScroll);
    Type(L"xy");
    EXPECT_EQ(edit->GetText(), L"xab");
    edit->SetStyle(flag::Border, flag::ReadOnly | flag::AutoVScroll);
    EXPECT_TRUE(HasStyle(edit, ES_READONLY));
    EXPECT_FALSE(HasExStyle(edit, WS_EX_CLIENTEDGE));
}

using TextAreaTest = DialogTest;

TEST_F(TextAreaTest, TabMovesOnAndTypesNothing)
{
    for (const char* className : {"QPlainTextEdit", "QTextEdit"}) {
        SCOPED_TRACE(className);
        TestDialog& dialog = Open(Ui::Widget("QLineEdit", "before", Ui::Geometry(10, 10, 100, 30)) +
                                  Ui::Widget(className, "area", Ui::Geometry(10, 50, 200, 60)) +
                                  Ui::Widget("QLineEdit", "after", Ui::Geometry(10, 120, 100, 30)));
        const HWND before = HandleOf(dialog.Find(L"before")), area = HandleOf(dialog.Find(L"area"));
        const HWND after = HandleOf(dialog.Find(L"after"));
        for (int pass = 0; pass < 2; ++pass) {
            Focus(before);
            Press(VK_TAB);
            ASSERT_EQ(GetFocus(), area);
            Press(VK_TAB);
            EXPECT_EQ(GetFocus(), after);
            Press({VK_SHIFT, VK_TAB});
            Press({VK_SHIFT, VK_TAB});
            EXPECT_EQ(GetFocus(), before);
        }
        EXPECT_EQ(TextOf(area), L"");

        // A tab character comes in by a paste.
        Focus(area);
        SetClipboardText(L"a\tb");
        Press({VK_CONTROL, 'V'});
        EXPECT_EQ(TextOf(area), L"a\tb");
        EXPECT_EQ(GetFocus(), area);
        DestroyDialogs();
    }
}

using MirroredMultiLineEditTest = DialogTest;

TEST_F(MirroredMultiLineEditTest, HasItsScrollBarAtTheLeft)
{
    SetCurrentLanguage(L"ar-SA", true);
    auto edit = OpenWidget<MultiLineEdit>("QPlainTextEdit");
    edit->SetStyle(MultiLineEdit::flag::None, MultiLineEdit::flag::AutoVScroll);
    edit->SetScrollBarPolicy(MultiLineEdit::ScrollBarPolicy::AlwaysOn);
    const_cast<SkinManager&>(edit->GetSkinManager())[Palette::EditBackground] = kGreen;
    edit->Update();
    EXPECT_GT(Picture::Of(edit).BoundsOf(kGreen).left, GetSystemMetrics(SM_CXVSCROLL));
}

using RichEditTest = DialogTest;

TEST_F(RichEditTest, PositionsCountLineBreaksAsTheTextDoes)
{
    auto edit = OpenWidget<RichEdit>("QTextEdit");
    Type(L"ab");
    Press(VK_RETURN);
    Type(L"cd");
    Press({VK_SHIFT, VK_HOME});
    EXPECT_EQ(edit->GetText(), L"ab\r\ncd");
    EXPECT_EQ(std::pair(edit->GetSel().start, edit->GetSel().end), std::pair(4, 6));

    edit->SetSel({1, 5});
    edit->SetSel({3, 1});
    Type(L"-");
    EXPECT_EQ(edit->GetText(), L"a-d");
}

TEST_F(RichEditTest, FormatsOnlyASelection)
{
    auto edit = OpenWidget<RichEdit>("QTextEdit");
    Recorder edited(edit->textEdited), changed(edit->textChanged);
    edit->SetText(L"HHHH");
    EXPECT_EQ(changed.Count(), 1);
    EXPECT_EQ(edited.Count(), 0);

    edit->SetSel({0, 2});
    edit->SetSelectionCharFormat({12, -1, RichEdit::CharFormat_::kItalic, L"Tahoma"});
    edit->SetSelectionCharFormat({-1, kRed, RichEdit::CharFormat_::kBold, L""});
    const auto format = edit->GetSelectionCharFormat();
    EXPECT_EQ(std::tuple(format.size, format.color, format.effects, format.faceName),
              std::tuple(12, 255, 1, std::wstring(L"Tahoma")));

    edit->SetSel({4, 4});
    edit->SetSelectionCharFormat({30, -1, 0, L""});
    EXPECT_NE(edit->GetSelectionCharFormat().size, 30);
    edit->Enable(false);
    EXPECT_GT(Picture::Of(edit).Count(kRed), 0);
    edit->Enable(true);
    edit->SetText(L"HHHH");
    EXPECT_EQ(Picture::Of(edit).Count(kRed), 0);
    EXPECT_EQ(edited.Count(), 0);

    edit->setAcceptRichText(true);
    EXPECT_FALSE(edit->acceptRichText());
}

TEST_F(RichEditTest, FollowsTheDarkSkinAndShowsItsSelectionAgain)
{
    SetGlobalSkinMode(SkinMode::Dark);
    auto edit =
        Open(Ui::VBox({Ui::Widget("QTextEdit", "edit"), Ui::Widget("QLineEdit", "other")})).Find<RichEdit>(L"edit");
    const SkinManager& skin = edit->GetSkinManager();
    edit->SetText(L"HHHH");
    EXPECT_EQ(PixelAt(edit), skin.GetColor(Palette::RichEditBackground));
    EXPECT_EQ(Picture::Of(edit).At(50, 0), skin.GetColor(Palette::RichEditFocusBorder));

    edit->SetSel({0, -1});
    Focus(TheDialog().Find(L"other"));
    EXPECT_EQ(Picture::Of(edit).At(50, 0), skin.GetColor(Palette::RichEditBorder));
    EXPECT_GT(Picture::Of(edit).Count(skin.GetColor(Palette::RichEditText)), 0);
    Focus(edit);
    EXPECT_GT(Picture::Of(edit).Count(GetSysColor(COLOR_HIGHLIGHT)), 0);

    Focus(TheDialog().Find(L"other"));
    MoveMouse(edit);
    EXPECT_TRUE(WaitFor([&] { return Picture::Of(edit).At(50, 0) == skin.GetColor(Palette::RichEditHoverBorder); }));
    MoveMouseAway();
    EXPECT_TRUE(WaitFor([&] { return Picture::Of(edit).At(50, 0) == skin.GetColor(Palette::RichEditBorder); }));

    // Text in one colour takes on that of a disabled field.
    SkinManager& own = const_cast<SkinManager&>(skin);
    own[Palette::RichEditDisabledBackground] = kBlue;
    own[Palette::RichEditDisabledText] = kGreen;
    edit->Enable(false);
    EXPECT_EQ(PixelAt(edit), kBlue);
    EXPECT_GT(Picture::Of(edit).Count(kGreen), 0);
    EXPECT_EQ(Picture::Of(edit).Count(skin.GetColor(Palette::RichEditText)), 0);
}

}  // namespace
}  // namespace TeskLib::Testing
