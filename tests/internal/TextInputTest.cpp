/*
 * Tests the readers that turn outside text into values: UTF-8 conversion, number parsing and XML
 * parsing. They fail in different ways, and the tests pin this down: FromUtf8 and ReadNumber
 * return an empty result, ReadNumberPrefix yields the nearest limit, and ParseXml throws XmlError.
 */
#include "core/Numbers.h"
#include "core/Utf.h"
#include "core/Xml.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace TeskLib {
namespace {

std::string Repeat(std::string_view text, int count)
{
    std::string repeated;
    while (count-- > 0)
        repeated += text;
    return repeated;
}

TEST(UtfTest, ConvertsCharactersOfEveryLength)
{
    // The characters take one to four bytes in UTF-8, and the byte order mark at the front is kept
    // as a character.
    const std::wstring text = L"\uFEFFa\u00E4\u4E00\U0001F600\U0010FFFF";
    const std::string bytes = "\xEF\xBB\xBF"
                              "a\xC3\xA4\xE4\xB8\x80\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF";
    EXPECT_EQ(FromUtf8(bytes), text);
    EXPECT_EQ(ToUtf8(text), bytes);
    // Surrogates without a partner cannot be encoded, so each becomes U+FFFD, the bytes EF BF BD.
    EXPECT_EQ(ToUtf8(std::wstring{0xD83D, L'x', 0xDE00}), "\xEF\xBF\xBDx\xEF\xBF\xBD");
}

TEST(UtfTest, RefusesInvalidBytes)
{
    // Among these are a stray continuation byte, sequences cut short, overlong forms, an encoded
    // surrogate and a value above U+10FFFF.
    for (const char* bytes : {"\x80", "a\xC3", "\xC3(", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                              "\xF8\x88\x80\x80\x80", "\xFF"})
        EXPECT_FALSE(FromUtf8(bytes)) << testing::PrintToString(bytes);
}

TEST(NumbersTest, ReadsTheNumberAtTheStart)
{
    EXPECT_EQ(ReadNumber<int>(L" \t+12px"), 12);
    EXPECT_EQ(ReadNumber<int>(L"-2147483648.9"), INT_MIN);
    EXPECT_EQ(ReadNumber<long long>(L"2147483648"), 2147483648LL);
    EXPECT_EQ(ReadNumber<double>(L"-.5e1,7"), -5.0);
    // The length counts the leading space but not the "e+", which has no digits after it: a space
    // and "1.5" make 4.
    EXPECT_EQ(ReadNumberPrefix<double>(L" 1.5e+").length, 4U);
    EXPECT_EQ(ReadNumber<double>(L"2.5e3", Exponent::Refused), 2.5);

    for (const wchar_t* text : {L"", L" ", L"-", L"+-1", L"++1", L"- 1", L"x1", L"inf", L"nan", L"\u0131"}) {
        EXPECT_FALSE(ReadNumber<int>(text)) << text;
        EXPECT_FALSE(ReadNumber<double>(text)) << text;
    }
}

TEST(NumbersTest, StopsAtTheLimitsOfTheType)
{
    EXPECT_FALSE(ReadNumber<int>(L"2147483648"));
    EXPECT_FALSE(ReadNumber<double>(L"1e999"));
    // ReadNumber refuses what does not fit, whereas the prefix reader hands back the nearest
    // limit.
    EXPECT_EQ(ReadNumberPrefix<int>(L"-99999999999").value, INT_MIN);
    EXPECT_EQ(ReadNumberPrefix<double>(L"0.1e999").value, std::numeric_limits<double>::max());
    EXPECT_EQ(ReadNumberPrefix<double>(L"10e-999").value, 0.0);

    EXPECT_EQ(SaturatingCast<int>(-2.9), -2);
    EXPECT_EQ(SaturatingCast<int>(std::numeric_limits<double>::quiet_NaN()), 0);
    // This double is 2 to the 63rd, one more than LLONG_MAX, so a plain cast would be undefined.
    EXPECT_EQ(SaturatingCast<long long>(9223372036854775808.0), LLONG_MAX);
    EXPECT_EQ(SaturatingCast<unsigned>(-1LL), 0U);
}

TEST(XmlTest, ReadsAnyScriptAndResolvesReferences)
{
    const XmlElement document = ParseXml(L"\uFEFF<?xml version='1.0'?><\u0438 a='\u013C&#228;'>"
                                         L"<x/><b> \u4E00&amp;\U0001F600 <i/>more</b>text<c/></\u0438>");
    const XmlElement* root = document.FindChild(L"\u0438");
    ASSERT_TRUE(root && root->FindAttribute(L"a") && root->FindChild(L"b"));
    EXPECT_EQ(*root->FindAttribute(L"a"), L"\u013C\u00E4");
    // An element's text ends at its first child, so "more" is not part of it.
    EXPECT_EQ(root->FindChild(L"b")->text, L" \u4E00&\U0001F600 ");
    EXPECT_EQ(root->ChildrenFrom(L"b").size(), 2U);
    EXPECT_EQ(root->FindChild(L"B"), nullptr);
}

TEST(XmlTest, ThrowsOnBrokenDocuments)
{
    for (const char* text : {"text", "<a>", "<a b=c/>", "<a>&#x110000;</a>", "<a>\xFF</a>"})
        EXPECT_THROW(ParseXml(std::string(text)), XmlError) << text;
}

TEST(XmlTest, LimitsNestingHoweverItIsDisguised)
{
    // Each start tag opens one level, and the lures inside quotes, comments and the like would
    // mislead a check that merely counts brackets.
    const auto nest = [](std::string_view start, int depth) { return Repeat(start, depth) + Repeat("</a>", depth); };
    for (const char* start : {"<a>", "<a b='/>'>", "<a b='</a>'>", "<a b\"='x'>", "<a='>", "<a><!-- > </a> -->",
                              "<a><![CDATA[ > </a> ]]>", "<a><?p > </a> ?>", "<a><!DOCTYPE d [ [] > </a> ]>"}) {
        EXPECT_NO_THROW(ParseXml(nest(start, kMaxXmlDepth))) << start;
        EXPECT_THROW(ParseXml(nest(start, kMaxXmlDepth + 1)), XmlError) << start;
    }
    // Siblings do not add depth, so a thousand of them parse.
    EXPECT_EQ(ParseXml("<r>" + Repeat("<a/><b></b>", 500) + "</r>").children.at(0).children.size(), 1000U);
}

}  // namespace
}  // namespace TeskLib
