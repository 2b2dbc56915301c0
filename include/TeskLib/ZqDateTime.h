#pragma once

#include <cstdint>

namespace TeskLib {

/// A local date and time. Months and days count from 1.
struct ZqDateTime {
    std::uint16_t year = 1900;
    std::uint16_t month = 1;
    std::uint16_t day = 1;
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;

    friend constexpr bool operator==(const ZqDateTime&, const ZqDateTime&) = default;
};

}  // namespace TeskLib
