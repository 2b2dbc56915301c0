#include "internal/HighContrast.h"
#include "support/DialogTest.h"

#include <TeskLib/Button.h>
#include <TeskLib/CheckBox.h>
#include <TeskLib/ToolBar.h>

namespace TeskLib::Testing {
namespace {

using ButtonSystemSettingsTest = DialogTest;

BOOL WINAPI WithoutAnimations(UINT action, UINT size, void* value, UINT flags)
{
    return action != SPI_GETCLIENTAREAANIMATION && SystemParametersInfoW(action, size, value, flags);
}

TEST_F(ButtonSystemSettingsTest, HighContrastShowsPicturesAsSilhouettes)
{
    PretendHighContrast();
    SetGlobalSkinMode(SkinMode::HCMDark);
    const auto button = OpenWidget<Button>("QPushButton");
    const std::wstring file = WriteTempFile(L"red.png", Picture(16, 16, kRed).Png());
    button->SetTextColor(kGreen);
    button->LoadPicture(file);
    EXPECT_EQ(Picture::Of(button).Count(kGreen), 256);
    button->LoadPicture(file, ScalePicture::None, 0, false);
    EXPECT_EQ(Picture::Of(button).Count(kRed), 256);

    ToolBar bar;
    bar.Create(TheDialog().GetHandle());
    button->Show(false);
    bar.AddItem(file, L"", [] {});
    EXPECT_EQ(Picture::Of(bar).Count(kRed), 0);
    bar.EnableItem(0, false);
    EXPECT_EQ(Picture::Of(bar).Count(GetSysColor(COLOR_GRAYTEXT)), 256);
}

TEST_F(ButtonSystemSettingsTest, WithoutAnimationsTheSystemPaintsAPlainCheckBox)
{
    const auto box = OpenWidget<CheckBox>("QCheckBox");
    const Picture skinned = Picture::Of(box);
    querySystemSetting = WithoutAnimations;
    box->Update();
    EXPECT_FALSE(Picture::Of(box) == skinned);
    box->SetBtnCheckmarkColor(kRed);
    EXPECT_TRUE(Picture::Of(box) == skinned);
}

}  // namespace
}  // namespace TeskLib::Testing
