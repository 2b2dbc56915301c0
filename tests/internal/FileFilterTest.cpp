/*
 * Checks how a filter string becomes a list of file types, and which extension follows from such a
 * list or from a path. Listed flattens the parsed types into one string, so a whole result is
 * compared in one step.
 */
#include "MFC/dialogs/FileDialogSupport.h"

#include <gtest/gtest.h>

namespace TeskLib {
namespace {

std::wstring Listed(const FileTypes& types)
{
    std::wstring text;
    for (const auto& [description, patterns] : types)
        text += L"[" + description + L"=" + patterns + L"]";
    return text;
}

TEST(FileFilterTest, ReadsTheClassicAndTheCompactForm)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"", L""},
        {L"Images|*.png;*.jpg", L"[Images=*.png;*.jpg]"},
        {L"Text| *.txt|All|*.*||", L"[Text= *.txt][All=*.*]"},
        {L"Text|*.txt|Without patterns", L"[Text=*.txt]"},
        {L"All|*", L""},
        {L"Text *.txt", L"[Text  (*.txt)=*.txt]"},
        {L"Text *.txt|None|Logs *.log&*.old", L"[Text  (*.txt)=*.txt][Logs  (*.log;*.old)=*.log;*.old]"},
    };
    // In the compact form the description keeps the blank before the pattern and gets the patterns
    // added in brackets, and & between patterns becomes ;. None has no pattern and yields no type.
    for (const auto& [filter, types] : cases)
        EXPECT_EQ(Listed(ReadFilter(filter)), types) << filter;
}

TEST(FileFilterTest, CustomDialogSkipsPairsWithAnEmptyHalf)
{
    // Split at |, the pairs are (empty, *.a), (B, *), (C, empty) and (D, *.d), while E has no
    // partner.
    EXPECT_EQ(Listed(ParseFilterSpec(L"|*.a|B|*|C||D|*.d|E")), L"[B=*][D=*.d]");
    EXPECT_EQ(Listed(ParseFilterSpec(L"")), L"");
}

TEST(FileFilterTest, DefaultExtensionIsTheFirstOfTheFirstType)
{
    // readme has no extension and is passed over, so *.txt decides.
    EXPECT_EQ(GetDefaultExtension(ParseFilterSpec(L"Text|readme;*.txt;*.log|Data|*.dat")), L"txt");
    for (const wchar_t* filter : {L"", L"All|*.*|Text|*.txt", L"All|*"})
        EXPECT_EQ(GetDefaultExtension(ParseFilterSpec(filter)), L"") << filter;
}

TEST(FileFilterTest, ExtensionLiesAfterThePathsOwnSeparator)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"C:\\a.b\\c.tar.GZ", L".GZ"}, {L"C:\\a.b\\c", L""}, {L"C:/a.b/c", L""}, {L"c.txt", L".txt"}, {L"", L""}};
    for (const auto& [path, extension] : cases)
        EXPECT_EQ(GetExtension(zqkit::base_path<wchar_t>(path)), extension) << path;
}

}  // namespace
}  // namespace TeskLib
