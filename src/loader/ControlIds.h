#pragma once

#include <cstddef>
#include <cstdint>

namespace TeskLib {

/// The next control id of the process: 3000, 3001, ... 65535, then 3000 again.
std::uint16_t NextControlId();

/// Takes count consecutive ids, which never span the restart at 3000, and returns the first. Throws
/// std::length_error when there are not that many ids.
std::uint16_t NextControlIds(std::size_t count);

}  // namespace TeskLib
