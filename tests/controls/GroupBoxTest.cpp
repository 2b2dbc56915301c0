/*
 * Checks a group box through the layout around it, the visibility of its children and the pixels
 * of its frame and caption. The plain tests open one box, change it and measure a picture of it,
 * where most of the numbers follow from a widget of 200 x 100. The parameterised fixture instead
 * photographs captions left to right first and uses those pictures as the reference for the
 * mirrored ones. Boxes opened in a loop are destroyed at the end of each round.
 */
#include "support/DialogTest.h"

#include <TeskLib/Config.h>
#include <TeskLib/GroupBox.h>
#include <TeskLib/SkinManager.h>

#include <algorithm>
#include <vector>

namespace TeskLib::Testing {
namespace {

class GroupBoxTest : public DialogTest {
protected:
    /// The surface fills all the room that the box leaves.
    void OpenBox(const std::string& title)
    {
        // Without margins of its own the layout adds nothing, so the distance from box to surface
        // is the box's doing alone.
        const std::string content = Ui::VBox({Ui::Widget("DrawElement", "surface")}, Ui::Margins(0, 0));
        Open(Ui::VBox({Ui::Widget("QGroupBox", "box", Ui::String("title", title) + content)}));
        box = TheDialog().Find<GroupBox>(L"box");
        surface = TheDialog().Find(L"surface");
    }

    void ExpectMargins(int side)
    {
        const CRect outer = ScreenRectOf(box);
        const CRect inner = ScreenRectOf(surface);
        EXPECT_EQ(inner.left - outer.left, side);
        EXPECT_EQ(outer.BottomRight() - inner.BottomRight(), CSize(side, side));
        // The top has just a lower bound, since the room for the caption depends on the font's
        // height.
        EXPECT_GT(inner.top - outer.top, 10);
    }

    std::shared_ptr<GroupBox> box;
    std::shared_ptr<BaseGUIObject> surface;
};

TEST_F(GroupBoxTest, KeepsRoomForACaptionFromWhenItHasOne)
{
    OpenBox("");
    EXPECT_EQ(ScreenRectOf(surface), ScreenRectOf(box));
    box->SetText(L"Options");
    EXPECT_EQ(box->GetText(), L"Options");
    // The layout is run again by a resize, and the second one differs in size so that it too is a
    // real change. Clearing the caption does not give its room back: the margins stay as they were
    // with "Options".
    ResizeClient(TheDialog(), 300, 200);
    ExpectMargins(1);
    box->SetText(L"");
    ResizeClient(TheDialog(), 320, 220);
    ExpectMargins(1);
}

TEST_F(GroupBoxTest, HoldsItsWidgetsWhenMirroredAt144Dpi)
{
    SetCurrentLanguage(L"ar-SA", true);
    OpenBox("Options");
    ExpectMargins(1);
}

TEST_F(GroupBoxTest, ShowsAndHidesItsWidgets)
{
    OpenBox("Options");
    box->Show(false);
    EXPECT_FALSE(surface->IsVisible());
    box->Show(true);
    EXPECT_TRUE(surface->IsVisible());
}

TEST_F(GroupBoxTest, GivesEachWidgetBackTheVisibilityItHadBeforeTheBoxHidItsWidgets)
{
    const auto radio = [](const char* name) { return Ui::Widget("QRadioButton", name, Ui::Text(name)); };
    Open(Ui::VBox({Ui::Widget("QGroupBox", "box",
                              Ui::String("title", "Options") + Ui::VBox({radio("r1"), radio("r2"), radio("r3")}))}));
    const auto options = TheDialog().Find<GroupBox>(L"box");
    const auto r1 = TheDialog().Find(L"r1");
    const auto r3 = TheDialog().Find(L"r3");
    // Hidden by the host before the box hides anything, so restoring the box must not show it.
    r3->Show(false);
    // A second round catches a remembered state that the first hide or restore has overwritten.
    for (int round = 0; round < 2; ++round) {
        options->Show(false);
        EXPECT_FALSE(r1->IsVisible());
        options->Show(true);
        EXPECT_TRUE(r1->IsVisible());
        EXPECT_FALSE(r3->IsVisible());
        // Asks the system as well, since the library's own flag could be right while the window
        // still shows.
        EXPECT_FALSE(IsWindowVisible(HandleOf(r3)));
    }

    // The user cannot reach the option that the host withheld.
    Click(r1);
    // From r1 the first press goes to r2 and the second wraps back to r1. If r3 could be reached,
    // the focus would end there.
    Press(VK_DOWN);
    Press(VK_DOWN);
    EXPECT_EQ(TheDialog().GetFocusedCtrlPtr(), r1);

    r3->Show(true);
    options->Show(false);
    options->Show(true);
    EXPECT_TRUE(r3->IsVisible());

    // What the host asks of a widget while the box is hidden holds when the box comes back.
    options->Show(false);
    // The window is already out of sight here, so the request has to change what the box will
    // restore, not just the window.
    r3->Show(false);
    options->Show(true);
    EXPECT_FALSE(r3->IsVisible());
    EXPECT_TRUE(r1->IsVisible());
}

TEST_F(GroupBoxTest, WithoutACaptionIsAPlainFrame)
{
    box = OpenWidget<GroupBox>("QGroupBox");
    box->SetColors(kRed, kBlue);
    // A frame one pixel wide on 200 x 100 has two rows of 200 and two columns of 98, the corners
    // counted once: 596 pixels. The light frame takes neither of the colours set above.
    EXPECT_EQ(Picture::Of(box).Count(0xDCDCDC), 2 * (200 + 98));
    TheDialog().SetSkinMode(SkinMode::Dark);
    EXPECT_EQ(PixelAt({box, 0, 0}), box->GetSkinManager().GetColor(Palette::GroupBoxFrame));
}

TEST_F(GroupBoxTest, GrowingLeavesNoTraceOfTheOldFrame)
{
    box = OpenWidget<GroupBox>("QGroupBox");
    // The old frame has to be on the screen before the box grows, or there would be nothing to
    // leave a trace.
    Settle();
    box->MoveWindow(5, 5, 300, 150);
    // On 300 x 150 the new frame alone makes 896 pixels; leftovers of the old right and bottom
    // edges would raise the count.
    EXPECT_EQ(Picture::Of(box).Count(0xDCDCDC), 2 * (300 + 148));
}

TEST_F(GroupBoxTest, ADarkFrameLeavesAGapForTheCaption)
{
    SetGlobalSkinMode(SkinMode::Dark);
    box = OpenWidget<GroupBox>("QGroupBox", Ui::String("title", "A much longer caption"));
    box->SetColors(kRed, kBlue);
    // The gap must follow the present caption, not the longer one it replaces. The full block at
    // the end gives the text solid ink up to its last column, so its right end can be measured.
    box->SetText(L"Hill \u2588");
    const Picture picture = Picture::Of(box);
    const CRect frame = picture.BoundsOf(kRed);
    // The caption starts at x 9. The frame's top line runs to x 6, breaks off at 7 and is back at
    // the column where the text's width ends.
    const int captionEnd = 9 + box->GetWidthForText(box->GetText());
    EXPECT_EQ(frame.BottomRight(), CPoint(200, 100));
    EXPECT_EQ(picture.At(6, frame.top), kRed);
    EXPECT_NE(picture.At(7, frame.top), kRed);
    EXPECT_EQ(picture.At(captionEnd, frame.top), kRed);
    EXPECT_GE(picture.BoundsOf(kBlue).left, 9);
    // The right bound is one past the last inked column, so the ink may touch column captionEnd
    // but go no further.
    EXPECT_LE(picture.BoundsOf(kBlue).right, captionEnd + 1);

    box->Enable(false);
    EXPECT_TRUE(Picture::Of(box) == picture);
}

TEST_F(GroupBoxTest, DisabledShowsItsFrameInEverySkin)
{
    for (const SkinMode mode : {SkinMode::Default, SkinMode::Dark}) {
        SCOPED_TRACE(static_cast<int>(mode));
        SetGlobalSkinMode(mode);
        box = OpenWidget<GroupBox>("QGroupBox", Ui::String("title", "Options"));
        box->Enable(false);
        // Invalidates the dialog with its children, backgrounds included, so that the picture
        // shows the disabled box freshly painted.
        RedrawWindow(HandleOf(TheDialog()), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        const Picture picture = Picture::Of(box);
        const COLORREF inside = picture.At(100, 50);
        // Counts the pixels of a strip that differ from the inside of the box. No frame colour is
        // named, so the same check serves both skins: a strip one pixel wide through the middle
        // must meet the frame twice.
        const auto sides = [&](const CRect& line) {
            const Picture cut = picture.Cropped(line);
            return cut.Width() * cut.Height() - cut.Count(inside);
        };
        EXPECT_GE(sides({100, 0, 101, 100}), 2) << "the top and bottom of the frame";
        EXPECT_GE(sides({0, 50, 200, 51}), 2) << "its left and right";
        DestroyDialogs();
    }
}

TEST_F(GroupBoxTest, TheGapFitsJoinedLetters)
{
    SetGlobalSkinMode(SkinMode::Dark);
    SetCurrentLanguage(L"ar-SA", true);
    box = OpenWidget<GroupBox>("QGroupBox");
    box->SetColors(kRed, kBlue);
    box->SetText(L"\u062A\u0633\u0645\u064A\u0629 \u0628\u0633\u064A\u0637\u0629");
    const Picture picture = Picture::Of(box);
    const int top = picture.BoundsOf(kRed).top;
    // Mirrored, the caption lies near the right corner. Cropping the top row at 180 leaves out the
    // short piece of frame beyond it, so the last red pixel found is where the gap begins.
    const int frameEnd = picture.Cropped({0, top, 180, top + 1}).BoundsOf(kRed).right;
    EXPECT_NEAR(frameEnd, picture.BoundsOf(kBlue).left, 4);
}

class GroupBoxCaptionTest : public DialogTest, public testing::WithParamInterface<SkinMode> {
protected:
    /// Mirrored, each caption shows whole, enabled or not, and the frame lies beside its first letter as it does left
    /// to right.
    void ExpectCaptionsWholeWhenMirrored()
    {
        const std::vector<std::wstring> captions{L"Box", L"Bounds", L"Wide world",
                                                 L"\u062A\u0633\u0645\u064A\u0629 \u0628\u0633\u064A\u0637\u0629"};
        // Holds the left-to-right bands in the order they were made, four captions by two states.
        // The mirrored pass finds its partner by counting, so that direction has to come first and
        // both passes must loop alike: "Bounds" disabled is entry 1 * 2 + 1 = 3 in each.
        std::vector<Picture> plain;
        for (const auto direction : {ReadingDirection::LeftToRight, ReadingDirection::RightToLeft}) {
            SetReadingDirection(direction);
            SetGlobalSkinMode(GetParam());
            int each = 0;
            for (const std::wstring& caption : captions) {
                for (const bool enabled : {true, false}) {
                    SCOPED_TRACE(testing::Message() << static_cast<int>(direction) << ", " << enabled << ", "
                                                    << testing::PrintToString(caption));
                    box = OpenWidget<GroupBox>("QGroupBox");
                    box->SetText(caption);
                    box->Enable(enabled);
                    const Picture band = CaptionOf(Picture::Of(box));
                    if (direction == ReadingDirection::LeftToRight)
                        plain.push_back(band);
                    else
                        EXPECT_TRUE(band == plain.at(each)) << band.Width() << " px, not " << plain.at(each).Width();
                    ++each;
                    DestroyDialogs();
                }
            }
        }
    }

    /// The caption's band, from the column before its ink to its last.
    static Picture CaptionOf(const Picture& picture)
    {
        // The middle of the box is taken as background, which keeps the helper free of the skin's
        // colours.
        const COLORREF inside = picture.At(picture.Width() / 2, picture.Height() / 2);
        // Taken past the frame's left corner, where no caption reaches either way.
        int frameRow = 0;
        // Walks down column 4 until the colour changes, which is the frame's top line. The search
        // ends at half the height if no line is met.
        while (frameRow < picture.Height() / 2 && picture.At(4, frameRow) == inside)
            ++frameRow;
        // The frame's row also sets the height of the band: with the line in row 6 it has 2 * 6 +
        // 3 = 15 rows, 6 above the line and 8 below it.
        const COLORREF frame = picture.At(4, frameRow);
        // Between the corners, the caption is what is neither the frame nor what lies inside it.
        const CRect band(4, 0, picture.Width() - 4, 2 * frameRow + 3);
        // The bounds start crossed over and close in on the ink. With no ink they stay crossed,
        // and the check after the loop reports it.
        int left = band.right;
        int right = band.left;
        for (int y = band.top; y < band.bottom; ++y) {
            for (int x = band.left; x < band.right; ++x) {
                if (const COLORREF pixel = picture.At(x, y); pixel != inside && pixel != frame) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                }
            }
        }
        EXPECT_LT(left, right);
        return picture.Cropped({left - 1, band.top, right, band.bottom});
    }

    std::shared_ptr<GroupBox> box;
};

TEST_P(GroupBoxCaptionTest, ShowsCaptionsWholeWhenMirrored)
{
    ExpectCaptionsWholeWhenMirrored();
}

TEST_P(GroupBoxCaptionTest, ShowsCaptionsWholeWhenMirroredAt144Dpi)
{
    ExpectCaptionsWholeWhenMirrored();
}

// The light skin's box with a caption is the system's own drawing, mirrored by the system.
INSTANTIATE_TEST_SUITE_P(Skins, GroupBoxCaptionTest, testing::Values(SkinMode::Dark),
                         [](const auto&) { return "Dark"; });

TEST_F(GroupBoxTest, AChangeOfColourReachesNestedWidgets)
{
    SetGlobalSkinMode(SkinMode::Dark);
    const std::string inner = Ui::Widget("QGroupBox", "inner", Ui::VBox({Ui::Widget("Line", "line")}));
    Open(Ui::VBox({Ui::Widget("QGroupBox", "outer", Ui::VBox({inner}))}));
    // A reference to the innermost widget's skin, two boxes down, so the last line reads the flag
    // as it is after the change.
    const SkinManager& skin = TheDialog().Find(L"line")->GetSkinManager();
    ASSERT_FALSE(skin.GetColorChangeFlag());
    TheDialog().Find<GroupBox>(L"outer")->SetColors(kRed, kBlue);
    EXPECT_TRUE(skin.GetColorChangeFlag());
}

}  // namespace
}  // namespace TeskLib::Testing
