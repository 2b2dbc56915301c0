/*
 * Reads a number from the start of wide text by narrowing the characters that may belong to it and
 * passing them to std::from_chars, which ignores the locale. When the number does not fit,
 * NearestValue picks the substitute, with IsCloseToZero telling a tiny double from a huge one.
 * IsCloseToZero in turn reads the exponent through ReadNumberPrefix<int>, which does not come back
 * to it.
 */
#include "core/Numbers.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace TeskLib {
namespace {

constexpr std::wstring_view kWhiteSpace = L" \t\n\v\f\r";

/// The start of text, as far as it could belong to a decimal number.
std::string NarrowNumberCharacters(std::wstring_view text, Exponent exponent)
{
    // The set is plain ASCII, so the cast below loses nothing, and it lacks the letters of "inf"
    // and "nan", which from_chars would accept.
    const wchar_t* const characters = exponent == Exponent::Allowed ? L"0123456789+-.eE" : L"0123456789+-.";
    std::string narrow;
    for (const wchar_t unit : text.substr(0, text.find_first_not_of(characters)))
        narrow += static_cast<char>(unit);
    return narrow;
}

/// Tells an underflow from an overflow, which from_chars reports alike.
bool IsCloseToZero(std::wstring_view number)
{
    const auto mantissa = number.substr(0, number.find_first_of(L"eE"));
    const auto point = std::min(mantissa.find(L'.'), mantissa.size());
    const auto firstDigit = std::min(mantissa.find_first_of(L"123456789"), mantissa.size());
    const int exponent =
        mantissa.size() < number.size() ? ReadNumberPrefix<int>(number.substr(mantissa.size() + 1)).value : 0;
    // Estimates the decimal magnitude. "1e-400" gives 1 - 0 - 400 = -399, an underflow;
    // "0.001e400" gives 1 - 4 + 400 = 397, an overflow. An exponent beyond int arrives saturated,
    // and long long keeps the sum from overflowing.
    return static_cast<long long>(point) - static_cast<long long>(firstDigit) + exponent < 0;
}

template <typename T>
T NearestValue(std::wstring_view number)
{
    if constexpr (std::floating_point<T>) {
        if (IsCloseToZero(number))
            return 0;
    }
    // Uses lowest() because min() of a double is its smallest positive normal value.
    return number.starts_with(L'-') ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
}

}  // namespace

template <typename T>
NumberPrefix<T> ReadNumberPrefix(std::wstring_view text, Exponent exponent)
{
    // Blank text leaves nothing to parse and ends as invalid_argument. Below, "+-5" keeps its plus
    // so that from_chars refuses it; without the plus it would pass as -5.
    std::size_t start = std::min(text.find_first_not_of(kWhiteSpace), text.size());
    // from_chars knows no plus sign.
    if (text.substr(start).starts_with(L'+') && !text.substr(start).starts_with(L"+-"))
        ++start;

    const std::string narrow = NarrowNumberCharacters(text.substr(start), exponent);
    T value{};
    const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    if (error == std::errc::invalid_argument)
        return {};

    // Narrowing is one to one, so an offset in narrow holds for text as well. For "  +42px", start
    // is 3 and this length is 2, which makes 5 characters used.
    const auto length = static_cast<std::size_t>(end - narrow.data());
    if (error == std::errc::result_out_of_range)
        return {NearestValue<T>(text.substr(start, length)), start + length, true};
    return {value, start + length, false};
}

// The template is defined in this file, so another number type needs its own line here to link.
template NumberPrefix<int> ReadNumberPrefix(std::wstring_view, Exponent);
template NumberPrefix<long long> ReadNumberPrefix(std::wstring_view, Exponent);
template NumberPrefix<double> ReadNumberPrefix(std::wstring_view, Exponent);

}  // namespace TeskLib
