/*
 * Checks how typed text becomes a date under a given pattern. A table pairs patterns and texts
 * with the expected date, where an empty value means that the text is refused. Two further calls
 * pass an explicit limit for years of two digits.
 */
#include "editors/DateText.h"

#include <gtest/gtest.h>

namespace TeskLib {
namespace {

// The pattern fixes the order of the parts and the length of the year, while leading zeros and
// blanks after separators may differ. A time must be present exactly when one is asked for, and
// impossible dates or hours are refused.
TEST(DateTextTest, ReadsDatesInThePatternsOrder)
{
    constexpr ZqDateTime kThirdOfApril{2024, 4, 3};
    const struct {
        const wchar_t* pattern;
        const wchar_t* text;
        bool withTime;
        std::optional<ZqDateTime> value;
    } cases[] = {
        {L"d/M/yyyy", L"3/4/2024", false, kThirdOfApril},
        {L"dd.MM.yyyy", L"3. 4. 2024", false, kThirdOfApril},
        {L"yyyy-MM-dd", L"2024-04-03", false, kThirdOfApril},
        {L"yyyy. MM. dd.", L"2024. 04. 03.", false, kThirdOfApril},
        {L"M/d/yyyy", L"4/3/2024 13:05", true, ZqDateTime{2024, 4, 3, 13, 5}},
        {L"M/d/yyyy", L"4/3/2024 13:05", false, {}},
        {L"M/d/yyyy", L"4/3/2024", true, {}},
        {L"M/d/yyyy", L"4/3/2024 24:00", true, {}},
        {L"M/d/yyyy", L"2024/04/03", false, {}},
        {L"M/d/yyyy", L"4/3/24", false, {}},
        {L"M/d/yyyy", L"2/30/2024", false, {}},
        {L"", L"4/3/2024", false, {}},
        {L"M/d/yy", L"4/3/24", false, kThirdOfApril},
        {L"yy/MM/dd", L"24/04/03", false, kThirdOfApril},
        {L"d.M.y", L"3.4.9", false, ZqDateTime{2009, 4, 3}},
        {L"dd.MM.yy", L"03.04.50", false, ZqDateTime{1950, 4, 3}},
        {L"dd.MM.yy", L"03.04.2024", false, {}},
    };
    // Without an explicit limit 24 is read as 2024 but 50 as 1950, so the limit lies between 2024
    // and 2049.
    for (const auto& [pattern, text, withTime, value] : cases)
        EXPECT_EQ(ParseDateTimeText(text, pattern, withTime), value) << testing::PrintToString(text);

    // A year of two digits stands for the latest one up to the user's limit.
    EXPECT_EQ(ParseDateTimeText(L"4/3/29", L"M/d/yy", false, 2029), (ZqDateTime{2029, 4, 3}));
    // 2030 would be one year past the limit, so the year falls back by a century.
    EXPECT_EQ(ParseDateTimeText(L"4/3/30", L"M/d/yy", false, 2029), (ZqDateTime{1930, 4, 3}));
}

}  // namespace
}  // namespace TeskLib
