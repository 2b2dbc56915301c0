/*
 * Checks the library's global settings, the paths built from them and the factory that makes
 * widgets from class names. The settings and the factory are shared by the whole process, so a
 * test that expects starting values must not run after one that changed them in the same process.
 * The other tests first set what they depend on.
 */
#include <TeskLib/Config.h>
#include <TeskLib/ObjectFactory.h>
#include <TeskLib/ProgressBar.h>
#include <TeskLib/SkinManager.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace TeskLib::Testing {
namespace {

TEST(ConfigTest, StartsBesideTheHostWithTheStandardFont)
{
    EXPECT_TRUE(GetWorkingDirPath().ends_with(L'\\'));
    EXPECT_TRUE(std::filesystem::exists(GetWorkingDirPath() + L"core_tests.exe"));
    EXPECT_EQ(GetFontInfo()->lfHeight, 90);
    EXPECT_EQ(GetFontInfo()->lfFaceName, L"Tahoma");

    // The pointer leads to the shared font record, so a write through it is what the next call
    // returns.
    GetFontInfo()->lfFaceName = L"Arial";
    EXPECT_EQ(GetFontInfo()->lfFaceName, L"Arial");
}

TEST(ConfigTest, LanguageDecidesDecimalCharacterAndDirection)
{
    const struct {
        const wchar_t* language;
        char decimal;
        // Cases that leave this out expect left to right.
        ReadingDirection direction = ReadingDirection::LeftToRight;
    } cases[] = {{L"de-DE", ','}, {L"de_DE", '.'}, {L"es-419", ','}, {L"ar-SA", '.', ReadingDirection::RightToLeft},
                 {L"he-IL", '.'}, {L"it-IT", ','}, {L"en-GB", '.'}};
    for (const auto& [language, decimal, direction] : cases) {
        // Both values are first set to something that the language should replace, so a case can't
        // pass on what the one before it left behind.
        SetForcedDecimalChar('?');
        SetReadingDirection(ReadingDirection::RightToLeft);
        SetCurrentLanguage(language, true);
        EXPECT_EQ(GetCurrentLanguage(), language);
        EXPECT_EQ(GetDecimalChar(), decimal) << language;
        EXPECT_EQ(GetReadingDirection(), direction) << language;
    }
}

TEST(ConfigTest, TheSameLanguageAgainChangesNothing)
{
    SetCurrentLanguage(L"fr-FR", true);
    // Applying a language overwrites a forced character, so the point survives only if the second
    // call does nothing. Its false is ignored too, and encrypted files are still expected.
    SetForcedDecimalChar('.');
    SetCurrentLanguage(L"fr-FR", false);
    EXPECT_EQ(GetDecimalChar(), '.');
    EXPECT_TRUE(ExpectsEncryptedLanguageFiles());
}

TEST(ConfigTest, NegativeRadiiAreIgnored)
{
    const auto radii = [] {
        return std::vector{GetComboboxRadius(), GetCheckboxRadius(), GetEditRadius(), GetContextMenuRadius()};
    };
    // These are the starting values, so the radii must not have been changed before in this
    // process.
    EXPECT_EQ(radii(), (std::vector{0, 0, 0, 10}));
    int radius = 3;
    // The setters get 3, 2, 1 and 0 in turn, each followed by a -1 that must not count. The last
    // one shows that zero is valid, as it replaces the 10.
    for (const auto set : {SetComboboxRadius, SetCheckboxRadius, SetEditRadius, SetContextMenuRadius}) {
        set(radius--);
        set(-1);
    }
    EXPECT_EQ(radii(), (std::vector{3, 2, 1, 0}));
}

TEST(ConfigTest, GlobalSkinMode)
{
    EXPECT_TRUE(SetGlobalSkinMode(SkinMode::Dark));
    // Custom mode is refused until there is a custom skin, and the refusal leaves Dark in place.
    // Setting a skin then switches the mode by itself.
    EXPECT_FALSE(SetGlobalSkinMode(SkinMode::Custom));
    EXPECT_EQ(GetGlobalSkinMode(), SkinMode::Dark);
    EXPECT_TRUE(SetGlobalCustomSkin(SkinManager()));
    EXPECT_EQ(GetGlobalSkinMode(), SkinMode::Custom);
}

TEST(ConfigTest, ResourcePaths)
{
    SetWorkingDirPath(LR"(D:\App\)");
    // Paths turn the first underscore into a hyphen, so "de_DE" becomes "de-DE". The true makes
    // file names end in ".zq".
    SetCurrentLanguage(L"de_DE", true);
    // True asks for the en-US resources whatever language is set.
    EXPECT_EQ(GetTranslationDirPath(true), LR"(D:\App\lang\en-US\)");
    EXPECT_EQ(GetTranslationFilePath(L"Print"), LR"(D:\App\lang\de-DE\Print_de-DE.ts.zq)");
    EXPECT_EQ(GetStringsFilePath(L"Print", true), LR"(D:\App\lang\en-US\Print_strings_en-US.xml.zq)");
    EXPECT_EQ(GetUiDirPath(L"Print"), LR"(D:\App\teskresources\Print\ui\)");
    // An empty name drops its folder from the path, and below it also drops the prefix of the file
    // name.
    EXPECT_EQ(GetImageDirPath(L""), LR"(D:\App\teskresources\img\)");

    // The directory is joined as given, with no backslash added, so callers have to end it with
    // one. Only the first underscore of "zh_Hant_TW" changes, and false leaves out the ".zq".
    SetWorkingDirPath(LR"(D:\App)");
    SetCurrentLanguage(L"zh_Hant_TW", false);
    EXPECT_EQ(GetStringsFilePath(L"", false), LR"(D:\Applang\zh-Hant_TW\strings_zh-Hant_TW.xml)");
}

TEST(ObjectFactoryTest, EachClassNameMakesItsKindOfWidget)
{
    // The numbers pin the values of the widget type, so reordering that enumeration fails here.
    // The list and the table share 3.
    const std::pair<const char*, int> kinds[] = {
        {"QPushButton", 1},   {"QLineEdit", 2},       {"QCheckBox", 4},         {"QRadioButton", 5},
        {"QGroupBox", 6},     {"QLabel", 8},          {"QTabWidget", 9},        {"QWidget", 10},
        {"QSlider", 11},      {"QStackedWidget", 15}, {"QDialogButtonBox", 17}, {"QPlainTextEdit", 19},
        {"QTextEdit", 20},    {"QSplitter", 21},      {"DrawElement", 22},      {"QScrollBar", 23},
        {"QProgressBar", 24}, {"Line", 26},           {"QScrollArea", 27},      {"HyperLinkElement", 28},
        {"QDateEdit", 29},    {"QComboBox", 7},       {"QComboBoxFS", 30},      {"QTreeView", 18},
        {"QSpinBox", 13},     {"QDoubleSpinBox", 14}, {"QListWidget", 3},       {"QTableWidget", 3}};
    for (const auto& [name, kind] : kinds) {
        // A name that makes nothing counts as -1, so the failure names the class instead of
        // reading through a null pointer.
        const auto widget = TeskLibObjectFactory::Instance().Create(name);
        EXPECT_EQ(widget ? static_cast<int>(widget->Type()) : -1, kind) << name;
    }
    for (const char* name : {"QDialog", "QFrame", "QToolBar", "QToolButton"})
        EXPECT_FALSE(TeskLibObjectFactory::Instance().Create(name)) << name;
}

TEST(ObjectFactoryTest, WorksAsTheFirstCallAndTakesTheHostsNames)
{
    // Derives from ProgressBar, so the casts below can tell the host's class from the library's
    // own.
    struct Gauge : ProgressBar {};
    TeskLibObjectFactory& factory = TeskLibObjectFactory::Instance();
    const auto first = factory.Create("QProgressBar");
    ASSERT_TRUE(std::dynamic_pointer_cast<ProgressBar>(first));
    // Each call makes a new object, and names are matched with their case.
    EXPECT_NE(factory.Create("QProgressBar"), first);
    EXPECT_FALSE(factory.Create("qprogressbar"));

    factory.Register("Gauge", std::make_shared<Creator<Gauge>>());
    // A host can add a name of its own, but registering a built-in one does not replace it:
    // "QProgressBar" still makes the library's widget.
    factory.Register("QProgressBar", std::make_shared<Creator<Gauge>>());
    EXPECT_TRUE(std::dynamic_pointer_cast<Gauge>(factory.Create("Gauge")));
    EXPECT_FALSE(std::dynamic_pointer_cast<Gauge>(factory.Create("QProgressBar")));
}

}  // namespace
}  // namespace TeskLib::Testing
