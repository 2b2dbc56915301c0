#pragma once

#include "core/NumberSymbols.h"

#include <climits>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace TeskLib {

/// What a numbers-only field accepts while the user types.
struct NumberRules {
    bool enabled = false;
    int intMin = INT_MIN;  ///< INT_MIN stands for no bound, and so does INT_MAX below.
    int intMax = INT_MAX;
    double doubleMin = std::numeric_limits<double>::min();
    double doubleMax = std::numeric_limits<double>::max();
    bool allowNegative = true;
    bool integerOnly = true;
    int decimals = 2;
    NumberSymbols symbols;

    void SetIntegerMode(bool enable, int minimum, int maximum);
    void SetDecimalMode(bool enable, double minimum, double maximum, int decimalCount);
};

struct NumberVerdict {
    bool rejected = false;        ///< Characters that belong to no number were cut off.
    std::optional<bool> clamped;  ///< Whether a bound took the number's place; nothing when there was none to judge.
};

/// Gives the ASCII form of native digits and signs.
using DigitNormalizer = std::wstring (*)(const std::wstring&);

/// Cuts text back to its longest beginning that is a number within the rules, or replaces it by the bound that it
/// passes. A minimum of 0 or more is not enforced, since a number that is still being typed would fall below it.
NumberVerdict ApplyNumberRules(const NumberRules& rules, std::wstring& text, DigitNormalizer normalize);

/// Whether replacing text's characters from start to end by inserted would leave a character that belongs to no number
/// in front of characters that follow: cutting the text back would then cost those, so the change is to be refused. At
/// the end of the text nothing follows, and the rules may cut; nor can taking characters away leave a wrong one.
bool IsRefusedInsertion(const NumberRules& rules, std::wstring text, size_t start, size_t end,
                        std::wstring_view inserted, DigitNormalizer normalize);

}  // namespace TeskLib
