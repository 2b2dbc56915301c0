#pragma once

#include <TeskLib/ZqDateTime.h>

#include <optional>
#include <string_view>

namespace TeskLib {

/// Reads a numeric date whose fields stand in the order of pattern ("M/d/yyyy", say) and have its separator, with or
/// without a blank after it. The year has four digits. With withTime, a blank and "H:mm" follow.
/// Nothing for any other text, and for a date or time that does not exist.
std::optional<ZqDateTime> ParseDateTimeText(std::wstring_view text, std::wstring_view pattern, bool withTime);

}  // namespace TeskLib
