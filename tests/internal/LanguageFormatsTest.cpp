/*
 * Checks the readers of the translation formats and the step that puts translations into UI XML.
 * Protect builds encrypted files with the library's own Rc4 and Md5, which are themselves compared
 * with known results, so the decoding tests rest on them. The .ts reader files messages by module,
 * file name and line in a TSTranslationUnit, and TranslateUiText draws on a list of messages by
 * line. Refused input is expected to give an empty result rather than an exception.
 */
#include "translation/Md5.h"
#include "translation/Protection.h"
#include "translation/StringsFile.h"
#include "translation/TsFile.h"
#include "translation/UiText.h"

#include <gtest/gtest.h>

namespace TeskLib {
namespace {

std::string Hex(std::string_view bytes)
{
    std::string hex;
    // The bytes are read as unsigned, because a negative char would index before the start of the
    // digits.
    for (const unsigned char byte : bytes)
        hex += {"0123456789abcdef"[byte / 16], "0123456789abcdef"[byte % 16]};
    return hex;
}

// Builds a protected file: the encrypted text, followed by the 16-byte MD5 of those encrypted
// bytes, not of the plain text.
std::string Protect(std::string_view text, std::string_view key)
{
    const std::string body = Rc4(text, key);
    return body + Md5(body);
}

TEST(ProtectionTest, MatchesThePublishedVectors)
{
    EXPECT_EQ(Hex(Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    // 62 bytes leave no room in a 64-byte block for the padding and the length, so a second block
    // is needed.
    EXPECT_EQ(Hex(Md5("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")),
              "d174ab98d277d9f5a5611c2c9f419d9f");
    EXPECT_EQ(Hex(Md5("12345678901234567890123456789012345678901234567890123456789012345678901234567890")),
              "57edf4a22be3c955ac49da2e2107b67a");
    EXPECT_EQ(Hex(Rc4("Attack at dawn", "Secret")), "4543cb48deea40ac797757fb1333");
}

TEST(ProtectionTest, GivesTextOnlyForAnIntactFile)
{
    const std::string file = Protect("\xEF\xBB\xBF<a>\xF0\x9F\x98\x80</a>", "key");
    EXPECT_EQ(DecodeProtectedFile(file, "key"), L"\uFEFF<a>\U0001F600</a>");
    EXPECT_EQ(DecodeProtectedFile(Protect("x", "key"), "key"), L"x");

    // The digest covers the encrypted bytes and still matches here, so the refusal has to come
    // from what the wrong key decrypts to.
    EXPECT_EQ(DecodeProtectedFile(file, "other key"), L"");
    // Five bytes cannot even hold the digest.
    EXPECT_EQ(DecodeProtectedFile("short", "key"), L"");
    for (std::size_t i = 0; i < file.size(); ++i) {
        std::string damaged = file;
        // One bit is flipped in each byte in turn, so damage to the digest itself is covered too.
        damaged[i] ^= 1;
        EXPECT_EQ(DecodeProtectedFile(damaged, "key"), L"") << i;
    }
}

TEST(StringsFileTest, KeepsFirstTextsAndTheFontUpToABadNumber)
{
    const StringsFile file = ParseStringsFile(LR"(<any language="en-US">
        <Font><PreFont Height=" 110pt" Charset="x" FaceName="Arial"/></Font>
        <StringTable><early id="e"/><string id="a"> one</string><string id="a">two</string><late id="b"/><string/>
        </StringTable></any>)",
                                              L"de-DE", L"en-US");
    // The first text of an id wins, with its leading blank. An element before the first string is
    // ignored, one after it counts whatever its name, and a string without an id is skipped.
    EXPECT_EQ(file.texts, (TextsById{{L"a", L" one"}, {L"b", L""}}));
    EXPECT_EQ(file.fontHeight, 110);
    // Height gives 110 despite the blank and the unit around it. The bad Charset ends the reading,
    // so FaceName is not taken although it is valid.
    EXPECT_FALSE(file.fontCharset || file.fontFace);
}

TEST(StringsFileTest, RejectedFilesGiveNothing)
{
    const std::wstring font = L"<Font><PreFont FaceName='Arial'/></Font>";
    const std::wstring body = font + L"<StringTable><string id='a'>A</string></StringTable>";
    // In turn: an underscore in the language, no language, an unclosed root, and no string table.
    // The font is dropped along with the texts.
    for (const std::wstring& text : {L"<r language='de_DE'>" + body + L"</r>", L"<r>" + body + L"</r>",
                                     L"<r language='de-DE'>" + body, L"<r language='de-DE'>" + font + L"</r>"}) {
        const StringsFile file = ParseStringsFile(text, L"de-DE", L"en-US");
        EXPECT_TRUE(file.texts.empty() && !file.fontFace) << text;
    }
}

TEST(TsFileTest, FilesEscapedMessagesUnderEachLocation)
{
    const TsFile file = ParseTsFile(LR"(<TS language="de-DE"><context><name>C</name>
        <message><location filename="../ui/a.ui" line="7"/><location filename="ui\b.ui" line="9"/><location line="1"/>
            <source> A &#38; &apos;B&quot;
  &lt;C&gt; </source><translation> &lt;X </translation></message>
        <message><location filename="a.ui" line="7"/><location filename="a.ui" line="8"/>
            <source>same</source><translation type="unfinished"/></message>
        </context></TS>)",
                                    L"de-DE", L"Print");
    ASSERT_TRUE(file.read);
    const auto& messages = file.located.GetMessageMap();
    // The size counts files, not messages. The location without a file name is filed nowhere.
    EXPECT_EQ(messages.size(), 2U);
    EXPECT_EQ(messages.at(L"Print;a.ui").at(7).source, L"A &amp; 'B&quot;   &lt;C&gt;");
    // The backslash is not taken for a separator and stays in the key. Unlike the source, a
    // translation keeps its outer blanks.
    EXPECT_EQ(messages.at(L"Print;ui\\b.ui").at(9).translation, L" &lt;X ");
    // An empty unfinished translation falls back to the source.
    EXPECT_EQ(messages.at(L"Print;a.ui").at(8).translation, L"same");
}

TEST(TsFileTest, RejectedFilesGiveNoUnit)
{
    for (const wchar_t* text :
         {L"", L"<TS/>", L"<TS language='de_AT'/>", L"<TS language='de-DE'>", L"<ts language='de-DE'/>"})
        EXPECT_FALSE(ParseTsFile(text, L"de-DE", L"").read) << text;
}

TEST(TsFileTest, PassesOverALineThatIsNoNumberAndKeepsMessagesWithoutALocation)
{
    const TsFile file = ParseTsFile(LR"(<TS language="de-DE"><context><name>C</name>
        <message><location filename="a.ui" line="x"/><location filename="a.ui" line="4"/>
            <source>kept</source><translation>behalten</translation></message>
        <message><location filename="../src/a.cpp" line="99999999999"/><source>code</source></message>
        <message><source>To:</source><comment>To end &amp; time</comment><translation>Bis:</translation></message>
        <message><source>Free</source><translation>Frei</translation></message>
        <message><source>Old</source><translation type="vanished">Alt</translation></message>
        <message><source>Older</source><translation type="obsolete">Veraltet</translation></message>
        </context></TS>)",
                                    L"de-DE", L"");
    ASSERT_TRUE(file.read);
    EXPECT_EQ(file.located.GetMessageMap().at(L";a.ui").at(4).translation, L"behalten");
    EXPECT_EQ(file.located.GetMessageMap().size(), 1U);
    // Four messages have no location, but the vanished and the obsolete one are left out.
    ASSERT_EQ(file.unlocated.size(), 2U);
    EXPECT_EQ(file.unlocated[0].comment, L"To end &amp; time");
    EXPECT_EQ(file.unlocated[1].translation, L"Frei");
    // 99999999999 exceeds 32 bits and counts as no number, like x. The file is still read; here
    // fault only reports.
    EXPECT_EQ(file.fault, L"has 2 messages without a location, which are found by their source alone, and 2 "
                          L"locations whose line is no number (the first on line 2: 'x'), which are passed over");
}

TEST(TsFileTest, TakesTheLanguageAsQtLinguistWritesIt)
{
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"de-DE", true},  {L"de_DE", true}, {L"de", true}, {L"de_de", true}, {L"DE", true},      {L"De-dE", true},
        {L"de_AT", false}, {L"d", false},    {L"", false},  {L"-", false},    {L"de-DE-x", false}};
    // Case and the choice of - or _ do not matter, and the bare language de serves de-DE. Another
    // region or a further part does not.
    for (const auto& [fileLanguage, serves] : cases)
        EXPECT_EQ(IsLanguageOfFile(fileLanguage, L"de-DE"), serves) << fileLanguage;

    EXPECT_EQ(ParseTsFile(L"<TS language='de_DE'/>", L"de-DE", L"").fault, L"");
    EXPECT_EQ(ParseTsFile(L"<TS/>", L"de-DE", L"").fault, L"names no language, not \"de-DE\"; it is not read");
}

TEST(TsFileTest, AppendingRenamesTheModuleAndKeepsExistingMessages)
{
    TSTranslationUnit target;
    target.AddMessageFromTS(L"Main;a.ui", 1, {L"s", L"kept"});
    TSTranslationUnit other;
    other.AddMessageFromTS(L"Print;a.ui", 1, {L"s", L"lost"});
    other.AddMessageFromTS(L"a.ui", 2, {L"s", L"added"});

    target.AppendTsTranslationUnit(other, L"Main");
    EXPECT_EQ(target.GetMessageMap().size(), 1U);
    EXPECT_EQ(target.GetMessageMap().at(L"Main;a.ui").at(1).translation, L"kept");
    EXPECT_EQ(target.GetMessageMap().at(L"Main;a.ui").at(2).translation, L"added");
}

TEST(UiTextTest, FindsModuleAndFileNameInAPath)
{
    // The module is the folder right after teskresources; the ui folder in front of that does not
    // count.
    EXPECT_EQ(GetModuleNameFromUiPath(LR"(D:\ui\teskresources\Print\ui\a.ui.zq)"), L"Print");
    EXPECT_EQ(GetModuleNameFromUiPath(LR"(D:\teskresources\ui\a.ui.zq)"), L"");
    // Only backslashes are recognised here, so the same kind of path with slashes names no module.
    EXPECT_EQ(GetModuleNameFromUiPath(L"D:/teskresources/Print/ui/a.ui.zq"), L"");
    EXPECT_EQ(GetLinguistFileName(LR"(D:/App/teskresources\ui\a.ui.zq)"), L"a.ui");
    // Shorter than the three characters of the ending that is cut off above, the name stays as it
    // is.
    EXPECT_EQ(GetLinguistFileName(L"ab"), L"ab");
}

TEST(UiTextTest, ReplacesWholeStringElementsAndNothingElse)
{
    const TSTranslationUnit::MessagesByLine messages = {{3, {L"unused", L"LINE3"}}, {50, {L"a b", L"AB"}}};
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"<p><string c='>'>a b</string></p>\r\n</ui>\n", L"<p><string>AB</string></p>\r</ui>"},
        {L"\n\n<string>a b</string>\n</ui>", L"<string>AB</string></ui>"},
        {L"\n\n<string>x</string><string>y</string>\n</ui>", L"<string>LINE3</string><string>y</string></ui>"},
        {L"<string>a \r\n   b\n </string>\n</ui>", L"<string>AB</string></ui>"},
        {L"<string>x\ny</string>\n<string>z</string>\n</ui>", L"<string>x y</string><string>LINE3</string></ui>"},
        {L"\n\n<string notr=\"true\">a b</string>\n</ui>", L"<string notr=\"true\">a b</string></ui>"},
        {L"\n<string c='d'>x\ny</string>\n</ui>", L"<string c='d'>x\ny</string></ui>"},
        {L"<stringlist>\n<string/>\n</stringlist>\n</ui>", L"<stringlist><string/></stringlist></ui>"},
        {L"<w\na='1'><!--\n<string>x</string>-->\n</w>", L"<w\na='1'><!--\n<string>x</string>--></w>"},
        {L"<ui><string>a b</string></ui>\n", L"<ui><string>a b</string></ui>"},
        {L"<string>a b", L"<string>a b"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(TranslateUiText(text, messages), expected);
}

TEST(UiTextTest, KeptLinesLeaveEveryElementOnTheLineOfTheFile)
{
    const TSTranslationUnit::MessagesByLine messages = {{2, {L"a b", L"AB"}}};
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"<ui>\n<string>a\n b</string>\n<x/>\n</ui>", L"<ui>\n<string>AB</string>\n\n<x/>\n</ui>"},
        {L"<ui>\n<string>c\n d\n e</string><x/>\n</ui>", L"<ui>\n<string>AB</string>\n\n<x/>\n</ui>"},
        {L"<ui>\n<x/><string>c\n d</string>\n</ui>", L"<ui>\n<x/><string>AB</string>\n\n</ui>"},
        {L"<ui>\n <string c='1'>f\ng</string>\n</ui>", L"<ui>\n <string c='1'>f\ng</string>\n</ui>"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(TranslateUiText(text, messages, UiLines::Kept), expected);

    // A translation of more lines than its source gives them back after it.
    const TSTranslationUnit::MessagesByLine twoLines = {{9, {L"a b", L"A\nB"}}};
    EXPECT_EQ(TranslateUiText(L"<ui>\n<string>a b</string>\n <x/>\n</ui>", twoLines, UiLines::Kept),
              L"<ui>\n<string>A\nB</string> <x/>\n</ui>");
}

}  // namespace
}  // namespace TeskLib
