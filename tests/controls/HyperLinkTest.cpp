/*
 * Tests the stand-alone link and the link that a label embeds in its text. The first part tells
 * its two outcomes apart by a signal counter and by a marker file that a script leaves when the
 * URL is really opened. The second part looks for the link as a child window of the label and
 * compares its place with measured text widths. Both parts also destroy the dialog from inside a
 * click's slot, which is why window handles are fetched before the click.
 */
#include "support/DialogTest.h"

#include <TeskLib/HyperLinkElement.h>
#include <TeskLib/Label.h>
#include <TeskLib/SkinManager.h>
#include <TeskLib/platform/Gdi.h>

#include <filesystem>

namespace TeskLib::Testing {
namespace {

/// A script in place of an address: opening it leaves a file behind.
std::wstring MarkerUrl()
{
    // In a batch file %~dp0 is the folder of the script itself, so the marker lands beside it
    // whatever the working directory is. WasOpened looks for it in the temporary folder.
    return WriteTempFile(L"open.cmd", "@echo opened>\"%~dp0opened\"\r\n");
}

bool WasOpened()
{
    return std::filesystem::exists(TempDir() + L"opened");
}

class HyperLinkTest : public DialogTest {
protected:
    std::shared_ptr<HyperLinkElement> OpenLink()
    {
        auto link = OpenWidget<HyperLinkElement>("HyperLinkElement");
        link->SetText(L"A link");
        // Comes after SetText because the link fits itself to its text within the room given here.
        link->MoveWindow(10, 10, 200, 40);
        return link;
    }
};

TEST_F(HyperLinkTest, ShrinksToItsText)
{
    const auto link = OpenLink();
    const Size text = link->IdealSize();
    EXPECT_EQ(text.width, link->GetWidthForText(L"A link"));
    // The link is centred in the 40 pixels offered: a text 16 high would start at 10 + (40 - 16) /
    // 2 = 22.
    EXPECT_EQ(RectOf(link), CRect(CPoint(10, 10 + (40 - text.height) / 2), CSize(text.width, text.height)));

    link->SetText(L"A longer link");
    link->MoveWindow(10, 10, 200, 40);
    EXPECT_EQ(RectOf(link).Width(), link->GetWidthForText(L"A longer link"));
}

TEST_F(HyperLinkTest, ShowsRestHoverAndVisitedColours)
{
    const auto link = OpenLink();
    // An underline is nearly as long as the link is wide, so that many pixels of a colour show it
    // without its row being known.
    const auto underlinedIn = [&](COLORREF color) {
        return Picture::Of(link).Count(color) >= RectOf(link).Width() - 2;
    };
    // The focus is taken off here and again after the click, so that nothing drawn for a focused
    // link enters the comparison.
    SetFocus(nullptr);
    // The order is rest, visited, hover, as the checks below show: red at rest, blue under the
    // mouse, green once clicked.
    link->SetColors(RGBColor(255, 0, 0), RGBColor(0, 255, 0), RGBColor(0, 0, 255));
    EXPECT_EQ(link->GetVisitedColor().GetG(), 255);
    EXPECT_TRUE(underlinedIn(kRed));

    MoveMouse(link);
    EXPECT_TRUE(underlinedIn(kBlue));
    MoveMouse({TheDialog(), 300, 200});
    EXPECT_TRUE(underlinedIn(kRed));
    EXPECT_EQ(GetCapture(), nullptr);

    Click(link);
    SetFocus(nullptr);
    EXPECT_TRUE(link->GetVisited() && underlinedIn(kGreen));

    link->SetVisited(false);
    link->Enable(false);
    EXPECT_TRUE(underlinedIn(0xE5C8B3));
    // Text and colour stay the same for both counts, so the drop can come only from the missing
    // underline.
    const int withUnderline = Picture::Of(link).Count(0xE5C8B3);
    link->SetUnderline(false);
    EXPECT_LT(Picture::Of(link).Count(0xE5C8B3), withUnderline);
}

TEST_F(HyperLinkTest, AClickAndEnterEmitUntilTheLinkIsToOpenItsUrl)
{
    const auto link = OpenLink();
    const Recorder clicks(link->clicked);
    link->SetURL(MarkerUrl());
    Click(link);
    Press(VK_RETURN);
    Press(VK_SPACE);
    // The click and Enter emit once each; Space does not.
    EXPECT_EQ(clicks.Count(), 2);
    // Enter in a dialog can also close it, so the dialog is checked to be still there.
    ASSERT_TRUE(TheDialog().GetHandle());
    EXPECT_FALSE(WasOpened());

    link->SetbDefaultClickProcess(false);
    MoveMouseAway();
    Click(link);
    // The script runs in a process of its own, so the marker is waited for. The count then stays
    // at 2, since a link that opens its URL does not emit.
    EXPECT_TRUE(WaitFor(WasOpened));
    EXPECT_EQ(clicks.Count(), 2);
}

TEST_F(HyperLinkTest, EnterOpensTheUrlOfALinkThatDoesNotEmit)
{
    const auto link = OpenLink();
    const Recorder clicks(link->clicked);
    link->SetURL(MarkerUrl());
    link->SetbDefaultClickProcess(false);
    Focus(link);
    Press(VK_RETURN);
    EXPECT_TRUE(WaitFor(WasOpened));
    EXPECT_EQ(clicks.Count(), 0);
}

TEST_F(HyperLinkTest, WithoutAUrlItsControlKeepsTheFormerCaptionToShowAndOpen)
{
    const auto link = OpenWidget<HyperLinkElement>("HyperLinkElement");
    const std::wstring marker = MarkerUrl();
    // Of the two captions set before the empty one it is this first that stays in the control, as
    // the width measured below tells.
    link->SetText(marker);
    link->SetText(L"Open");
    link->SetText(L"");
    link->MoveWindow(0, 10, 600, 40);
    link->SetColors(RGBColor(255, 0, 0), RGBColor(0, 255, 0), RGBColor(0, 0, 255));
    SetFocus(nullptr);
    // Joined, the two are empty only if both are.
    EXPECT_EQ(link->GetText() + link->GetURL(), L"");
    EXPECT_EQ(link->IdealSize().width, link->GetWidthForText(marker));
    EXPECT_GT(Picture::Of(link).Count(kRed), 0);

    // A click opens what SetURL gave, which is nothing; Enter leaves it to the control.
    link->SetbDefaultClickProcess(false);
    MoveMouseAway();
    Click(link);
    // Gives a wrongly opened script time to show itself before its absence is checked.
    Settle();
    EXPECT_FALSE(WasOpened());
    Focus(link);
    Press(VK_RETURN);
    EXPECT_TRUE(WaitFor(WasOpened));
}

TEST_F(HyperLinkTest, ALinkAndALabelMayDieBeforeTheirDialog)
{
    TestDialog& dialog = Open("");
    {
        // The inner block ends the lives of label and link while the dialog goes on. The skin
        // change after it would reach dead objects if the dialog still listed them.
        Label label;
        HyperLinkElement link;
        ASSERT_TRUE(label.Create(dialog.GetHandle()) && link.Create(dialog.GetHandle()));
        label.SetText(L"a ", L"link", L"", L"");
        dialog.SetSkinMode(SkinMode::Dark);
        EXPECT_EQ(link.GetSkinManager().GetSkinMode(), SkinMode::Dark);
        EXPECT_EQ(label.GetSkinManager().GetSkinMode(), SkinMode::Dark);
    }
    dialog.SetSkinMode(SkinMode::Default);
    EXPECT_TRUE(ChildrenOf(dialog).empty());
}

TEST_F(HyperLinkTest, ASlotMayDestroyTheLink)
{
    for (const bool byKey : {false, true}) {
        // No shared pointer is kept, because one held here would keep the link alive through the
        // slot and hide a use after its destruction. For the same reason the code after the click
        // uses the handle alone.
        HyperLinkElement* link = OpenLink().get();
        const HWND window = HandleOf(link);
        link->clicked.connect([this] { DestroyDialogs(); });
        Focus(window);
        byKey ? Press(VK_RETURN) : Click(window);
        EXPECT_FALSE(IsWindow(window));
    }
}

class EmbeddedLinkTest : public DialogTest {
protected:
    Label& OpenLabel(const std::string& properties = {})
    {
        label_ = OpenWidget<Label>("QLabel", properties).get();
        label_->SetVCenter(false);
        return *label_;
    }

    // Throws if the label has no child window, so it is to be called once a text with a link has
    // been set.
    HWND Link() const { return ChildrenOf(label_).at(0); }

    /// From the label's left edge on the screen, mirrored or not.
    CRect LinkRect() const
    {
        Settle();
        CRect rect = ScreenRectOf(Link());
        rect.OffsetRect(-ScreenRectOf(label_).left, -ScreenRectOf(label_).top);
        return rect;
    }

    int Width(const std::wstring& text) const { return label_->GetWidthForText(text); }

private:
    Label* label_ = nullptr;
};

TEST_F(EmbeddedLinkTest, LiesOverItsWordsInEveryAlignmentAndDirection)
{
    for (const bool rightToLeft : {false, true}) {
        SetReadingDirection(rightToLeft ? ReadingDirection::RightToLeft : ReadingDirection::LeftToRight);
        Label& label = OpenLabel(Ui::Set("alignment", "Qt::AlignCenter"));
        label.SetText(L"see ", L"&link", L" for much more", L"");
        // The room left beside the text gives the expected indents: with a text 140 wide the slack
        // is 60 and the line starts at 0, 30 or 60. The ampersand marks a mnemonic and takes no
        // width.
        const int slack = 200 - Width(L"see link for much more");
        for (const auto& [align, indent] :
             {std::pair{TextAlign::Center, slack / 2}, {TextAlign::Left, 0}, {TextAlign::Right, slack}}) {
            label.SetTextAlign(align);
            // Measured from the side where reading starts, so TextAlign::Left means no indent in
            // both directions.
            const int fromStart = rightToLeft ? 200 - LinkRect().right : LinkRect().left;
            EXPECT_NEAR(fromStart, indent + Width(L"see "), 1) << rightToLeft << static_cast<int>(align);
            EXPECT_EQ(LinkRect().Width(), Width(L"link"));
        }
        DestroyDialogs();
    }
}

TEST_F(EmbeddedLinkTest, FollowsWrappingSpacingAndTheEllipsis)
{
    Label& label = OpenLabel();
    label.SetText(L"before ", L"the long link", L" after", L"");
    const int line = LinkRect().Height();
    // Too narrow for the words up to the link's end, so the link goes to the second line as a
    // whole.
    label.MoveWindow(10, 10, Width(L"before the long"), 100);
    EXPECT_EQ(LinkRect().TopLeft(), CPoint(0, line));
    label.SetLineSpacing(200);
    EXPECT_EQ(LinkRect().TopLeft(), CPoint(0, 2 * line));

    // Cutting the text puts it back on one line, where neither the wrapping nor the spacing of 200
    // moves the link any more.
    label.TruncateTextToEllipses(true);
    EXPECT_EQ(LinkRect().TopLeft(), CPoint(Width(L"before "), 0));
    EXPECT_TRUE(TextOf(Link()).starts_with(L"the") && TextOf(Link()).ends_with(L'\u2026'));
    // The room ends before the link begins, which leaves it a width of zero instead of a place
    // outside the label.
    label.MoveWindow(10, 10, Width(L"before"), 100);
    EXPECT_EQ(LinkRect().Width(), 0);
}

TEST_F(EmbeddedLinkTest, EmitsTheLabelsSignalAndTakesItsFocusAndColours)
{
    Label& label = OpenLabel();
    const Recorder clicks(label.clicked);
    label.SetLineSpacing(120);
    label.SetText(L"", L"link", L" more", L"an address that is never opened");
    // With this set, Enter and a click emit the label's signal and the address is left alone.
    label.SetbDefaultClickProcess(true);
    label.SetBackgroundColor(kGreen);
    label.SetHyperlinkColors(RGBColor(255, 0, 0), RGBColor(), RGBColor());
    label.SetFont({.size = 20});
    EXPECT_EQ(LinkRect().TopLeft(), CPoint(0, 0));
    EXPECT_GT(Picture::Of(Link()).Count(kGreen), 0);
    EXPECT_GT(Picture::Of(Link()).Count(kRed), 0);

    SetFocus(nullptr);
    Focus(label);
    // The label passes the focus on to the link's window.
    EXPECT_EQ(GetFocus(), Link());
    Press(VK_RETURN);
    Click(Link());
    EXPECT_EQ(clicks.Count(), 2);

    label.Enable(false);
    Click(Link());
    EXPECT_EQ(clicks.Count(), 2);

    label.Enable(true);
    const HWND window = HandleOf(label);
    label.clicked.connect([this] { DestroyDialogs(); });
    Click(Link());
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(EmbeddedLinkTest, KeepsTheFocusForAsLongAsItIsShown)
{
    Label& label = OpenLabel();
    label.SetText(L"a ", L"link", L"", L"");
    Focus(Link());
    const MessageLog log(Link());
    label.SetText(L"a ", L"new link", L"", L"");
    EXPECT_EQ(TextOf(Link()), L"new link");
    // The new text must go into the same window: replacing or hiding it even briefly would take
    // the focus away.
    EXPECT_EQ(log.Count(WM_KILLFOCUS), 0);
    label.SetText(L"plain");
    EXPECT_NE(GetFocus(), Link());
}

TEST_F(EmbeddedLinkTest, IsBoldOnlyWhileTheTextAroundItIs)
{
    Label& label = OpenLabel();
    const auto weight = [this] {
        return Platform::GetLogFont(reinterpret_cast<HFONT>(SendMessageW(Link(), WM_GETFONT, 0, 0))).lfWeight;
    };
    label.SetText(L"a ", L"link", L"", L"");
    label.SetFont({.bold = 1});
    EXPECT_EQ(weight(), FW_BOLD);
    // The font is not touched again, yet with a line spacing the link is no longer bold.
    label.SetLineSpacing(150);
    EXPECT_LT(weight(), FW_BOLD);
}

TEST_F(EmbeddedLinkTest, APlainTextOrAnEmptyLinkHidesIt)
{
    Label& label = OpenLabel();
    label.SetText(L"a", L"", L"b", L"address");
    EXPECT_FALSE(label.HasHyperlink());

    label.SetLineSpacing(150);
    label.SetText(L"a ", L"link", L"", L"");
    EXPECT_TRUE(IsWindowVisible(Link()));
    label.SetText(L"plain");
    // Neither a repaint nor giving the label the focus may bring the hidden link back.
    label.Update();
    SetFocus(nullptr);
    Focus(label);
    EXPECT_EQ(label.GetText(), L"plain");
    EXPECT_FALSE(IsWindowVisible(Link()) || GetFocus() == Link());

    label.SetText(L"a", L"", L"b", L"");
    // The link's window still exists, as Link() needs it to; it is merely hidden.
    EXPECT_FALSE(IsWindowVisible(Link()));
}

}  // namespace
}  // namespace TeskLib::Testing
