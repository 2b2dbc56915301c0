/*
 * Checks the static helpers of TeskLibUtils, mostly by running tables of inputs against expected
 * results. The text, number and file helpers are tested without a window, while the
 * WindowUtilsTest cases create a host window and compare the answers with what the system reports
 * about it. Several helpers depend on the reading direction, so those tests first check the
 * left-to-right result and then switch it.
 */
#include "support/WindowTest.h"

#include <TeskLib/Config.h>
#include <TeskLib/TeskLibUtils.h>
#include <TeskLib/platform/CString.h>
#include <TeskLib/platform/Wnd.h>

#include <algorithm>

namespace TeskLib::Testing {
namespace {

using Utils = TeskLibUtils;
using Texts = std::vector<std::wstring>;

// Wraps helpers that change their argument in place, so a case fits on one line. Naming the type
// explicitly selects between overloads for std::wstring and CString; where a helper has one form,
// the type is deduced.
template <typename Text>
std::wstring After(void (*change)(Text&), const wchar_t* text)
{
    Text changed = text;
    change(changed);
    return changed;
}

TEST(UtilsTest, ScaleFactorAt144Dpi)
{
    EXPECT_EQ(Utils::GetScaleFactor(), 1.5);
}

TEST(UtilsTest, PicaArithmetic)
{
    // A pica has 12 points, so {2, 27} is 2 + 27 / 12 = 4.25 and carries over to {4, 3}. A minus
    // on either part makes the whole value negative: {-2, 15} is -3.25 and {1, -30} is -(1 + 2.5)
    // = -3.5, which is left as written. A carry beyond INT64_MAX stays at that limit.
    const struct {
        PicaPoint given;
        PicaPoint normalised;
        double picas;
    } cases[] = {{{2, 27}, {4, 3}, 4.25},    {{-2, 15}, {-3, 3}, -3.25}, {{0, 24}, {2, 0}, 2},
                 {{1, -30}, {1, -30}, -3.5}, {{1, 9}, {1, 9}, 1.75},     {{INT64_MAX, 24}, {INT64_MAX, 0}, 0x1p63}};
    for (const auto& [given, normalised, picas] : cases) {
        EXPECT_EQ(Utils::ConvertToPicaPoint(given), normalised) << picas;
        EXPECT_EQ(Utils::PicaToDouble(given), picas);
    }
    // Going back from a double, both parts carry the sign: half a pica is 6 points, so -1.5 gives
    // {-1, -6}.
    EXPECT_EQ(Utils::DoubleToPica(-1.5), (PicaPoint{-1, -6}));
}

TEST(UtilsTest, TextIsEmbeddedOnceAndOnlyRightToLeft)
{
    EXPECT_EQ(Utils::WrapRtl(L"abc"), L"abc");
    SetReadingDirection(ReadingDirection::RightToLeft);
    EXPECT_EQ(Utils::WrapRtl(L"abc"), L"\u202Babc\u202C");
    // Text that already has an embedding keeps it, even one of the opposite direction, so wrapping
    // twice does not nest the marks.
    EXPECT_EQ(Utils::WrapRtl(Utils::WrapLtr(L"abc")), L"\u202Aabc\u202C");
    EXPECT_EQ(Utils::WrapRtl(L""), L"");
    // The zero width joiner U+200D stays because it affects how letters join, not their direction.
    // The other four marks are removed.
    EXPECT_EQ(Utils::RemoveBidiControlChars(L"\u202Ba\u200F\u200D\u2069b\u202C"), L"a\u200Db");
}

TEST(UtilsTest, LooksLikePath)
{
    // A separator is enough, even with a space in the name, and a drive needs a letter. Without
    // either, the name needs an extension and may not contain a space. Two Cyrillic letters before
    // the extension pass, three do not.
    for (const wchar_t* text : {L"D:", L"a/b", L"my\\folder name", L"report.pdf", L"\u043C\u043C.pdf"})
        EXPECT_TRUE(Utils::LooksLikePath(text)) << text;
    for (const wchar_t* text : {L"", L"1:", L"my report.pdf", L"readme", L"\u043C\u043C\u043C.pdf"})
        EXPECT_FALSE(Utils::LooksLikePath(text)) << text;
}

TEST(UtilsTest, StringChanges)
{
    // The overloads treat pairs differently. For std::wstring each run loses one ampersand, so &&
    // becomes & and &&& becomes &&. For CString a pair is kept and just the unpaired one goes, so
    // && stays and &&& becomes && as well.
    EXPECT_EQ(After<std::wstring>(Utils::RemoveSimpleAmpersand, L"&Save && Exit &&& x&"), L"Save & Exit && x");
    EXPECT_EQ(After<Platform::CString>(Utils::RemoveSimpleAmpersand, L"&Save && Exit &&& x&"), L"Save && Exit && x");
    EXPECT_EQ(After(Utils::Trim, L"\t a b\r\n"), L"a b");
    // A run of line breaks turns into a single space, and the one at the end does too.
    EXPECT_EQ(After(Utils::CleanCRLFInside, L"a\r\n\r\nb\n"), L"a b ");
    // An empty part between separators is kept, but the one after the last separator is not.
    EXPECT_EQ(Utils::SplitWString(L"a;;b;", L';'), (Texts{L"a", L"", L"b"}));
}

TEST(UtilsTest, ValuesOfUiFiles)
{
    // The enum's name is dropped from the scope, which makes the first two flags equal, and the
    // first of equal flags stays. Empty parts vanish, and a name without a scope is passed
    // through.
    EXPECT_EQ(Utils::NormalizeQtEnum(L" Qt::AlignmentFlag::AlignLeft | Qt::AlignLeft||Qt::AlignVCenter |x|x"),
              L"Qt::AlignLeft|Qt::AlignVCenter|x");

    // The scope is optional, but case matters: a name that is not recognised gives 0.
    const std::pair<const wchar_t*, int> policies[] = {{L"QSizePolicy::Expanding", 7},
                                                       {L"MinimumExpanding", 3},
                                                       {L"Minimum", 1},
                                                       {L"Maximum", 4},
                                                       {L"Preferred", 5},
                                                       {L"Ignored", 13},
                                                       {L"expanding", 0}};
    for (const auto& [name, policy] : policies)
        EXPECT_EQ(static_cast<int>(Utils::PropertyToSizePolicy(name)), policy) << name;
}

TEST(UtilsTest, MouseKeysAreAddedToTheOutputs)
{
    // The outputs start with bits already set to show that they are added to, not overwritten: 2 |
    // 1 | 16 is 19.
    UINT buttons = 2;
    UINT modifiers = 1;
    Utils::MapMouseKeys(MK_LBUTTON | MK_XBUTTON2 | MK_CONTROL, buttons, modifiers);
    EXPECT_EQ(buttons, 19U);
    EXPECT_EQ(modifiers, 0x4000001U);
}

TEST(UtilsTest, CursorTypesNameSystemCursors)
{
    // The IDC values are resource numbers in the form of pointers, so comparing the pointers is
    // enough. Numbers beyond the known types, such as 15 and -1, fall back to the arrow.
    const std::pair<int, const wchar_t*> cursors[] = {
        {0, IDC_ARROW},    {1, IDC_ARROW}, {2, IDC_WAIT},     {3, IDC_IBEAM},    {4, IDC_CROSS},   {5, IDC_UPARROW},
        {6, IDC_SIZE},     {7, IDC_ARROW}, {8, IDC_SIZENWSE}, {9, IDC_SIZENESW}, {10, IDC_SIZEWE}, {11, IDC_SIZENS},
        {12, IDC_SIZEALL}, {13, IDC_NO},   {14, IDC_HAND},    {15, IDC_ARROW},   {-1, IDC_ARROW}};
    for (const auto& [type, cursor] : cursors)
        EXPECT_EQ(Utils::GetPlattformCursorType(static_cast<CursorTypes>(type)), cursor) << type;
}

TEST(UtilsTest, SystemVersions)
{
    const OsInfo system = Utils::GetOsInfo();
    EXPECT_EQ(system.valid, 1);
    EXPECT_GE(system.majorVersion, 6U);
    // Windows 11 still reports major version 10, so the build number decides, starting at 22000.
    EXPECT_TRUE(Utils::IsWindows11({1, 10, 0, 22000}));
    EXPECT_FALSE(Utils::IsWindows11({1, 10, 0, 21999}));

    // The major version is in the upper 16 bits. A library that gives no version yields 0, and
    // asking about one that is not loaded must not load it, as the check of the module handle
    // shows.
    EXPECT_GE(Utils::GetVersion(L"comctl32.dll") >> 16, 5U);
    EXPECT_EQ(Utils::GetVersion(L"kernel32.dll"), 0U);
    EXPECT_EQ(Utils::GetVersion(L"msi.dll"), 0U);
    EXPECT_EQ(GetModuleHandleW(L"msi.dll"), nullptr);
    EXPECT_TRUE(Utils::IsRunInPlugin());
}

TEST(UtilsTest, SystemFontsAreAppendedSortedAndFiltered)
{
    const auto isSpecial = [](const FontData& font) { return font.verticalOrSymbol == 1; };
    std::vector<FontData> fonts;
    ASSERT_TRUE(Utils::GetSystemFonts(fonts, true));
    EXPECT_TRUE(std::ranges::none_of(fonts, isSpecial));

    // The vector is deliberately not cleared: the second call appends to the first one's fonts and
    // sorts the whole. That is why Tahoma is counted twice, and why symbol and vertical fonts
    // appear now that the filter is off.
    ASSERT_TRUE(Utils::GetSystemFonts(fonts, false));
    EXPECT_TRUE(std::ranges::any_of(fonts, isSpecial));
    EXPECT_TRUE(std::ranges::is_sorted(fonts, {}, &FontData::faceName));
    EXPECT_EQ(std::ranges::count(fonts, L"Tahoma", &FontData::faceName), 2);
    EXPECT_EQ(std::ranges::count(fonts, 0, &FontData::bold), 0);
}

TEST(UtilsTest, PluginVersionFile)
{
    // Filling the fields beforehand tells a field that was left alone from one that was emptied.
    // The function is expected to return true exactly when the fields change.
    const Texts untouched(4, L"old");
    // The first case has a byte order mark, a foreign element and UTF-8 text to get past. A value
    // counts once a name attribute has come before it, even an empty one, so the value in the
    // second case is ignored and all four fields end up empty. Element names are case-sensitive.
    const std::pair<const char*, Texts> cases[] = {
        {"\xEF\xBB\xBF<Other/><Vimble language='en-US' version='2.4.1'><Version><VerDes name='' value='\xD0\xBC'/>"
         "<VerLeg name='n' x='y' value='2.4'/></Version></Vimble>",
         {L"2.4.1", L"en-US", L"\u043C", L"2.4"}},
        {"<Vimble version=''><Version><VerDes value='early' name='n'/></Version></Vimble>", Texts(4)},
        {"<Vimble><Version><VerLeg value='nameless'/></Version></Vimble>", untouched},
        {"<vimble version='1'/>", untouched},
        {"", untouched}};
    for (const auto& [xml, expected] : cases) {
        PluginVersionInfo info{L"old", L"old", L"old", L"old"};
        EXPECT_EQ(Utils::GetPluginVersionInfo(WriteTempFile(L"version.xml", xml), info), expected != untouched) << xml;
        EXPECT_EQ((Texts{info.version, info.language, info.verDes, info.verLeg}), expected) << xml;
    }

    PluginVersionInfo info;
    EXPECT_FALSE(Utils::GetPluginVersionInfo(TempDir() + L"missing.xml", info));
    // A missing file is reported by the return value, but malformed XML throws. That includes a
    // repeated attribute, although the tags themselves are complete.
    for (const char* broken : {"<Vimble", "<Vimble version='1'></Vimbel>", "<Vimble><Version></Vimble></Version>",
                               "<Vimble version='1' language='de-DE' version='2'/>"}) {
        EXPECT_THROW(Utils::GetPluginVersionInfo(WriteTempFile(L"broken.xml", broken), info), std::exception) << broken;
    }
}

using WindowUtilsTest = WindowTest;

TEST_F(WindowUtilsTest, ReadingStyleChangesOnlyRightToLeft)
{
    const HostWindow host;
    Platform::CWnd* window = Utils::GetWndPtrFromHandle(host);
    EXPECT_EQ(Utils::GetHandleFromWndPtr(window), host);
    // With left-to-right reading the call changes nothing and says so.
    EXPECT_FALSE(Utils::AddRTLReading(window, true));

    SetReadingDirection(ReadingDirection::RightToLeft);
    EXPECT_FALSE(Utils::AddRTLReading(nullptr, true));
    EXPECT_TRUE(Utils::AddRTLReading(window, true));
    // Adding the style a second time still succeeds, and one removal is enough to clear it.
    EXPECT_TRUE(Utils::AddRTLReading(window, false));
    EXPECT_TRUE(HasExStyle(host, WS_EX_RTLREADING));
    EXPECT_TRUE(Utils::RemoveRTLReading(window, true));
    EXPECT_FALSE(HasExStyle(host, WS_EX_RTLREADING));
}

TEST_F(WindowUtilsTest, ClassNamesAreThoseTheWindowsWereMadeWith)
{
    const HostWindow host;
    const HWND button = CreateWindowExW(0, WC_BUTTONW, L"", WS_CHILD, 0, 0, 10, 10, host, nullptr, nullptr, nullptr);
    EXPECT_EQ(Utils::GetWindowClassName(button), WC_BUTTONW);
    DestroyWindow(button);
    // The handle is stale after DestroyWindow, and like a null handle it gives an empty name
    // instead of an error.
    EXPECT_EQ(Utils::GetWindowClassName(button), L"");
    EXPECT_EQ(Utils::GetWindowClassName(nullptr), L"");
}

TEST_F(WindowUtilsTest, FrameSizeIsWhatAWindowAddsToItsClientArea)
{
    const HostWindow host(400, 300);
    // The style is read from the window itself, so the computed frame belongs to the window being
    // measured. The host's 400 by 300 is its client area, and the frame makes up the rest.
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(host, GWL_STYLE));
    EXPECT_EQ(ScreenRectOf(host).Size(),
              CSize(400 + Utils::DialogFrameWidth(style), 300 + Utils::DialogFrameHeight(style)));
}

}  // namespace
}  // namespace TeskLib::Testing
