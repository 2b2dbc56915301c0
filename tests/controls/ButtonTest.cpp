/*
 * Exercises Button through a real window: simulated mouse and keyboard input goes in, and emitted
 * signals, ideal sizes, window handles and painted pixels are read back. Most tests start with
 * OpenButtons, which builds a three-button dialog, puts the focus on the first button and leaves
 * the middle one to be tested. Pixel tests use pure colours, so that counting a colour or taking
 * its bounds tells which part was painted. Tests of a button's creation or destruction build their
 * own on a HostWindow instead. Wherever a popup menu opens, the input runs inside Drive.
 */
#include "support/DialogTest.h"
#include "support/Log.h"

#include <TeskLib/Button.h>
#include <TeskLib/ContextMenu.h>
#include <TeskLib/Exception.h>

namespace TeskLib::Testing {
namespace {

using Style = Button::ButtonStyle;

constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kCyan = RGB(0, 255, 255);

class ButtonTest : public DialogTest {
protected:
    /// The button under test is 120 x 24. The one before it is the dialog's default and has the focus.
    void OpenButtons(const std::string& caption = "OK", int height = 24)
    {
        // With the default height the middle button covers y 50 to 74, and with a height of 50 it
        // reaches 100. The third button starts at 150, so neither size touches it.
        Open(Ui::Widget("QPushButton", "before", Ui::Geometry(10, 10, 80, 24) + Ui::Text("Before")) +
             Ui::Widget("QPushButton", "button", Ui::Geometry(10, 50, 120, height) + Ui::Text(caption)) +
             Ui::Widget("QPushButton", "after", Ui::Geometry(10, 150, 80, 24) + Ui::Text("After")));
        before = TheDialog().Find<Button>(L"before");
        button = TheDialog().Find<Button>(L"button");
        // A focused button may take another fill or a focus mark, so tests start with the focus
        // elsewhere and move it on purpose.
        Focus(before);
    }

    /// A pixel of the fill that neither the caption, the border nor the focus mark reaches.
    COLORREF Fill() const { return PixelAt({button, 20, 12}); }

    // Goes through the loader that takes bytes in memory. The bytes are a local that is gone once
    // this returns, so pictures checked later can't depend on them.
    void Load(const Picture& picture, int iconSize = 0)
    {
        const Bytes file = picture.Png();
        button->LoadPicture(file.data(), static_cast<int>(file.size()), ImageTypes::Png, ScalePicture::None, iconSize);
    }

    std::shared_ptr<Button> before;
    // Some tests point this at a button of their own, and one resets it from inside a slot.
    std::shared_ptr<Button> button;
};

TEST_F(ButtonTest, IdealSizeFollowsCaptionAndPicture)
{
    OpenButtons();
    const Size plain = button->IdealSize();
    // The caption "OK" is narrow, so this is the smallest width and not one derived from the text.
    EXPECT_EQ(plain.width, 75);
    // The ideal height is the text height plus 10, which makes one line of text the height less
    // 10. The three-line check below relies on it.
    const int lineHeight = plain.height - 10;

    const std::wstring longest = L"The longest line of the three";
    const int width = button->GetWidthForText(longest) + 8;
    // Mixes both kinds of line break: "\r\n" and "\n" must each count as one break, which gives
    // three lines. The widest line alone sets the width.
    button->SetText(L"One\r\n" + longest + L"\nThree");
    EXPECT_EQ(button->IdealSize(), Size(width, 3 * lineHeight + 10));

    button->SetText(longest);
    Load(Picture(16, 16, kRed), 16);
    // The extra room each style asks for on top of the caption, with a 16-pixel picture loaded. A
    // picture beside the text widens the button by 16, one above it adds 16 to the height, and Add
    // widens it by 12 whatever the picture's size.
    const std::pair<Style, Size> rooms[] = {
        {Style::PictureLeft, {16, 0}}, {Style::PictureAbove, {0, 16}}, {Style::Add, {12, 0}}, {Style::Rounded, {}}};
    for (const auto& [style, room] : rooms) {
        button->SetStyle(style);
        EXPECT_EQ(button->IdealSize(), Size(width + room.width, plain.height + room.height));
    }

    // A minimum above the computed size replaces it in both directions.
    button->SetMinimumSize({300, 50});
    EXPECT_EQ(button->IdealSize(), Size(300, 50));
}

TEST_F(ButtonTest, SmallestSizeIsScaledAt144Dpi)
{
    OpenButtons();
    // 144 DPI is 1.5 times the usual 96, so the smallest width of 75 becomes 112.5 and is cut to
    // 112. The body sets no scale itself: the figure holds only if the process already runs at 144
    // DPI.
    EXPECT_EQ(button->IdealSize().width, 112);
    EXPECT_GE(button->IdealSize().height, 34);
}

TEST_F(ButtonTest, NewCaptionLaysTheDialogOutAgain)
{
    // With a fixed policy both ways the layout gives the button its ideal size, so a wider caption
    // shows up as a wider window.
    button =
        Open(Ui::HBox({Ui::Widget("QPushButton", "button", Ui::Policy("Fixed", "Fixed"))})).Find<Button>(L"button");
    button->SetText(L"A caption that needs far more room");
    // The width is read only after this, so the new layout may come later than SetText itself.
    Settle();
    EXPECT_GT(RectOf(button).Width(), button->GetWidthForText(button->GetText()));
}

TEST_F(ButtonTest, ClickSpaceAndEnterEachEmitOnceInEveryStyle)
{
    OpenButtons();
    Recorder clicks(button->clicked);
    Recorder defaultClicks(before->clicked);
    // The bounds are the first and last style numbers as plain integers, so a style added to the
    // enum is covered only if the upper bound moves with it.
    for (int style = 0; style <= 10; ++style) {
        SCOPED_TRACE(style);
        button->SetStyle(static_cast<Style>(style));
        // The click also gives the button the focus, which is what sends the two key presses after
        // it to this button.
        Click(button);
        Press(VK_SPACE);
        Press(VK_RETURN);
        // Take has to empty the recorder, since each round expects just its own three emissions:
        // mouse, Space and Enter.
        EXPECT_EQ(clicks.Take().size(), 3u);
    }
    // In a dialog Enter can go to the default button. It must press the focused one instead.
    EXPECT_EQ(defaultClicks.Count(), 0);
}

TEST_F(ButtonTest, FillFollowsTheState)
{
    OpenButtons();
    for (const Style style : {Style::Default, Style::PictureLeft, Style::Rounded}) {
        SCOPED_TRACE(static_cast<int>(style));
        button->SetStyle(style);
        // As the checks below show, the order is normal, hover, disabled, focused, pressed.
        button->SetBackgroundColor(kRed, kGreen, kCyan, kYellow, kBlue);
        EXPECT_EQ(Fill(), kRed);

        MoveMouse(button);
        // The hover state follows the mouse with a delay, so the fill is polled and not read once.
        EXPECT_TRUE(WaitFor([&] { return Fill() == kGreen; }));
        MouseDown(button);
        EXPECT_EQ(Fill(), kBlue);
        MouseUp();
        MoveMouseAway();
        // The press left the focus on the button, so once the mouse has gone it shows the focus
        // colour and not the normal one.
        EXPECT_TRUE(WaitFor([&] { return Fill() == kYellow; }));

        // Takes the focus away again, as the next round begins by expecting the normal red fill.
        Focus(before);
        button->Enable(false);
        EXPECT_EQ(Fill(), kCyan);
        button->Enable(true);
    }
    // The loop ends on Rounded, so pixel (0, 0) lies outside the curve and shows the white behind
    // the button.
    EXPECT_EQ(PixelAt({button, 0, 0}), kWhite) << "the rounded corner";
}

TEST_F(ButtonTest, FocusTakesTheHoverColourUnlessGiven)
{
    OpenButtons();
    // No fourth colour is given, so the focused state has to borrow the second one.
    button->SetBackgroundColor(kRed, kGreen, kCyan);
    Focus(button);
    EXPECT_EQ(Fill(), kGreen);
}

TEST_F(ButtonTest, OnlySomeStylesHonourAlpha)
{
    OpenButtons();
    // Red with an alpha of 0. A style that honours alpha leaves the white background visible,
    // while one that ignores it paints solid red.
    const RGBColor clear(255, 0, 0, 0);
    // Only the first entry spells out its type. The list's element type is deduced from it and the
    // other braces are converted to match.
    for (const auto& [style, fill] : {std::pair{Style::Rounded, kWhite},
                                      {Style::TextOnly, kWhite},
                                      {Style::RoundedPictureLeft, kRed},
                                      {Style::PictureLeft, kRed}}) {
        button->SetStyle(style);
        button->SetBackgroundColor(clear, clear, clear);
        EXPECT_EQ(Fill(), fill) << static_cast<int>(style);
    }
}

TEST_F(ButtonTest, BorderAndTextColours)
{
    OpenButtons("WWWW");
    button->SetBorderColor(kRed, kGreen, kCyan);
    button->SetTextColor(kBlue, kYellow);
    // Column 0 at half the height of 24 is on the left border, well away from the corners.
    EXPECT_EQ(PixelAt({button, 0, 12}), kRed);
    button->SetStyle(Style::Link);
    // The edges of smoothed letters may not be pure blue, but the underline is solid and runs
    // under the whole caption, so the blue must span at least the text width.
    EXPECT_GE(Picture::Of(button).BoundsOf(kBlue).Width(), button->GetWidthForText(L"WWWW")) << "the underline";

    button->Enable(false);
    EXPECT_GT(Picture::Of(button).Count(kYellow), 0);
    // Going back to Default hands the drawing to the system, so no custom border shows until a
    // colour is set again. The border colours themselves are kept: the next SetTextColor brings
    // the disabled cyan back without another SetBorderColor.
    button->SetStyle(Style::Default);
    EXPECT_EQ(Picture::Of(button).Count(kCyan), 0) << "the system draws it again";
    button->SetTextColor(kBlue);
    EXPECT_EQ(PixelAt({button, 0, 12}), kCyan);

    button->Enable(true);
    // With true as the second argument the fill runs to the very edge, over the pixel that showed
    // the border before.
    button->SetBackgroundColor(kGreen, true);
    EXPECT_EQ(PixelAt({button, 0, 12}), kGreen) << "no WS_BORDER, so no border";
}

TEST_F(ButtonTest, FocusMarkCanBeSuppressed)
{
    OpenButtons();
    // Fill and border are red in each state given, so gaining the focus changes no colour and the
    // focus mark is the only thing that can make two pictures differ.
    button->SetBackgroundColor(kRed, kRed, kRed);
    button->SetBorderColor(kRed, kRed, kRed);
    for (const Style style : {Style::Default, Style::PictureLeft, Style::Rounded, Style::Link}) {
        SCOPED_TRACE(static_cast<int>(style));
        button->SetStyle(style);
        // Comes after SetStyle because Default goes back to system drawing until a colour is set.
        button->SetTextColor(kBlack);
        Focus(before);
        // Taken anew for each style, since it is the reference for both comparisons below.
        const Picture unfocused = Picture::Of(button);
        Focus(button);
        button->DisableFocusRect(false);
        EXPECT_FALSE(Picture::Of(button) == unfocused);
        button->DisableFocusRect(true);
        EXPECT_TRUE(Picture::Of(button) == unfocused);
    }
}

TEST_F(ButtonTest, DarkSkinPaintsThePlainButton)
{
    // Set before the dialog opens, so the button is created in the dark skin.
    SetGlobalSkinMode(SkinMode::Dark);
    OpenButtons();
    // In these greys all three bytes are equal, so the reversed byte order of a COLORREF makes no
    // difference.
    EXPECT_EQ(Fill(), 0x1D1D1Du);
    EXPECT_EQ(PixelAt({button, 0, 12}), 0x666666u);
    MouseDown(button);
    EXPECT_EQ(Fill(), 0x535353u);
    MouseUp();
    MoveMouseAway();
    button->SetChecked(true);
    // A checked button at rest has the same shade as one held down, so this holds with the mouse
    // away.
    EXPECT_EQ(Fill(), 0x535353u);
}

TEST_F(ButtonTest, FlatDefaultButtonTakesTheFocusOnce)
{
    OpenButtons();
    Focus(button);
    // Changing the dialog's default button to a self-drawn style moves the focus to it, once.
    before->SetStyle(Style::PictureLeft);
    Settle();
    EXPECT_EQ(GetFocus(), HandleOf(before));
    Focus(button);
    // A repaint must not claim the focus again, or the user could not leave the default button.
    before->Update();
    Settle();
    EXPECT_EQ(GetFocus(), HandleOf(button));
}

TEST_F(ButtonTest, PicturePlacementByStyle)
{
    OpenButtons("Text", 50);
    Load(Picture(16, 16, kRed));
    // Picture and text are centred as one block: from the width of 120 take 2, the text and the 16
    // of the picture, then halve the rest to get the left edge.
    const int besideText = (120 - 2 - button->GetWidthForText(L"Text") - 16) / 2;
    // In a height of 50 a picture beside the text starts at (50 - 16) / 2 = 17. One above the text
    // is centred across at (120 - 16) / 2 = 52 and starts 5 from the top.
    const std::pair<Style, CPoint> places[] = {{Style::PictureLeft, {besideText, 17}},
                                               {Style::Rounded, {besideText, 17}},
                                               {Style::PictureAbove, {52, 5}},
                                               {Style::RoundedPictureAbove, {52, 5}}};
    for (const auto& [style, place] : places) {
        button->SetStyle(style);
        EXPECT_EQ(Picture::Of(button).BoundsOf(kRed), CRect(place, CSize(16, 16))) << static_cast<int>(style);
    }
    // Without a caption the picture is centred both ways, even though the style still says above:
    // 52 + 16 = 68 and 17 + 16 = 33.
    button->SetText(L"");
    EXPECT_EQ(Picture::Of(button).BoundsOf(kRed), CRect(52, 17, 68, 33));
}

TEST_F(ButtonTest, RightToLeftMirrorsTheLayoutButNotThePicture)
{
    SetReadingDirection(ReadingDirection::RightToLeft);
    OpenButtons("Text");
    button->SetStyle(Style::Add);
    button->SetTextColor(kGreen);
    // Spaces leave no ink, so the plus sign is the only green, and its left edge must lie beyond
    // 60, the middle of the button.
    button->SetText(L"          ");
    EXPECT_GT(Picture::Of(button).BoundsOf(kGreen).left, 60) << "the plus sign";

    button->SetStyle(Style::Rounded);
    // Red on the left half and blue on the right. Were the picture mirrored along with the layout,
    // blue would come first and the two edges below would not meet.
    Load(Picture(16, 16, kRed).Fill({8, 0, 16, 16}, kBlue));
    const Picture shown = Picture::Of(button);
    EXPECT_GT(shown.BoundsOf(kRed).left, 60);
    EXPECT_EQ(shown.BoundsOf(kRed).right, shown.BoundsOf(kBlue).left);
}

TEST_F(ButtonTest, DisabledPictureShowsOnlyWhileDisabled)
{
    OpenButtons();
    Load(Picture(16, 16, kRed));
    button->LoadPictureDisabled(WriteTempFile(L"off.bmp", Picture(16, 16, kBlue).Bmp()), ScalePicture::None);
    for (const Style style : {Style::Default, Style::PictureOnly}) {
        button->SetStyle(style);
        // 16 x 16 gives 256, so this means the whole picture is shown unscaled and uncovered.
        EXPECT_EQ(Picture::Of(button).Count(kRed), 256);
        button->Enable(false);
        EXPECT_EQ(Picture::Of(button).Count(kRed), 0);
        button->Enable(true);
    }
    button->Enable(false);
    EXPECT_EQ(Picture::Of(button).Count(kBlue), 256);
    button->SetTextColor(kBlack, kGreen);
    // Replaces the blue picture loaded from the file. The normal picture is a solid square, so the
    // generated one is a solid square in the disabled text colour.
    button->GeneratePictureDisabled();
    EXPECT_EQ(Picture::Of(button).Count(kGreen), 256);
}

TEST_F(ButtonTest, BadDataRemovesThePictureAndAMissingFileKeepsIt)
{
    OpenButtons();
    const Picture plain = Picture::Of(button);
    Load(Picture(16, 16, kRed));
    // Wine's control keeps a copy of each picture that it is lent; loading must cost no more than that.
    const LRESULT lent = SendMessageW(HandleOf(button), BM_GETIMAGE, IMAGE_BITMAP, 0);
    // Lending the control the bitmap it already has measures the growth that the control causes by
    // itself. Reloading through the Button may not exceed this, so the earlier picture has to be
    // released.
    const int ownGrowth = GdiGrowth([&] { SendMessageW(HandleOf(button), BM_SETIMAGE, IMAGE_BITMAP, lent); });
    EXPECT_EQ(GdiGrowth([&] { Load(Picture(16, 16, kRed)); }), ownGrowth);
    button->LoadPicture(TempDir() + L"missing.png");
    EXPECT_EQ(Picture::Of(button).Count(kRed), 256);

    // The size passed below includes the terminating zero. Undecodable bytes count as a new, empty
    // picture, unlike a path that can't be opened.
    const unsigned char junk[] = "not a picture";
    button->LoadPicture(junk, sizeof junk, ImageTypes::Png);
    EXPECT_TRUE(Picture::Of(button) == plain);
}

TEST_F(ButtonTest, SetCheckedKeepsTheButtonAsItWas)
{
    OpenButtons();
    // Both recorders are attached before SetChecked, so they also show that listeners stay
    // connected through it and that it emits no destroyed signal.
    Recorder destroyed(button->destroyed);
    EventRecorder presses(*button, {Event::Type::MouseButtonPress});
    button->SetText(L"Changed");
    button->MoveWindow(30, 60, 100, 30);
    Load(Picture(16, 16, kRed));
    button->Enable(false);

    button->SetChecked(true);
    // Taken after SetChecked, so this test would accept a new window there. From here on the
    // handle must stay the same, through the style changes and the click below.
    const HWND window = HandleOf(button);
    EXPECT_TRUE(button->GetCheck());
    EXPECT_EQ(button->GetText(), L"Changed");
    EXPECT_EQ(RectOf(button), CRect(30, 60, 130, 90));
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_EQ(destroyed.Count(), 0);

    button->Enable(true);
    EXPECT_EQ(Picture::Of(button).Count(kRed), 256);
    // The focus is still on the first button, so one Tab lands here only if the button has kept
    // its place in the tab order.
    Press(VK_TAB);
    EXPECT_EQ(GetFocus(), window);

    // A round trip through a self-drawn style must leave the button checkable, which the click
    // below proves by turning the check on.
    button->SetStyle(Style::Rounded);
    button->SetStyle(Style::Default);
    button->SetChecked(false);
    Click(button);
    EXPECT_TRUE(button->GetCheck());
    EXPECT_EQ(presses.Count(), 1);
    EXPECT_EQ(HandleOf(button), window);
}

TEST_F(ButtonTest, BeforeCreate)
{
    Button unborn;
    // SetChecked needs a window and throws without one, while the setters below accept the call
    // quietly.
    EXPECT_THROW(unborn.SetChecked(true), OrlaneUIException);
    unborn.SetText(L"Lost");
    unborn.SetBackgroundColor(kRed);
    unborn.SetStyle(Style::TextOnly);

    const HostWindow host;
    ASSERT_TRUE(unborn.Create(host));
    unborn.MoveWindow(0, 0, 50, 20);
    // All 1000 pixels are white, so neither the caption nor the red fill given before Create has
    // been carried over.
    EXPECT_EQ(Picture::Of(unborn).Count(kWhite), 50 * 20);
}

TEST_F(ButtonTest, FontKeepsWhatIsNotSet)
{
    OpenButtons();
    const FontData initial = button->GetFont();
    const int initialHeight = button->IdealSize().height;
    // Each call names one field and leaves the rest unset. The second must not undo the bold of
    // the first, nor may either change the face name.
    button->SetFont({.bold = 1});
    button->SetFont({.size = 20});
    const FontData font = button->GetFont();
    EXPECT_EQ(font.faceName, initial.faceName);
    EXPECT_EQ(font.bold, 1);
    EXPECT_EQ(font.italic, 0);
    EXPECT_GT(button->IdealSize().height, initialHeight + 10);

    // A Windows LOGFONT holds 32 characters of face name including the terminating zero, so 31 of
    // the 100 remain.
    button->SetFont({.faceName = std::wstring(100, L'x')});
    EXPECT_EQ(button->GetFont().faceName, std::wstring(31, L'x'));
}

TEST_F(ButtonTest, MenuDropsBelowTheButtonBeforeClicked)
{
    // The caption is empty, so the arrow is the only thing drawn in the text colour.
    OpenButtons("");
    std::string order;
    const auto menu = std::make_shared<ContextMenu>();
    menu->Create(TheDialog().GetHandle());
    menu->AddItem(L"Item", std::function<void()>([&] { order += "item "; }));
    button->clicked.connect([&] { order += "clicked "; });
    button->SetTextColor(kBlue);
    button->InsertMenuBar(menu, true);
    // The arrow is 9 wide and 5 high, centred across the 120 and ending 2 above the bottom edge of
    // 24.
    EXPECT_EQ(Picture::Of(button).BoundsOf(kBlue), CRect(56, 17, 65, 22)) << "the arrow";

    // An open menu runs its own message loop, so the click does not finish until the menu closes.
    // Drive lets the keys arrive in the meantime.
    Drive([&] {
        Click(button);
        const CRect rect = ScreenRectOf(button);
        EXPECT_EQ(ScreenRectOf(FindPopup(L"#32768")).TopLeft(), CPoint(rect.left, rect.bottom));
        Press(VK_DOWN);
        Press(VK_RETURN);
    });
    // The item's callback runs first and clicked follows once the menu has closed.
    EXPECT_EQ(order, "item clicked ");

    // Without the menu a click emits directly, which adds one more "clicked" and no "item".
    button->RemoveMenuBar();
    Click(button);
    EXPECT_EQ(order, "item clicked clicked ");
    EXPECT_EQ(Picture::Of(button).Count(kBlue), 0);
}

TEST_F(ButtonTest, AMenuItemThatThrowsIsLoggedAndTheButtonIsNotClicked)
{
    OpenButtons("");
    // The whole log is compared at the end, so entries left by earlier work must go first.
    TeskLibLogger::GetInstance().Clear();
    int clicks = 0;
    const auto menu = std::make_shared<ContextMenu>();
    menu->Create(TheDialog().GetHandle());
    menu->AddItem(L"Item", std::function<void()>([] { throw std::runtime_error("a menu item"); }));
    button->clicked.connect([&] { ++clicks; });
    button->InsertMenuBar(menu, true);

    Drive([&] {
        Click(button);
        Press(VK_DOWN);
        Press(VK_RETURN);
    });
    // The exception stops at the button: it is logged, and the clicked signal that would follow
    // the menu is dropped.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(LogLines(), std::vector<std::wstring>{L"Exception: a menu item"});
}

TEST_F(ButtonTest, CaptionKeepsClearOfTheMenuArrow)
{
    // These letters reach below the baseline, so they are the first to run into an arrow at the
    // bottom.
    OpenButtons("gypsy");
    button->SetBackgroundColor(kWhite);
    for (const Style style : {Style::Default, Style::Rounded, Style::TextOnly}) {
        SCOPED_TRACE(static_cast<int>(style));
        button->SetStyle(style);
        button->SetTextColor(kBlue);
        // A menu that was not created is enough to get the arrow, as this test doesn't open it.
        button->InsertMenuBar(std::make_shared<ContextMenu>(), true);
        // Rows 17 to 24 hold the arrow. If the blue there is just 9 wide, no part of a letter has
        // come down beside it.
        const CRect besideAndOnTheArrow = Picture::Of(button).Cropped({0, 17, 120, 24}).BoundsOf(kBlue);
        EXPECT_EQ(besideAndOnTheArrow.Width(), 9);
        EXPECT_GT(Picture::Of(button).BoundsOf(kBlue).Width(), 20) << "the caption";
    }
}

TEST_F(ButtonTest, JoinedLettersAreCentred)
{
    SetReadingDirection(ReadingDirection::RightToLeft);
    OpenButtons();
    // Arabic letters join and change shape, so their widths differ from those of the single
    // letters. The text is centred only if the joined run is what gets measured.
    button->SetText(L"\u062A\u0634\u063A\u064A\u0644");
    for (const Style style : {Style::PictureLeft, Style::TextOnly, Style::Link}) {
        button->SetStyle(style);
        button->SetTextColor(kBlue);
        EXPECT_NEAR(Picture::Of(button).BoundsOf(kBlue).CenterPoint().x, 60, 2) << static_cast<int>(style);
    }
}

TEST_F(ButtonTest, EveryCaptionIsDrawnAfterASpacer)
{
    const std::string spacer = "<spacer name=\"gap\">" + Ui::Enum("orientation", "Qt::Horizontal") + "</spacer>";
    for (const char* caption : {"With spacer", "Continue", "OK", "Cancel", "Close", "Retry", "Help", "&amp;Continue"}) {
        SCOPED_TRACE(caption);
        Open(Ui::VBox({Ui::HBox({spacer, Ui::Widget("QPushButton", "button", Ui::Text(caption))})}), Resizable());
        const auto shown = TheDialog().Find<Button>(L"button");
        const Picture picture = Picture::Of(shown);
        // Cuts 4 pixels from each side, so the border can't be taken for part of the caption.
        const Picture inside = picture.Cropped({4, 4, picture.Width() - 4, picture.Height() - 4});
        // The corner of the cropped area stands for the background. Whatever has another colour is
        // counted as ink.
        const int background = inside.Count(inside.At(0, 0));
        EXPECT_GT(inside.Width() * inside.Height() - background, 20) << "ink inside the button";
    }
}

TEST_F(ButtonTest, RadiusAndRaisedFrame)
{
    OpenButtons();
    EXPECT_EQ(button->GetRoundedButtonCornerRadius(), Button::ROUNDED_BUTTON_DEFAULT_RADIUS);
    button->SetStyle(Style::Rounded);
    button->SetBackgroundColor(kRed);
    // With the default radius the curve passes inside (2, 2), leaving it white. With a radius of 2
    // that point is the centre of the arc, so it is filled.
    EXPECT_EQ(PixelAt({button, 2, 2}), kWhite);
    button->SetRoundedButtonCornerRadius(2);
    EXPECT_EQ(PixelAt({button, 2, 2}), kRed);

    button->SetStyle(Style::PictureLeft);
    button->Use3dStyle();
    // The raised frame takes 2 pixels on each side, so the fill ends at 120 - 2 = 118 and 24 - 2 =
    // 22.
    EXPECT_EQ(Picture::Of(button).BoundsOf(kRed), CRect(2, 2, 118, 22));
}

TEST_F(ButtonTest, SlotMayMakeTheButtonCheckable)
{
    OpenButtons();
    // Changes the kind of button in the middle of its own click. The click must still emit once,
    // end up checked and leave the focus here.
    button->clicked.connect([&] { button->SetChecked(true); });
    Recorder clicks(button->clicked);
    Click(button);
    EXPECT_TRUE(button->GetCheck());
    EXPECT_EQ(GetFocus(), HandleOf(button));
    EXPECT_EQ(clicks.Count(), 1);
}

TEST_F(ButtonTest, SlotMayDestroyTheButton)
{
    const HostWindow host;
    for (const Style style : {Style::Default, Style::Rounded}) {
        button = std::make_shared<Button>();
        button->Create(host);
        button->MoveWindow(10, 10, 80, 24);
        button->SetStyle(style);
        // The fixture holds the reference that is dropped here, so the button dies while it is
        // still emitting. Nothing after the emission may touch its members.
        button->clicked.connect([&] { button.reset(); });
        Click(button);
        EXPECT_TRUE(ChildrenOf(host).empty());
    }
}

TEST_F(ButtonTest, AdoptedWindowObjectIsLeftToPaintItself)
{
    const HostWindow host;
    const auto window = std::make_shared<Platform::CButton>();
    // The window object comes from the caller. The text is passed on to it, but its type stays a
    // plain push button and the radius is ignored, reading back as 0 even after 5 was set.
    Button adopter(window);
    ASSERT_TRUE(adopter.Create(host));
    adopter.SetText(L"Mine");
    adopter.SetBackgroundColor(kRed);
    adopter.SetRoundedButtonCornerRadius(5);
    EXPECT_EQ(window->GetText(), L"Mine");
    EXPECT_EQ(window->GetButtonType(), UINT{BS_PUSHBUTTON});
    EXPECT_EQ(adopter.GetRoundedButtonCornerRadius(), 0);
}

}  // namespace
}  // namespace TeskLib::Testing
