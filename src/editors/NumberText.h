#pragma once

#include "core/Numbers.h"

#include <optional>
#include <string>
#include <string_view>

namespace TeskLib {

constexpr bool IsAsciiDigit(wchar_t character)
{
    return character >= L'0' && character <= L'9';
}

constexpr bool IsSign(wchar_t character)
{
    return character == L'-' || character == L'+';
}

/// How many characters that are no signs precede the first separator; all of them without one.
int FindDecimalSeparator(std::wstring_view text, std::optional<wchar_t> separator);

/// The first number anywhere in text: a sign, digits and, if allowed, a fraction after '.'. Empty without one.
std::wstring_view FindNumber(std::wstring_view text, bool allowFraction);

/// Whether no character follows the number that text begins with, which has no exponent.
template <typename T>
bool IsOnlyNumber(std::wstring_view text)
{
    return ReadNumberPrefix<T>(text, Exponent::Refused).length == text.size();
}

/// Whether text writes a number as a field does not read it: with an exponent ("1e1", "2.5E-1"), in hexadecimal
/// ("0x10"), or as an infinity or a NaN. The number that a field reads from such a text is not the one it shows.
bool HasOtherNotation(std::wstring_view text);

/// The text with '.' for each decimal character.
std::wstring WithDecimalPoint(std::wstring_view text, wchar_t decimal);

/// Fixed notation, whatever the locale.
std::wstring FormatFixed(double number, int decimals, wchar_t decimal);

/// The digits that a number needs to be as long as maximum; 0 for a maximum below 1.
int CountDigits(double maximum);

}  // namespace TeskLib
