/*
 * Checks services that the widgets build on: key codes, native digits, the current language, the
 * global skin, module paths and the high contrast query. Much of what is tested is state of the
 * whole process, reached through free functions, so the order of calls inside a test matters.
 * Several tests check a value before and after one change to show that this change alone makes the
 * difference.
 */
#include "MFC/core/Keys.h"
#include "MFC/core/SystemSettings.h"
#include "core/LocaleNames.h"
#include "core/NumberSymbols.h"
#include "core/TeskLibConfig.h"
#include "support/Files.h"

#include <TeskLib/Config.h>
#include <TeskLib/TeskLibUtils.h>
#include <TeskLib/platform/Handles.h>
#include <TeskLib/platform/Module.h>

#include <gtest/gtest.h>

namespace TeskLib::Testing {
namespace {

TEST(KeysTest, EachRunOfVirtualKeysHasItsCodes)
{
    // Each pair is the first or last key of a run, inside which code and key differ by a constant:
    // 28 to 57 gives 18 to 47. Keys 91 and 92 are the exception and share code 74.
    const std::pair<unsigned, int> ends[] = {
        {8, 1},     {9, 2},     {12, 3},    {13, 4},    {16, 5},    {21, 10},   {23, 12},   {25, 14},
        {27, 17},   {28, 18},   {57, 47},   {65, 48},   {90, 73},   {91, 74},   {92, 74},   {93, 75},
        {95, 76},   {96, 77},   {135, 116}, {144, 117}, {145, 118}, {147, 119}, {148, 120}, {160, 121},
        {183, 144}, {186, 145}, {192, 151}, {219, 152}, {223, 156}, {225, 157}, {231, 163}};
    for (const auto& [virtualKey, code] : ends)
        EXPECT_EQ(static_cast<int>(VirtualKeyToEventKey(virtualKey)), code) << virtualKey;
    // The gaps lie mostly right beside the runs, to catch a bound that is off by one. 0x141 would
    // pass for key 0x41 if the number were cut to a byte.
    for (const unsigned gap : {0, 7, 10, 14, 22, 26, 58, 64, 94, 136, 146, 149, 159, 184, 193, 218, 224, 232, 0x141})
        EXPECT_EQ(VirtualKeyToEventKey(gap), Event::Key::UNKNOWN) << gap;
}

TEST(NativeDigitsTest, AreNormalisedOnlyRightToLeft)
{
    // The text mixes digits of two Arabic sets with a direction mark, a minus sign and both
    // separators. Normalising drops the mark and the thousands separator, turns the minus into a
    // hyphen and uses the forced decimal character. The trailing x passes unchanged.
    const std::wstring typed = L"\u061C\u2212\u0661\u066C\u06F2\u0669\u066B\u06F0x";
    EXPECT_EQ(NormalizeNativeDigits(typed), typed);
    SetReadingDirection(ReadingDirection::RightToLeft);
    SetForcedDecimalChar('\xB7');
    EXPECT_EQ(NormalizeNativeDigits(typed), L"-129\u00B70x");
}

TEST(LocaleNamesTest, TheUsersLanguageIsAppliedByTheFirstCall)
{
    // Names the language without applying it, so the decimal character is still a point. Setting
    // the same language must therefore not be skipped as if nothing had changed.
    GetLocaleNames() = {L"de-DE", L"de-DE"};
    ASSERT_EQ(GetCurrentLanguage(), L"de-DE");
    EXPECT_EQ(GetDecimalChar(), '.');

    SetCurrentLanguage(L"de-DE", false);
    EXPECT_EQ(GetDecimalChar(), ',');
    EXPECT_FALSE(ExpectsEncryptedLanguageFiles());
    EXPECT_EQ(GetLocaleNames().localeName, L"de-DE.UTF-8");
    EXPECT_EQ(GetLocaleNames().languageName, L"de-DE");
}

TEST(LocaleNamesTest, TheDefaultLanguageNeedsNoApplying)
{
    GetLocaleNames().localeName = L"C";
    GetLocaleNames().UpdateLanguageName();
    SetCurrentLanguage(L"en-US", false);
    // The false passed above has no effect, which shows that the call returned early for the
    // default language.
    EXPECT_TRUE(ExpectsEncryptedLanguageFiles());
}

TEST(GlobalSkinTest, ACustomSkinLeavesWhatAChosenModeHasLoaded)
{
    const SkinManager& global = TeskLibConfig::Instance().globalSkin;
    SkinManager custom;
    custom[Palette::DialogBackground] = 0x123456;
    SetGlobalCustomSkin(custom);
    EXPECT_EQ(global.GetColor(Palette::DialogBackground), 0x123456U);

    // From here on a mode has been chosen, so the second custom skin must not replace the colours
    // loaded for it. The reference taken above sees each change.
    SetGlobalSkinMode(SkinMode::Dark);
    SetGlobalCustomSkin(custom);
    EXPECT_EQ(global.GetColor(Palette::DialogBackground), 0x333333U);
}

TEST(ModulePathTest, IsNotCutAtTheClassicLimit)
{
    // With 254 characters the name stays within the limit of 255 for one path component, while the
    // folder in front takes the whole path beyond MAX_PATH. Copying and loading such a path need
    // the prefix.
    const std::wstring name = std::wstring(250, L'm') + L".dll";
    const std::wstring path = LR"(\\?\)" + TempDir() + name;
    const std::wstring anyLibrary = Platform::GetModulePath(GetModuleHandleW(L"libwinpthread-1.dll"));
    ASSERT_TRUE(CopyFileW(anyLibrary.c_str(), path.c_str(), FALSE));
    {
        // The inner scope unloads the library first, since the file of a loaded module cannot be
        // deleted.
        const Platform::UniqueLibrary library(LoadLibraryW(path.c_str()));
        const std::wstring found = Platform::GetModulePath(library);
        EXPECT_GT(found.size(), std::size_t{MAX_PATH});
        EXPECT_TRUE(found.ends_with(name)) << found;
    }
    DeleteFileW(path.c_str());
}

TEST(SystemSettingsTest, HighContrastNeedsItsFlagAndAnAnswer)
{
    // These are static because a lambda that serves as a plain function pointer can capture
    // nothing.
    static DWORD flags = HCF_AVAILABLE;
    static BOOL answered = TRUE;
    querySystemSetting = [](UINT, UINT, void* result, UINT) {
        static_cast<HIGHCONTRASTW*>(result)->dwFlags = flags;
        return answered;
    };
    EXPECT_FALSE(TeskLibUtils::IsSystemHighContrastMode());
    flags |= HCF_HIGHCONTRASTON;
    EXPECT_TRUE(TeskLibUtils::IsSystemHighContrastMode());
    // The flag is still written, but a query that fails must count as no high contrast.
    answered = FALSE;
    EXPECT_FALSE(TeskLibUtils::IsSystemHighContrastMode());
}

}  // namespace
}  // namespace TeskLib::Testing
