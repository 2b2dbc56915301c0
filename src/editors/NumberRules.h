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

/// Where a change comes from: a paste must be a number as a whole.
enum class InputKind { Typed, Pasted };

/// What the rules make of a change that puts inserted in place of text's characters from start to end.
struct InsertionVerdict {
    bool refused = false;    ///< The change would cost more than the input, or would change nothing.
    bool rejected = false;   ///< Refused for a character that belongs to no number, and not for the decimals limit.
    bool unchanged = false;  ///< Refused because the rules would give the text back as it was.
};

/// Refuses a change when cutting the result back, as ApplyNumberRules does, would cost characters that follow the
/// input, or would leave nothing of the input in place of a selection, or when the rules would make of the result the
/// text as it was. A paste is refused unless the whole result is a number. Taking characters away is left to
/// ApplyNumberRules. Bounds play no part: a number beyond them becomes the bound.
InsertionVerdict JudgeInsertion(const NumberRules& rules, std::wstring text, size_t start, size_t end,
                                std::wstring_view inserted, InputKind kind, DigitNormalizer normalize);

}  // namespace TeskLib
