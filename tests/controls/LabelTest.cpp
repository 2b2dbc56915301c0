/*
 * Checks a label by comparing its size hints with measured text and by looking for ink in pictures
 * of it. Most tests share one label of 200 x 100 whose height is fixed, so expected places can be
 * worked out from those two numbers. The others load dialogs with several labels to see how
 * layout, frames and settings made before the window exists take effect. Pictures and GIF frames
 * are built in memory, so the colours to look for are known beforehand.
 */
#include "support/DialogTest.h"

#include <TeskLib/Label.h>

#include <sstream>

namespace TeskLib::Testing {
namespace {

const std::string kLongText = "one two three four five six seven eight nine ten eleven twelve thirteen fourteen";

/// The smallest rectangle around everything that differs from the background.
CRect InkOf(const Picture& picture, COLORREF background = kWhite)
{
    // Starts empty, and a union with an empty rectangle gives the other one, so the first inked
    // pixel sets it. A blank picture returns it empty.
    CRect ink;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.At(x, y) != background)
                ink = ink | CRect(x, y, x + 1, y + 1);
        }
    }
    return ink;
}

CRect InkOf(WindowRef window, COLORREF background = kWhite)
{
    return InkOf(Picture::Of(window), background);
}

/// A GIF of 8 x 2 pixels: red, then green, then blue. The delay is in hundredths of a second.
Bytes ThreeFrameGif(WORD delay)
{
    Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 8, 0, 2, 0, 0x81, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0};
    for (const unsigned char color : {0, 1, 2}) {
        gif.insert(gif.end(), {0x21, 0xF9, 4, 0, LOBYTE(delay), HIBYTE(delay), 0, 0});
        // With a code size of 7, every code is a byte: "clear", the pixels, "end".
        gif.insert(gif.end(), {0x2C, 0, 0, 0, 0, 8, 0, 2, 0, 0, 7, 18, 0x80});
        // One code for each of the 8 x 2 pixels, holding the frame's number as its colour.
        gif.insert(gif.end(), 16, color);
        gif.insert(gif.end(), {0x81, 0});
    }
    gif.push_back(0x3B);
    return gif;
}

class LabelTest : public DialogTest {
protected:
    /// Labels with a frame, one of each alignment and one that gets it at run time, are as high as they would like to
    /// be: each shows the whole of its text inside its frame.
    void ExpectFramedTextInside()
    {
        // The fixed vertical policy holds each label at the height it asked for, so a hint that
        // forgets the frame would cut the text.
        const std::string text = Ui::Text("Typography gjpqy") + Ui::Policy("Preferred", "Fixed");
        const std::string box = Ui::Enum("frameShape", "QFrame::Box");
        const auto aligned = [&](const std::string& name, const std::string& alignment) {
            return Ui::Widget("QLabel", name, text + box + Ui::Set("alignment", alignment));
        };
        for (const auto direction : {ReadingDirection::LeftToRight, ReadingDirection::RightToLeft}) {
            SetReadingDirection(direction);
            TestDialog& dialog = Open(Ui::VBox(
                {Ui::Widget("QLabel", "default", text + box), aligned("right", "Qt::AlignRight|Qt::AlignVCenter"),
                 aligned("centre", "Qt::AlignCenter"), aligned("top", "Qt::AlignLeft|Qt::AlignTop"),
                 Ui::Widget("QLabel", "later", text), Ui::Widget("QLabel", "plain", text)}));
            dialog.Find<Label>(L"later")->SetBorder();
            Settle();
            // The label without a frame gives the size of the uncut text, against which the framed
            // ones are held.
            const CSize whole = InkOf(dialog.Find(L"plain")).Size();
            for (const wchar_t* name : {L"default", L"right", L"centre", L"top", L"later"}) {
                SCOPED_TRACE(testing::Message() << static_cast<int>(direction) << ", " << name);
                const Picture shown = Picture::Of(dialog.Find(name));
                const int frame = dialog.Find(name)->GetFrarmeWidth();
                ASSERT_GT(frame, 0);
                const Picture inside = shown.Cropped({frame, frame, shown.Width() - frame, shown.Height() - frame});
                const COLORREF line = shown.At(0, 0);
                // The ring between the two rectangles must be wholly in the frame's colour. For
                // 100 x 20 and a frame of 1 that is 2000 - 98 * 18 = 236 pixels.
                EXPECT_EQ(shown.Count(line) - inside.Count(line),
                          shown.Width() * shown.Height() - inside.Width() * inside.Height());
                EXPECT_EQ(InkOf(inside).Size(), whole);
            }
            DestroyDialogs();
        }
    }

    /// A label of 200 x 100 that keeps its height.
    Label& OpenLabel(const std::string& text, const std::string& properties = {})
    {
        label_ = OpenWidget<Label>("QLabel", Ui::Text(text) + properties).get();
        // Has to come before MoveWindow, which otherwise shrinks a label without a border to the
        // height of its text.
        label_->SetVCenter(false);
        label_->MoveWindow(10, 10, 200, 100);
        return *label_;
    }

    // The callers pass temporaries, so the bytes are gone once the call ends, while the picture is
    // painted later and must not depend on them.
    void LoadPicture(const Bytes& file, ImageTypes type, ScalePicture mode)
    {
        label_->LoadPicture(file.data(), static_cast<int>(file.size()), type, mode);
    }

    bool Shows(COLORREF color) const { return Picture::Of(label_).Count(color) > 0; }

private:
    Label* label_ = nullptr;
};

TEST_F(LabelTest, SizeHintsFollowTextFontAndWrapping)
{
    Label& label = OpenLabel("");
    const Size character = label.IdealSize();
    // An empty label asks for the room of one average character. The string leaves out the q, so
    // it has 25 letters, and the divisor must match that.
    EXPECT_EQ(character.width, label.GetWidthForText(L"abcdefghijklmnoprstuvwxyz") / 25);

    label.SetText(L"&Name");
    EXPECT_EQ(label.IdealSize(), Size(label.GetWidthForText(L"Name"), character.height));
    // With false the ampersand is text like the rest and adds to the width.
    label.SetText(L"&Name", false);
    EXPECT_EQ(label.MinimumIdealSize().width, label.GetWidthForText(L"&Name"));

    label.SetText({kLongText.begin(), kLongText.end()});
    label.SetWordWrap(true);
    EXPECT_TRUE(label.GetSizePolicy().HasHeightForWidth());
    // Wrapping caps the preferred width at 40 average characters and makes up for it in height.
    // The minimum height is still one line.
    EXPECT_LE(label.IdealSize().width, 40 * character.width);
    EXPECT_GT(label.IdealSize().height, character.height);
    EXPECT_EQ(label.MinimumIdealSize().height, character.height);
    // No line break splits a word, so the longest one is as narrow as the label gets.
    std::wistringstream words(std::wstring(kLongText.begin(), kLongText.end()));
    int longestWord = 0;
    for (std::wstring word; words >> word;)
        longestWord = std::max(longestWord, label.GetWidthForText(word));
    EXPECT_EQ(label.MinimumIdealSize().width, longestWord);

    label.TruncateTextToEllipses(true);
    // The word wrap is still on, but a text cut to one line has a height that no longer depends on
    // its width.
    EXPECT_FALSE(label.GetSizePolicy().HasHeightForWidth());
    label.SetMinimumSize({900, 0});
    EXPECT_EQ(label.IdealSize(), Size(900, character.height));
}

TEST_F(LabelTest, ALayoutMakesRoomForNewAndWrappedText)
{
    TestDialog& dialog =
        Open(Ui::VBox({Ui::HBox({Ui::Widget("QLabel", "first", Ui::Text("a") + Ui::Policy("Fixed", "Fixed")),
                                 Ui::Widget("QLabel", "wrapped", Ui::Text(kLongText) + Ui::Bool("wordWrap", true))})}));
    const auto first = dialog.Find<Label>(L"first");
    const auto wrapped = dialog.Find<Label>(L"wrapped");
    const CRect before = RectOf(wrapped);

    // The first label has a fixed policy and grows to its new text. That narrows its neighbour,
    // which then wraps into more lines.
    first->SetText(L"a much longer text, which pushes its neighbour");
    Settle();
    EXPECT_EQ(RectOf(first).Width(), first->IdealSize().width);
    EXPECT_GT(RectOf(wrapped).left, RectOf(first).right);
    EXPECT_GT(RectOf(wrapped).Height(), before.Height());
}

TEST_F(LabelTest, CentresVerticallyUnlessItHasABorder)
{
    Label& label = OpenLabel("Text");
    const int height = label.IdealSize().height;
    label.SetVCenter(true);
    label.MoveWindow(10, 10, 200, 100);
    // With a text 16 high the label starts at 10 + (100 - 16) / 2 = 52.
    EXPECT_EQ(RectOf(label), CRect(CPoint(10, 10 + (100 - height) / 2), CSize(200, height)));
    // Less room than the text needs must not cut it or move it up: the label keeps the top it was
    // given and runs past the bottom.
    label.MoveWindow(10, 10, 200, 2);
    EXPECT_EQ(RectOf(label), CRect(10, 10, 210, 10 + height));

    // A border is drawn around the given area, so the label keeps the whole of it.
    label.SetBorder();
    label.MoveWindow(10, 10, 200, 100);
    EXPECT_EQ(RectOf(label), CRect(10, 10, 210, 110));
}

TEST_F(LabelTest, AlignsAlikeInBothPaintersAndMirrorsForRightToLeft)
{
    for (const bool rightToLeft : {false, true}) {
        SetReadingDirection(rightToLeft ? ReadingDirection::RightToLeft : ReadingDirection::LeftToRight);
        Label& label = OpenLabel("Text", Ui::Set("alignment", "Qt::AlignCenter"));
        for (const bool enabled : {true, false}) {
            SCOPED_TRACE(testing::Message() << "right to left " << rightToLeft << ", enabled " << enabled);
            label.Enable(enabled);
            EXPECT_NEAR(InkOf(label).CenterPoint().x, 100, 2);
            // TextAlign::Left stands for the side where reading starts, so right to left it is
            // Right that puts the ink at the left edge.
            label.SetTextAlign(rightToLeft ? TextAlign::Right : TextAlign::Left);
            EXPECT_NEAR(InkOf(label).left, 0, 2);
            label.SetTextAlign(rightToLeft ? TextAlign::Left : TextAlign::Right);
            EXPECT_NEAR(InkOf(label).right, 200, 2);
            // The next round begins by checking the centre again, so the alignment has to be put
            // back.
            label.SetTextAlign(TextAlign::Center);
        }
        DestroyDialogs();
    }
}

TEST_F(LabelTest, JoinedLettersEndAtTheRightEdge)
{
    SetReadingDirection(ReadingDirection::RightToLeft);
    Label& label = OpenLabel("");
    // These letters change shape and width where they join, so a width summed from single letters
    // would put the end in the wrong place.
    label.SetText(L"\u062A\u0633\u0645\u064A\u0629 \u0628\u0633\u064A\u0637\u0629");
    EXPECT_NEAR(InkOf(label).right, 200, 2);
}

TEST_F(LabelTest, PaintsInItsOwnColoursElseInTheDialogs)
{
    Label& label = OpenLabel("HIH");
    label.SetFont({.size = 40});
    TheDialog().SetBackgroundColor(kGreen);
    for (const bool enabled : {true, false}) {
        label.Enable(enabled);
        // A point near the bottom right corner, away from the text, so it shows the background
        // alone.
        EXPECT_EQ(PixelAt({label, 190, 90}), kGreen);
    }

    // The byte above the three colours is dropped, as the getter shows.
    label.SetBackgroundColor(0x7F000000 | kBlue);
    label.SetTextColor(kRed);
    label.SetText(L"IHI");
    EXPECT_EQ(label.GetBackgroundColor(), static_cast<int>(kBlue));
    // The loop above ended with the label disabled, so the text shows in grey and not yet in the
    // red just set.
    EXPECT_TRUE(Shows(kBlue) && Shows(0x8B8B8B) && !Shows(kRed));
    label.Enable(true);
    EXPECT_TRUE(Shows(kBlue) && Shows(kRed) && !Shows(kGreen));
}

TEST_F(LabelTest, SpacesLinesOrJoinsThemBeforeAnEllipsis)
{
    Label& label = OpenLabel("H\nH\nH");
    const int line = label.IdealSize().height / 3;
    const CRect usual = InkOf(label);

    label.SetLineSpacing(150);
    // At 150 per cent a line of 16 takes 24. Three lines have two steps between them, so the ink
    // grows by 2 * 8 = 16.
    EXPECT_EQ(InkOf(label).Height(), usual.Height() + 2 * (line * 150 / 100 - line));
    label.SetLineSpacing(100);
    EXPECT_EQ(InkOf(label), usual);

    label.TruncateTextToEllipses(true);
    // The line break must not start a second line here: the ink stays within the first one and
    // runs nearly to the right edge, where the ellipsis goes.
    label.SetText(L"H\nH" + std::wstring(100, L'H'));
    EXPECT_LE(InkOf(label).bottom, line);
    EXPECT_GT(InkOf(label).right, 180);
}

TEST_F(LabelTest, TheOwnPainterKeepsAmpersandsAndLongWords)
{
    Label& label = OpenLabel("");
    label.SetLineSpacing(120);
    label.SetText(L"H&H", true);
    const int withoutAmpersand = InkOf(label).Width();
    label.SetText(L"H&H", false);
    label.Update();
    EXPECT_GT(InkOf(label).Width(), withoutAmpersand);

    label.DrawTxt(std::wstring(100, L'H'));
    // A hundred letters without a space offer no place to wrap, so the text has to be cut at the
    // label's edge.
    EXPECT_GT(InkOf(label).right, 190);
    // The label ends at x 210. This piece of the dialog to its right must be white throughout,
    // which shows that no letter spills over.
    EXPECT_EQ(Picture::Of(TheDialog()).Cropped({230, 40, 390, 60}).Count(kWhite), 160 * 20);
}

TEST_F(LabelTest, AFontChangesOnlyInWhatIsSet)
{
    Label& label = OpenLabel("Text");
    const std::wstring face = label.GetFont().faceName;
    label.SetFont({.size = 14});
    // Setting the size alone leaves the weight as it was, and the empty data set last changes
    // nothing.
    EXPECT_EQ(label.GetFont().bold, 0);
    label.SetFont({.bold = 1});
    label.SetFont({});

    const FontData font = label.GetFont();
    EXPECT_EQ(std::tuple(font.faceName, font.size, font.bold), std::tuple(face, 14.0, 1));
}

TEST_F(LabelTest, SettingsMadeBeforeTheWindowExistsAreKept)
{
    // Loaded but not yet open, so the calls up to dialog.Open() meet a label without a window and
    // have to be remembered or do nothing.
    TestDialog& dialog = Load(Ui::Widget("QLabel", "label", Ui::Geometry(0, 0, 200, 100) + Ui::Text("Text")));
    const auto label = dialog.Find<Label>(L"label");
    label->TruncateTextToEllipses(true);
    label->SetLineSpacing(150);
    label->SetTextAlign(TextAlign::Right);
    label->SetToolTip(L"Tip");
    label->DrawTxt(L"Nowhere");
    label->SetText(L"a", L"b", L"c", L"");
    // Both must be false: the link text set above makes no hyperlink yet, and there is no GIF to
    // play.
    EXPECT_FALSE(label->HasHyperlink() || label->PlayGif());

    dialog.Open();
    EXPECT_EQ(label->GetToolTip(), L"Tip");
    EXPECT_NEAR(InkOf(label).right, 200, 2);
}

TEST_F(LabelTest, ShowsItsToolTipAndIgnoresADoubleClick)
{
    Label& label = OpenLabel("Text");
    label.SetToolTip(L"Old");
    label.SetToolTip(L"New");
    MoveMouse({label, 20, 20});
    MoveMouse({label, 22, 22});
    ASSERT_TRUE(WaitFor([] { return FindPopup(TOOLTIPS_CLASSW) != nullptr; }));

    // The buffer that the tooltip control writes the tool's text into. It has to outlive the
    // message, and comparing through c_str() stops at the first null instead of at 80 characters.
    std::wstring text(80, L'\0');
    TTTOOLINFOW tool{.cbSize = sizeof tool, .lpszText = text.data()};
    SendMessageW(FindPopup(TOOLTIPS_CLASSW), TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool));
    // Setting the tip twice must replace the text of the tool, not add a second one behind the
    // first.
    EXPECT_STREQ(text.c_str(), L"New");

    MessageLog messages(TheDialog());
    DoubleClick({label, 150, 90});
    // Of the two presses in a double click just one reaches the dialog as a command.
    EXPECT_EQ(messages.Count(WM_COMMAND), 1);
}

TEST_F(LabelTest, ScalesItsPictureWithTheWindow)
{
    Label& label = OpenLabel("Text");
    label.LoadPicture(WriteTempFile(L"red.PNG", Picture(20, 10, kRed).Png()), ScalePicture::None);
    EXPECT_EQ(label.IdealSize(), Size(20, 10));
    // Unscaled, the picture is centred: (200 - 20) / 2 = 90 from the left and (100 - 10) / 2 = 45
    // from the top.
    EXPECT_EQ(Picture::Of(label).BoundsOf(kRed), CRect(90, 45, 110, 55));

    // A file that cannot be loaded leaves the former picture in place, so red is still there
    // afterwards.
    label.LoadPicture(TempDir() + L"missing.png", ScalePicture::None);
    label.SetTextAlign(TextAlign::Right);
    label.Enable(false);
    EXPECT_TRUE(Shows(kRed));

    LoadPicture(Picture(20, 10, kBlue).Fill({0, 0, 1, 1}, kBlue, 0).Png(), ImageTypes::Png, ScalePicture::FitWidth);
    // Fitted to a width of 200 the 20 x 10 picture grows tenfold. At 60 it is 60 x 30, so the hint
    // follows the window and not the size at loading.
    EXPECT_EQ(label.IdealSize(), Size(200, 100));
    label.MoveWindow(10, 10, 60, 100);
    EXPECT_EQ(label.IdealSize(), Size(60, 30));
    EXPECT_EQ(PixelAt(label), kBlue);
}

TEST_F(LabelTest, UndecodableDataLeavesItBlank)
{
    Label& label = OpenLabel("");
    for (const ImageTypes type : {ImageTypes::Png, ImageTypes::Gif, ImageTypes::Ico}) {
        // Each round begins with a running GIF, so the failed load has to stop and remove it, not
        // merely refuse the new data.
        LoadPicture(ThreeFrameGif(1), ImageTypes::Gif, ScalePicture::None);
        label.PlayGif();
        LoadPicture({'G', 'I', 'F', '8'}, type, ScalePicture::FitWidth);
        EXPECT_FALSE(label.PlayGif() || label.StopGif());
        EXPECT_TRUE(InkOf(label).IsRectEmpty());
    }
    label.LoadPicture(nullptr, 10, ImageTypes::Gif, ScalePicture::None);
    EXPECT_FALSE(label.PlayGif());
}

TEST_F(LabelTest, AGifRunsInOrderAndHolds)
{
    Label& label = OpenLabel("");
    // Sends the timer message by hand, so the frames advance one by one without waiting.
    const auto tick = [&] { SendMessageW(HandleOf(label), WM_TIMER, 1, 0); };
    // The longest delay a frame can have, 65535 hundredths or about eleven minutes, keeps the real
    // timer from stepping in between.
    LoadPicture(ThreeFrameGif(0xFFFF), ImageTypes::Gif, ScalePicture::None);
    EXPECT_TRUE(Shows(kRed));
    EXPECT_TRUE(label.PlayGif());
    // The first tick leaves red for green, and the third wraps from the last frame back to the
    // first.
    for (const COLORREF color : {kGreen, kBlue, kRed, kGreen}) {
        tick();
        EXPECT_TRUE(Shows(color));
    }
    EXPECT_TRUE(label.StopGif());
    // A tick after StopGif must be ignored, so the frame it stopped on stays.
    tick();
    EXPECT_TRUE(Shows(kGreen));

    // Now the real timer has to do the work, with 50 milliseconds for each frame.
    LoadPicture(ThreeFrameGif(5), ImageTypes::Gif, ScalePicture::None);
    label.PlayGif();
    EXPECT_TRUE(WaitFor([&] { return Shows(kBlue); }));
}

TEST_F(LabelTest, GifSizesAt144Dpi)
{
    Label& label = OpenLabel("");
    // The GIF is 8 x 2. Auto scales by 144 / 96 = 1.5; fitting the width multiplies by 200 / 8 =
    // 25; fitting the height by 100 / 2 = 50, which goes past the label's width. Stretch alone
    // gives up the proportions.
    for (const auto& [mode, size] : {std::pair{ScalePicture::ByScaleFactor, Size(8, 2)},
                                     {ScalePicture::Auto, Size(12, 3)},
                                     {ScalePicture::FitWidth, Size(200, 50)},
                                     {ScalePicture::FitHeight, Size(400, 100)},
                                     {ScalePicture::Stretch, Size(200, 100)}}) {
        LoadPicture(ThreeFrameGif(1), ImageTypes::Gif, mode);
        EXPECT_EQ(label.IdealSize(), size);
    }
}

TEST_F(LabelTest, AFramedLabelShowsItsWholeTextInsideTheFrame)
{
    ExpectFramedTextInside();
}

TEST_F(LabelTest, AFramedLabelShowsItsWholeTextInsideTheFrameAt144Dpi)
{
    ExpectFramedTextInside();
}

}  // namespace
}  // namespace TeskLib::Testing
