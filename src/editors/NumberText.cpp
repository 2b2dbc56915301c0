/*
 * Finds, checks and formats numbers in field text by looking at characters, independently of the
 * locale. The searches return views into the caller's text, which must outlive them, while the
 * conversions return new strings.
 */
#include "editors/NumberText.h"

#include <algorithm>
#include <charconv>

namespace TeskLib {

namespace {

bool IsAsciiLetter(wchar_t character)
{
    return (character >= L'a' && character <= L'z') || (character >= L'A' && character <= L'Z');
}

bool IsExponent(std::wstring_view text)
{
    if (!text.starts_with(L'e') && !text.starts_with(L'E'))
        return false;
    // Skips the letter and a sign after it, so "e+5" and "e5" both count, but a lone "e" or "e+"
    // does not.
    text.remove_prefix(text.size() > 1 && IsSign(text[1]) ? 2 : 1);
    return !text.empty() && IsAsciiDigit(text.front());
}

bool IsHexadecimal(std::wstring_view text)
{
    const auto isHexDigit = [](wchar_t character) {
        // Setting bit 0x20 turns an ASCII capital into its small letter, so one range covers both
        // cases.
        return IsAsciiDigit(character) || ((character | 0x20) >= L'a' && (character | 0x20) <= L'f');
    };
    return text.size() > 2 && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X') && isHexDigit(text[2]);
}

bool StartsWithWord(std::wstring_view text, std::wstring_view lowerCaseWord)
{
    return text.size() >= lowerCaseWord.size() &&
           std::ranges::equal(text.substr(0, lowerCaseWord.size()), lowerCaseWord,
                              [](wchar_t character, wchar_t lower) { return (character | 0x20) == lower; });
}

}  // namespace

bool HasOtherNotation(std::wstring_view text)
{
    for (std::size_t position = 0; position < text.size(); ++position) {
        const std::wstring_view rest = text.substr(position);
        // The blank stands in for a missing predecessor, so a word may begin at the very start.
        const wchar_t before = position > 0 ? text[position - 1] : L' ';
        // A mantissa ends in a digit, or in the point of a fraction that was left out: "1.e1".
        const bool followsMantissa =
            IsAsciiDigit(before) || (before == L'.' && position > 1 && IsAsciiDigit(text[position - 2]));
        if (followsMantissa && IsExponent(rest))
            return true;
        // Inside a longer run of letters or digits nothing begins: the "0x5" in "10x5" is not
        // taken for hexadecimal.
        const bool beginsWord = !IsAsciiLetter(before) && !IsAsciiDigit(before);
        if (beginsWord && (IsHexadecimal(rest) || StartsWithWord(rest, L"inf") || StartsWithWord(rest, L"nan")))
            return true;
    }
    return false;
}

int FindDecimalSeparator(std::wstring_view text, std::optional<wchar_t> separator)
{
    // If the separator is missing, find gives npos and substr keeps the whole text.
    if (separator)
        text = text.substr(0, text.find(*separator));
    // "-12.5" with '.' is cut to "-12", which gives 3 - 1 = 2.
    return SaturatingCast<int>(std::ssize(text) - std::ranges::count_if(text, IsSign));
}

std::wstring_view FindNumber(std::wstring_view text, bool allowFraction)
{
    auto begin = std::ranges::find_if(text, IsAsciiDigit);
    // A sign or a point without any digit is no number.
    if (begin == text.end())
        return {};
    auto end = std::find_if_not(begin, text.end(), IsAsciiDigit);

    // Either the digits found are themselves the fraction, as in ".5", or a fraction may follow
    // them. A point without a digit behind it stays outside: "12." gives "12".
    if (allowFraction && begin != text.begin() && begin[-1] == L'.')
        --begin;
    else if (allowFraction && text.end() - end >= 2 && end[0] == L'.' && IsAsciiDigit(end[1]))
        end = std::find_if_not(end + 1, text.end(), IsAsciiDigit);

    // Comes last, because begin may just have moved to a leading point: "-.5" keeps its sign.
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
    // Room for the longest result, 1 + 309 + 1 characters and the decimals, which is why the error
    // code of to_chars is not examined.
    std::string digits(kLongestWholePart + decimals, '0');
    char* const begin = digits.data();
    char* const end = std::to_chars(begin, begin + digits.size(), number, std::chars_format::fixed, decimals).ptr;

    std::wstring text(begin, end);
    std::ranges::replace(text, L'.', decimal);
    return text;
}

int CountDigits(double maximum)
{
    // 999 gives 2.99 + 1, cut to 3, and 100 gives exactly 3. The test also keeps zero and negative
    // maxima away from the logarithm.
    return maximum >= 1 ? SaturatingCast<int>(std::log10(maximum) + 1) : 0;
}

}  // namespace TeskLib
