#pragma once

#include <TeskLib/ZqDateTime.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace TeskLib {

/// The latest year that a year of two digits stands for, unless the user has chosen another.
constexpr std::uint16_t kLatestTwoDigitYear = 2049;

/// Reads a numeric date whose fields stand in the order of pattern ("M/d/yyyy", say) and have its separator, with or
/// without a blank after it. The year has four digits, or one or two where the pattern has "yy" or "y"; these stand for
/// the latest such year up to latestTwoDigitYear. With withTime, a blank and "H:mm" follow.
/// Nothing for any other text, and for a date or time that does not exist.
std::optional<ZqDateTime> ParseDateTimeText(std::wstring_view text, std::wstring_view pattern, bool withTime,
                                            std::uint16_t latestTwoDigitYear = kLatestTwoDigitYear);

}  // namespace TeskLib
