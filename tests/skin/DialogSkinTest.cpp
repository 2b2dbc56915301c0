#include "support/DialogTest.h"

#include <TeskLib/Label.h>
#include <TeskLib/SkinManager.h>

namespace TeskLib::Testing {
namespace {

class DialogSkinTest : public DialogTest {
protected:
    std::shared_ptr<Label> OpenLabel() { return OpenWidget<Label>("QLabel", Ui::Text("Text")); }
    COLORREF Background() { return PixelAt({TheDialog(), 300, 200}); }
};

TEST_F(DialogSkinTest, DialogsTakeTheGlobalSkinAndTheMapSkinOnceThereIsAMap)
{
    SetGlobalSkinMode(SkinMode::Dark);
    const auto label = OpenLabel();
    EXPECT_EQ(TheDialog().GetBackgroundColor(), 0x333333);
    EXPECT_EQ(Background(), 0x333333U);
    EXPECT_EQ(label->GetTextColor(), 0xFFFFFF);
    EXPECT_EQ(PixelAt({label, 190, 5}), 0x333333U);

    EXPECT_FALSE(TheDialog().SetSkinMode(SkinMode::XML));
    InitSkinColorByMap(SkinMap::First, {{L"white_bg", kRed}});
    EXPECT_TRUE(TheDialog().SetSkinMode(SkinMode::XML));
    EXPECT_EQ(Background(), kRed);
    EXPECT_EQ(PixelAt({label, 190, 5}), kRed);
}

TEST_F(DialogSkinTest, TheGlobalMapSkinNeedsNoParent)
{
    InitSkinColorByMap(SkinMap::Second, {{L"Content_BG", kGreen}});
    EXPECT_TRUE(SetGlobalSkinMode(SkinMode::XML));
    OpenLabel();
    EXPECT_EQ(Background(), kGreen);
}

TEST_F(DialogSkinTest, ACustomSkinReachesTheWidgets)
{
    const auto label = OpenLabel();
    SkinManager custom;
    custom.AssignColor(SkinMap::First, L"White_BG", kBlue);
    TheDialog().SetSkinManager(custom);
    EXPECT_EQ(Background(), kBlue);
    EXPECT_EQ(PixelAt({label, 190, 5}), kBlue);
}

TEST_F(DialogSkinTest, ADialogCanBeGivenItsOwnWidgetsSkin)
{
    const auto label = OpenLabel();
    label->SetTextColor(kRed);
    TheDialog().SetSkinManager(label->GetSkinManager());
    EXPECT_EQ(TheDialog().GetSkinManager().GetColor(Palette::LabelText), kRed);
    EXPECT_TRUE(TheDialog().SetSkinMode(SkinMode::Dark));
    EXPECT_EQ(label->GetTextColor(), 0xFFFFFF);

    DestroyDialogs();
    EXPECT_EQ(label->GetTextColor(), 0xFFFFFF);
}

}  // namespace
}  // namespace TeskLib::Testing
