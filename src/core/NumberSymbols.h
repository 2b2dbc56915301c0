#pragma once

#include <string>

namespace TeskLib {

/// The characters of a number that are not digits.
struct NumberSymbols {
    char decimal = '.';
    char minus = '-';
    char plus = '+';
};

/// The configured decimal character and the negative sign of the user's locale.
NumberSymbols GetNumberSymbols();

/// While the reading direction is right to left, turns Arabic and Persian digits and signs into the ASCII digits and
/// the symbols of GetNumberSymbols, and drops their group separators.
std::wstring NormalizeNativeDigits(const std::wstring& text);

}  // namespace TeskLib
