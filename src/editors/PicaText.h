#pragma once

#include "core/Pica.h"

#include <optional>
#include <string>
#include <string_view>

namespace TeskLib {

/// Stands between the picas and the points, as in "3p6.50".
constexpr wchar_t kPicaSeparator = L'p';

struct PicaReading {
    std::optional<PicaPoint> length;  ///< Nothing when the text holds none, or not yet.
    bool outOfRange = false;
};

/// Reads picas and points, either of which may be left out, or picas alone.
PicaReading ReadPicaText(std::wstring_view text, wchar_t decimal);

std::wstring FormatPicaText(PicaPoint length, int decimals, wchar_t decimal);

/// How many characters follow the decimal character of the points.
std::size_t CountPointDecimals(std::wstring_view text, wchar_t decimal);

}  // namespace TeskLib
