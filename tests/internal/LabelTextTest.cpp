/*
 * Checks how label text is broken into lines, shortened with an ellipsis, and searched for the
 * place of its link. Room replaces font measuring by one unit per wchar_t, so the expected widths
 * can be counted off the literals.
 */
#include "controls/LabelText.h"

#include <gtest/gtest.h>

#include <tuple>

namespace TeskLib {
namespace {

using Lines = std::vector<std::wstring_view>;

/// Room for so many characters.
TextRoom Room(int width)
{
    return {width, [](std::wstring_view text) { return static_cast<int>(text.size()); }};
}

auto Fields(const std::optional<LinkPlace>& place)
{
    return std::tuple(place.value().text, place->line, place->lineWidth, place->leadWidth, place->width);
}

TEST(LabelTextTest, BreaksAtLineFeedsAndBlanks)
{
    // The first line fills 4 of 5 units. Blanks at a break vanish, an empty line stays, and the
    // final line feed adds none.
    EXPECT_EQ(SplitIntoLines(L" a b  cc ddd\r\n\ne\n", Room(5), true), (Lines{L" a b", L"cc", L"ddd", L"", L"e"}));
    // Without wrapping, splitting ends at the first line that is too wide, so e is lost as well.
    EXPECT_EQ(SplitIntoLines(L"a\nb cccc d\ne", Room(5), false), (Lines{L"a", L"b"}));
    EXPECT_EQ(SplitIntoLines(L"a toolongword b", Room(5), true), (Lines{L"a", L"toolongword", L"b"}));
    EXPECT_EQ(SplitIntoLines(L"toolongword b", Room(5), false), Lines{L"toolongword"});
    EXPECT_EQ(SplitIntoLines(L"   \na", Room(-1), true), (Lines{L"   ", L"a"}));
}

TEST(LabelTextTest, CutsOnlyBetweenCharacters)
{
    EXPECT_EQ(ElideToWidth(L"ab\r\ncd", Room(4)), L"abcd");
    EXPECT_EQ(ElideToWidth(L"abcde", Room(4)), L"abc\u2026");
    // The emoji is two units: ab, half of it and the ellipsis would fit into 4, but would split
    // the pair.
    EXPECT_EQ(ElideToWidth(L"ab\U0001F600c", Room(4)), L"ab\u2026");
    EXPECT_EQ(ElideToWidth(L"ab&cd", Room(4)), L"ab\u2026");
    EXPECT_EQ(ElideToWidth(L"abc", Room(0)), L"a");
}

TEST(LabelTextTest, ALinkMovesToTheNextLineWholeAndWithTheWordGluedToIt)
{
    EXPECT_EQ(Fields(FindLinkInLines({L"see ", L"a b", L" cd"}, Room(8), true)), std::tuple(L"a b", 0, 7, 4, 3));
    EXPECT_EQ(Fields(FindLinkInLines({L"see ", L"a b", L"cd e"}, Room(8), true)), std::tuple(L"a b", 1, 7, 0, 3));
    EXPECT_FALSE(FindLinkInLines({L"see ", L"a b", L"cd e"}, Room(8), false));
}

TEST(LabelTextTest, AnElidedLinkShowsItsBeginning)
{
    const LinkedText text{L"see ", L"a link", L" more"};
    EXPECT_EQ(Fields(FindLinkInElidedLine(text, Room(11))), std::tuple(L"a link", 0, 11, 4, 6));
    EXPECT_EQ(Fields(FindLinkInElidedLine(text, Room(8))), std::tuple(L"a l\u2026", 0, 8, 4, 4));
    // One unit is left after the lead, enough for the ellipsis but for no character of the link.
    EXPECT_FALSE(FindLinkInElidedLine(text, Room(5)));
}

}  // namespace
}  // namespace TeskLib
