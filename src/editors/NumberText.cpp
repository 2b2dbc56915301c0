#include "editors/NumberText.h"

#include <algorithm>
#include <charconv>

namespace TeskLib {

int FindDecimalSeparator(std::wstring_view text, std::optional<wchar_t> separator)
{
    if (separator)
        text = text.substr(0, text.find(*separator));
    return SaturatingCast<int>(std::ssize(text) - std::ranges::count_if(text, IsSign));
}

std::wstring_view FindNumber(std::wstring_view text, bool allowFraction)
{
    auto begin = std::ranges::find_if(text, IsAsciiDigit);
    if (begin == text.end())
        return {};
    auto end = std::find_if_not(begin, text.end(), IsAsciiDigit);

    if (allowFraction && begin != text.begin() && begin[-1] == L'.')
        --begin;
    else if (allowFraction && text.end() - end >= 2 && end[0] == L'.' && IsAsciiDigit(end[1]))
        end = std::find_if_not(end + 1, text.end(), IsAsciiDigit);

    if (begin != text.begin() && IsSign(begin[-1]))
        --begin;
    return {begin, end};
}

std::wstring WithDecimalPoint(std::wstring_view text, wchar_t decimal)
{
    std::wstring result(text);
    std::ranges::replace(result, decimal, L'.');
    return result;
}

std::wstring FormatFixed(double number, int decimals, wchar_t decimal)
{
    // A sign, the digits of the largest double and a point.
    constexpr std::size_t kLongestWholePart = std::numeric_limits<double>::max_exponent10 + 3;
    std::string digits(kLongestWholePart + decimals, '0');
    char* const begin = digits.data();
    char* const end = std::to_chars(begin, begin + digits.size(), number, std::chars_format::fixed, decimals).ptr;

    std::wstring text(begin, end);
    std::ranges::replace(text, L'.', decimal);
    return text;
}

int CountDigits(double maximum)
{
    return maximum >= 1 ? SaturatingCast<int>(std::log10(maximum) + 1) : 0;
}

}  // namespace TeskLib
