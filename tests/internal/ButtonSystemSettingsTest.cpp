/*
 * Checks how buttons, tool bars and check boxes react to high contrast and to switched-off
 * animations, both of which the tests simulate. Widgets are painted into pictures, which are then
 * searched for a colour or compared as a whole. The simulated setting has to be in place before
 * the painting that is judged, and a setting made in one step still holds in the next.
 */
#include "internal/HighContrast.h"
#include "support/DialogTest.h"

#include <TeskLib/Button.h>
#include <TeskLib/CheckBox.h>
#include <TeskLib/ToolBar.h>

namespace TeskLib::Testing {
namespace {

using ButtonSystemSettingsTest = DialogTest;

// Fails for the animation query alone and leaves its value unwritten. Other queries go through to
// the system, so the rest of the painting sees real settings.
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
    // All 16 by 16 = 256 red pixels come out in the text colour. Loading again with false as the
    // last argument keeps the picture's own colours.
    EXPECT_EQ(Picture::Of(button).Count(kGreen), 256);
    button->LoadPicture(file, ScalePicture::None, 0, false);
    EXPECT_EQ(Picture::Of(button).Count(kRed), 256);

    ToolBar bar;
    bar.Create(TheDialog().GetHandle());
    button->Show(false);
    bar.AddItem(file, L"", [] {});
    EXPECT_EQ(Picture::Of(bar).Count(kRed), 0);
    bar.EnableItem(0, false);
    // A disabled item keeps the silhouette, but in the system's colour for grey text.
    EXPECT_EQ(Picture::Of(bar).Count(GetSysColor(COLOR_GRAYTEXT)), 256);
}

TEST_F(ButtonSystemSettingsTest, AHighContrastBarIsRepaintedWhenATipAsksForItsText)
{
    // The plain round has to come first, because nothing in the loop takes the pretended high
    // contrast back.
    for (const bool highContrast : {false, true}) {
        if (highContrast)
            PretendHighContrast();
        Open("").SetSkinMode(SkinMode::Dark);
        ToolBar bar;
        ASSERT_TRUE(bar.Create(TheDialog().GetHandle()));
        bar.AddItem(L"", L"Item", [] {});
        bar.SetItemToolTip(0, L"Tip");
        Settle();
        // Empties the update region, so that an area found invalid afterwards can only come from
        // the tip's request for its text.
        ValidateRect(HandleOf(bar), nullptr);

        std::wstring text(80, L'\0');
        TTTOOLINFOW tool{.cbSize = sizeof tool, .hwnd = HandleOf(bar), .uId = 1025, .lpszText = text.data()};
        const auto tips = reinterpret_cast<HWND>(SendMessageW(HandleOf(bar), TB_GETTOOLTIPS, 0, 0));
        SendMessageW(tips, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
        EXPECT_EQ(text.c_str(), std::wstring(L"Tip"));
        EXPECT_EQ(GetUpdateRect(HandleOf(bar), nullptr, FALSE) != FALSE, highContrast);
        DestroyDialogs();
    }
}

TEST_F(ButtonSystemSettingsTest, WithoutAnimationsTheSystemPaintsAPlainCheckBox)
{
    const auto box = OpenWidget<CheckBox>("QCheckBox");
    const Picture skinned = Picture::Of(box);
    querySystemSetting = WithoutAnimations;
    box->Update();
    EXPECT_FALSE(Picture::Of(box) == skinned);
    // Once a colour is set for the check mark, the box must be painted as before, pixel for pixel,
    // although animations are still off.
    box->SetBtnCheckmarkColor(kRed);
    EXPECT_TRUE(Picture::Of(box) == skinned);
}

}  // namespace
}  // namespace TeskLib::Testing
