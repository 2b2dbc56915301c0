#include "support/DialogTest.h"
#include "support/Picture.h"

#include <TeskLib/Label.h>
#include <TeskLib/SkinManager.h>

#include <vector>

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

TEST_F(DialogSkinTest, AHostsOwnSkinReachesButtonsAndCheckBoxesFromEverySkin)
{
    constexpr COLORREF kAmber = RGB(166, 98, 0);
    constexpr COLORREF kDarkBackground = 0x333333;
    std::vector<Picture> fromLight;
    for (const SkinMode global : {SkinMode::Default, SkinMode::Dark}) {
        SCOPED_TRACE(static_cast<int>(global));
        SetGlobalSkinMode(global);
        TestDialog& dialog =
            Open(Ui::VBox({Ui::Widget("QPushButton", "button", Ui::Text("Go") + Ui::FixedSize(200, 40)),
                           Ui::Widget("QCheckBox", "box", Ui::Text("On") + Ui::FixedSize(200, 30))}));
        SkinManager amber(SkinMode::Dark);
        amber[Palette::ButtonBackground] = kAmber;
        dialog.SetSkinManager(amber);

        const auto button = dialog.Find(L"button");
        const Picture buttonPicture = Picture::Of(button);
        EXPECT_GT(buttonPicture.Count(kAmber), buttonPicture.Width() * buttonPicture.Height() / 2);
        EXPECT_EQ(Background(), kDarkBackground);
        EXPECT_EQ(PixelAt({dialog.Find(L"box"), 190, 15}), kDarkBackground);
        // The skin that the dialog had before makes no difference.
        const std::vector pictures = {buttonPicture, Picture::Of(dialog.Find(L"box"))};
        if (fromLight.empty())
            fromLight = pictures;
        else
            EXPECT_TRUE(pictures == fromLight);

        dialog.GetSkinManager()[Palette::DialogBackground] = kGreen;
        dialog.UpdateWindow();
        EXPECT_EQ(dialog.GetBackgroundColor(), static_cast<int>(kGreen));
        EXPECT_EQ(Background(), kGreen);
        DestroyDialogs();
    }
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
