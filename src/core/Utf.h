#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace TeskLib {

/// Decodes UTF-8, with surrogate pairs where wchar_t has 16 bits. A byte-order mark becomes U+FEFF.
/// Gives nothing when the bytes are not valid UTF-8.
std::optional<std::wstring> FromUtf8(std::string_view bytes);

/// Encodes as UTF-8. A unit that is no character, such as half a surrogate pair, becomes U+FFFD.
std::string ToUtf8(std::wstring_view text);

}  // namespace TeskLib
