/*
 * Runs a table of typed texts through ApplyNumberRules and compares what is left of the text and
 * the two flags of the verdict. Integers and Decimals build a separate rule set for each row, and
 * ArabicDigits is handed in as the digit converter, so the rules are tested without a window.
 */
#include "editors/NumberRules.h"

#include <gtest/gtest.h>

namespace TeskLib {
namespace {

std::wstring ArabicDigits(const std::wstring& text)
{
    // The mark U+061C vanishes and U+0660 to U+0669 become ASCII digits, so U+0664 gives 4. Other
    // text comes back unchanged, as does an empty string, whose text[0] is the terminating null.
    if (text == L"\u061C")
        return {};
    return text[0] >= 0x660 && text[0] <= 0x669 ? std::wstring(1, text[0] - 0x660 + L'0') : text;
}

NumberRules Integers(int minimum, int maximum)
{
    NumberRules rules;
    rules.SetIntegerMode(true, minimum, maximum);
    return rules;
}

NumberRules Decimals(double minimum, double maximum, char point = '.')
{
    NumberRules rules;
    rules.SetDecimalMode(true, minimum, maximum, 2);
    rules.symbols.decimal = point;
    return rules;
}

TEST(NumberRulesTest, CutsAndClampsWhatIsTyped)
{
    // An empty clamped differs from false: a lone minus is kept and reports false, while "+1"
    // loses everything and reports no value.
    const struct {
        NumberRules rules;
        std::wstring typed;
        std::wstring kept;
        bool rejected;
        std::optional<bool> clamped;
    } cases[] = {
        {Integers(-10, 100), L"1000", L"100", false, true},
        {Integers(-10, 100), L"-20", L"-10", false, true},
        {Integers(-10, 100), L"-", L"-", false, false},
        {Integers(-10, 100), L"1a2b", L"1", true, false},
        {Integers(-10, 100), L"1-", L"1", true, false},
        {Integers(-10, 100), L"+1", L"", true, {}},
        {Integers(-10, 100), std::wstring(1'000'000, L'9'), L"100", false, true},
        {Integers(10, 100), L"5", L"5", false, false},
        {Integers(10, 100), L"-5", L"", true, {}},
        {Integers(0, INT_MAX), L"999999999999", L"999999999999", false, {}},
        {Integers(0, 100), L"\u061C\u0664\u0662", L"\u061C\u0664\u0662", false, false},
        {Integers(0, 100), L"\u0664\u0662\u0660", L"100", false, true},
        {Decimals(0, 12.5), L"3.14159", L"3.14", false, false},
        {Decimals(0, 12.5), L"1.2.3", L"1.2", true, false},
        {Decimals(0, 12.5), L".", L".", false, {}},
        {Decimals(0, 12.5), L"13", L"12.50", false, true},
        {Decimals(0, 12.5), std::wstring(400, L'9'), L"12.50", false, true},
        {Decimals(-1.5, 12.5, ','), L"12,9", L"12,50", false, true},
        {Decimals(-1.5, 12.5, ','), L"-2", L"-1,50", false, true},
        {Decimals(-1, INT_MAX), L"-99999999999", L"-99999999999", false, false},
    };
    for (const auto& [rules, typed, kept, rejected, clamped] : cases) {
        SCOPED_TRACE(testing::PrintToString(typed.substr(0, 20)));
        // ApplyNumberRules edits its argument, and the table is const, so it gets a copy.
        std::wstring text = typed;
        const NumberVerdict verdict = ApplyNumberRules(rules, text, ArabicDigits);
        EXPECT_EQ(text, kept);
        EXPECT_EQ(verdict.rejected, rejected);
        EXPECT_EQ(verdict.clamped, clamped);
    }
}

}  // namespace
}  // namespace TeskLib
