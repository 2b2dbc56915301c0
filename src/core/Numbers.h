#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

namespace TeskLib {

/// The number at the start of a text.
template <typename T>
struct NumberPrefix {
    T value{};                ///< 0 without a number; the nearest value of T when the number is out of range.
    std::size_t length = 0;   ///< The characters used, leading white space included; 0 without a number.
    bool outOfRange = false;  ///< The number is too large for T or, for a double, too close to zero.
};

/// Whether a double may end in an exponent, as "1e3" does.
enum class Exponent { Allowed, Refused };

/// Reads leading white space, one sign and decimal digits, and stops at the first character that does not belong to
/// the number. T is int, long long or double. A double may have a fraction after '.' and, where it is allowed, an
/// exponent, whatever the locale; "inf", "nan" and hexadecimal forms are no numbers.
template <typename T>
NumberPrefix<T> ReadNumberPrefix(std::wstring_view text, Exponent exponent = Exponent::Allowed);

/// The number at the start of text, whatever follows it; nothing when there is none or it is out of range.
template <typename T>
std::optional<T> ReadNumber(std::wstring_view text, Exponent exponent = Exponent::Allowed)
{
    const auto number = ReadNumberPrefix<T>(text, exponent);
    if (number.length == 0 || number.outOfRange)
        return std::nullopt;
    return number.value;
}

/// The value of To that is nearest to value.
template <std::integral To, std::integral From>
constexpr To SaturatingCast(From value)
{
    if (std::cmp_less(value, std::numeric_limits<To>::min()))
        return std::numeric_limits<To>::min();
    if (std::cmp_greater(value, std::numeric_limits<To>::max()))
        return std::numeric_limits<To>::max();
    return static_cast<To>(value);
}

/// Truncates toward zero and stops at the limits of To; NaN gives 0.
template <std::integral To, std::floating_point From>
To SaturatingCast(From value)
{
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<From>(std::numeric_limits<To>::min()))
        return std::numeric_limits<To>::min();
    if (value >= static_cast<From>(std::numeric_limits<To>::max()))
        return std::numeric_limits<To>::max();
    return static_cast<To>(value);
}

}  // namespace TeskLib
