/*
 * Builds a skin manager in several modes under a faked high contrast setting and expects the high
 * contrast skin with system colors each time.
 */
#include "internal/HighContrast.h"

#include <TeskLib/SkinManager.h>

#include <gtest/gtest.h>

namespace TeskLib {
namespace {

TEST(HighContrastSkinTest, ReplacesEveryLoadableSkin)
{
    Testing::PretendHighContrast();
    for (const SkinMode mode : {SkinMode::Default, SkinMode::Dark, SkinMode::XML, SkinMode::HCMDark}) {
        const SkinManager skin(mode);
        EXPECT_EQ(skin.GetSkinMode(), SkinMode::HCMDark);
        EXPECT_EQ(skin.GetColor(Palette::LabelBackground), GetSysColor(COLOR_BTNFACE));
        EXPECT_EQ(skin.GetColor(Palette::ComboButtonBackground), GetSysColor(COLOR_HIGHLIGHT));
    }
    EXPECT_FALSE(SkinManager().SetSkinMode(SkinMode::Custom));
    // The hook is global, so it must be put back, or later tests in this process would see high
    // contrast too.
    querySystemSetting = &SystemParametersInfoW;
}

}  // namespace
}  // namespace TeskLib
