// A dialog's colours, how they reach its widgets, and the frame that it draws in them.

#include "support/DialogTest.h"

namespace TeskLib::Testing {
namespace {

using DialogSkinTest = DialogTest;

constexpr COLORREF kDarkCaption = 0x656565;
constexpr COLORREF kDarkCloseButton = 0x999999;
constexpr COLORREF kDarkFrameLine = 0x767676;

/// The tab stop puts the innermost widget before its parents in the element list.
const std::string kNested = Ui::Document(
    Ui::Geometry(0, 0, 400, 300) +
        Ui::Widget("QWidget", "outer",
                   Ui::Geometry(10, 10, 200, 200) + Ui::Widget("QLabel", "inner", Ui::Geometry(10, 10, 50, 20))),
    Ui::TabStops({"inner"}));

// Reads the expected colour from a fresh dark manager, so it comes from the skin's own palette and
// never from the dialog under test.
COLORREF DarkColor(Palette entry)
{
    return SkinManager(SkinMode::Dark).GetColor(entry);
}

TEST_F(DialogSkinTest, SkinReachesEveryWidgetThroughItsParents)
{
    TestDialog& dialog = Open(kNested);
    // The reference is taken before the skin changes, so the checks below prove that the widget's
    // existing manager is updated.
    const SkinManager& inner = dialog.Find(L"inner")->GetSkinManager();
    ASSERT_TRUE(dialog.SetSkinMode(SkinMode::Dark));
    EXPECT_EQ(inner.GetSkinMode(), SkinMode::Dark);
    EXPECT_EQ(inner.GetColor(Palette::LabelText), DarkColor(Palette::LabelText));
    EXPECT_EQ(PixelAt({dialog, 300, 250}), DarkColor(Palette::DialogBackground));
    EXPECT_EQ(PixelAt(*dialog.Find(L"outer")), DarkColor(Palette::DialogBackground));

    // Writing one entry of the dialog's manager has to reach the innermost widget by itself,
    // without another call of SetSkinMode.
    dialog.GetSkinManager()[Palette::LabelText] = kRed;
    EXPECT_EQ(inner.GetColor(Palette::LabelText), kRed);
    EXPECT_TRUE(inner.GetColorChangeFlag());
}

TEST_F(DialogSkinTest, PaletteMapSkinIsRefusedUntilTheHostHasFilledIt)
{
    TestDialog& dialog = Open(kNested);
    // A refused mode leaves the earlier one in force, so the dialog still reports Default
    // afterwards.
    EXPECT_FALSE(dialog.SetSkinMode(SkinMode::XML));
    EXPECT_EQ(dialog.GetSkinManager().GetSkinMode(), SkinMode::Default);

    InitSkinColorByMap(SkinMap::First, {{L"White_BG", kGreen}});
    EXPECT_TRUE(dialog.SetSkinMode(SkinMode::XML));
    EXPECT_EQ(PixelAt({dialog, 300, 250}), kGreen);
}

TEST_F(DialogSkinTest, BackgroundColorCoversChildDialogsUntilTheNextSkin)
{
    TestDialog& dialog = Load(kNested);
    const int standard = dialog.GetBackgroundColor();
    // The dialog is merely loaded here. Opening it applies the skin again, which replaces this red
    // with the standard colour read above.
    dialog.SetBackgroundColor(kRed);
    EXPECT_EQ(dialog.Open().GetBackgroundColor(), standard);

    // The top byte is not part of the colour: 0x7F000000 is dropped and plain kBlue is read back.
    dialog.SetBackgroundColor(0x7F000000 | kBlue);
    EXPECT_EQ(dialog.GetBackgroundColor(), static_cast<int>(kBlue));
    EXPECT_EQ(PixelAt({dialog, 300, 250}), kBlue);
    EXPECT_EQ(PixelAt(*dialog.Find(L"outer")), kBlue);
}

TEST_F(DialogSkinTest, FrameFollowsTheSkinOfARunningDialog)
{
    TestDialog& dialog = Open("");
    const Picture light = Picture::Of(dialog);

    SkinManager custom;
    custom[Palette::DialogCaption] = kRed;
    custom[Palette::DialogBackground] = kGreen;
    dialog.SetSkinManager(custom);
    // Windows may repaint a caption when its text changes, so the pixel is read after a new title
    // to show that the custom caption survives that.
    dialog.SetWindowTitle(L"Another title");
    EXPECT_EQ(dialog.GetSkinManager().GetSkinMode(), SkinMode::Custom);
    EXPECT_EQ(Picture::Of(dialog).At(300, 10), kRed);
    EXPECT_EQ(PixelAt(dialog), kGreen);

    dialog.SetSkinMode(SkinMode::Default);
    EXPECT_EQ(Picture::Of(dialog).At(300, 10), light.At(300, 10));
}

TEST_F(DialogSkinTest, DarkFrameHasACloseButtonAtTheEndOfTheCaption)
{
    SetGlobalSkinMode(SkinMode::Dark);
    for (const bool mirrored : {false, true}) {
        SetReadingDirection(mirrored ? ReadingDirection::RightToLeft : ReadingDirection::LeftToRight);
        TestDialog& dialog = Load("");
        const int result = dialog.RunModal([&] {
            const Picture picture = Picture::Of(dialog);
            // The button lies at the end of the caption: for a width of 400, x is 397 from left to
            // right and 2 when mirrored.
            const int closeX = mirrored ? 2 : picture.Width() - 3;
            EXPECT_EQ(picture.At(picture.Width() / 2, 10), kDarkCaption);
            EXPECT_EQ(picture.At(closeX, 2), kDarkCloseButton);
            EXPECT_EQ(picture.At(0, picture.Height() / 2), kDarkFrameLine);

            const Spot corner = ScreenRectOf(dialog).TopLeft();
            // Clicks the opposite end first, x = 2 for a closeX of 397, which must leave the
            // dialog open. The second click then ends the modal run with 0.
            Click(corner.Moved(picture.Width() - 1 - closeX, 2));
            ASSERT_NE(dialog.GetHandle(), nullptr);
            Click(corner.Moved(closeX, 2));
        });
        EXPECT_EQ(result, 0);
    }

    const Picture withoutMenu = Picture::Of(Open("", WS_VISIBLE | WS_CAPTION));
    // The style lacks WS_SYSMENU, so there is no button. The direction is still right to left from
    // the last pass, and x = 2 is where the button would be.
    EXPECT_EQ(withoutMenu.At(2, 2), kDarkCaption);
    EXPECT_EQ(withoutMenu.At(0, withoutMenu.Height() / 2), DarkColor(Palette::DialogBackground));
}

}  // namespace
}  // namespace TeskLib::Testing
