/*
 * Checks CheckBox in a dialog that holds just this one control, by sending clicks and keys and
 * then reading its state, ideal size and painted colours. OpenBox sets up that dialog for each
 * test. The colour tests count pixels against a lower bound, because the exact shape of box and
 * mark depends on the theme and smoothing.
 */
#include "support/DialogTest.h"

#include <TeskLib/CheckBox.h>

#include <uxtheme.h>

namespace TeskLib::Testing {
namespace {

using enum CheckBoxStates;

class CheckBoxTest : public DialogTest {
protected:
    std::shared_ptr<CheckBox> OpenBox()
    {
        return OpenWidget<CheckBox>("QCheckBox", Ui::Geometry(10, 10, 120, 20) + Ui::Text("Illuminate"));
    }
};

TEST_F(CheckBoxTest, UserChangesEmitAndSetCheckDoesNot)
{
    const auto box = OpenBox();
    Recorder clicks(box->clicked);
    // With three states a click goes from checked to indeterminate to unchecked. With two, the
    // middle step is left out.
    box->SetTristate(true);
    for (const auto expected : {Checked, Indeterminate, Unchecked}) {
        Click(box);
        EXPECT_EQ(box->GetCheck(), expected);
    }
    box->SetTristate(false);
    for (const auto expected : {Checked, Unchecked}) {
        // The last click left the focus on the box, so Space reaches it.
        Press(VK_SPACE);
        EXPECT_EQ(box->GetCheck(), expected);
    }
    box->SetCheck(Checked);
    EXPECT_EQ(box->GetCheck(), Checked);
    // A value outside the enum is taken as unchecked.
    box->SetCheck(static_cast<CheckBoxStates>(7));
    EXPECT_EQ(box->GetCheck(), Unchecked);
    // Three clicks and two key presses. The two SetCheck calls add nothing.
    EXPECT_EQ(clicks.Count(), 5);
}

TEST_F(CheckBoxTest, IdealSizeIsTheBoxAndTheCaption)
{
    const auto box = OpenBox();
    const int withCaption = box->IdealSize().width;
    box->SetText(L"");
    const Size alone = box->IdealSize();
    EXPECT_EQ(alone.width, alone.height);
    // The space between box and caption is half the width of a "0", so it grows with the font, and
    // 5 more pixels are added.
    EXPECT_EQ(withCaption, alone.width + box->GetWidthForText(L"0") / 2 + box->GetWidthForText(L"Illuminate") + 5);
}

TEST_F(CheckBoxTest, IdealSizeFollowsAChangeOfTheme)
{
    const auto box = OpenBox();
    // Without a caption the ideal width is that of the box alone, so only the theme can change it.
    box->SetText(L"");
    const int themed = box->IdealSize().width;
    // A window given a class that no theme has draws in the classic look, with a smaller box.
    ASSERT_EQ(SetWindowTheme(box->GetPlatformHandle(), nullptr, L"NoSuchClass"), S_OK);
    EXPECT_LT(box->IdealSize().width, themed);
}

TEST_F(CheckBoxTest, OwnColours)
{
    const auto box = OpenBox();
    box->SetBtnBorderColor(kRed, kGreen);
    EXPECT_GT(Picture::Of(box).Count(kRed), 20);
    box->Enable(false);
    EXPECT_GT(Picture::Of(box).Count(kGreen), 20);

    // The second colour is for the disabled state, which the box is in at this point. The disabled
    // border is green, so the red counted below can only be fill.
    box->SetBtnBackgroundColor(kBlue, kRed);
    box->SetCheck(Checked);
    EXPECT_GT(Picture::Of(box).Count(kRed), 80);
    box->Enable(true);
    EXPECT_GT(Picture::Of(box).Count(kBlue), 80);

    box->SetTristate(true);
    box->SetCheck(Indeterminate);
    box->SetBtnCheckmarkColor(kGreen);
    EXPECT_GT(Picture::Of(box).Count(kGreen), 0);
    box->SetTextColor(RGBColor(kRed));
    // The box at the left still has its red border, so red alone proves nothing. Red beyond x = 30
    // must come from the caption.
    EXPECT_GT(Picture::Of(box).BoundsOf(kRed).right, 30);
}

TEST_F(CheckBoxTest, NegativeRadiusIsIgnored)
{
    const auto box = OpenBox();
    const Picture square = Picture::Of(box);
    box->SetBorderRadius(5);
    const Picture round = Picture::Of(box);
    box->SetBorderRadius(-1);
    box->Update();
    // Proves that a radius of 5 is visible at all. Otherwise the comparison below would hold even
    // if -1 had been accepted.
    EXPECT_FALSE(round == square);
    EXPECT_TRUE(Picture::Of(box) == round);
}

TEST_F(CheckBoxTest, FollowsTheDialogIntoTheDarkSkinAndShowsHover)
{
    const auto box = OpenBox();
    box->SetCheck(Checked);
    TheDialog().SetSkinMode(SkinMode::Dark);
    // This point is to the right of the caption, so it shows the control's background.
    EXPECT_EQ(PixelAt({box, 110, 2}), 0x333333u);
    // A COLORREF keeps blue in the high byte, so this is red D3, green 80, blue FF.
    EXPECT_GT(Picture::Of(box).Count(0xFF80D3), 80);
    MoveMouse(box);
    EXPECT_TRUE(WaitFor([&] { return Picture::Of(box).Count(0xCC57AF) > 80; }));
}

TEST_F(CheckBoxTest, SlotMayDestroyTheDialog)
{
    // The pointer returned by OpenBox lasts only for this statement, so the test doesn't keep the
    // box alive when the slot destroys its dialog.
    OpenBox()->clicked.connect([&] { DestroyDialogs(); });
    const Spot box = TheDialog().Find(L"widget");
    Click(box);
    EXPECT_TRUE(TopLevelWindows().empty());
}

}  // namespace
}  // namespace TeskLib::Testing
