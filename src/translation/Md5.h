#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace TeskLib {

constexpr std::size_t kMd5Size = 16;

/// The digest of RFC 1321, as kMd5Size bytes.
std::string Md5(std::string_view bytes);

}  // namespace TeskLib
