#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace TeskLib {

/// Decodes UTF-8, with surrogate pairs where wchar_t has 16 bits. A byte-order mark becomes U+FEFF.
/// Gives nothing when the bytes are not valid UTF-8.
std::optional<std::wstring> FromUtf8(std::string_view bytes);

/// Whether text begins as UTF-16 does, with its byte-order mark or with a zero byte beside the first character. Its
/// bytes may be valid UTF-8 all the same.
bool LooksLikeUtf16(std::string_view bytes);

/// Why bytes are not UTF-8 text, as a log would say it: "UTF-16 text, not UTF-8", or "not UTF-8 text, line 3: the
/// byte 0xE4 belongs to no UTF-8 character there", with the line where the first such byte stands. Empty for UTF-8.
std::wstring DescribeNonUtf8(std::string_view bytes);

/// Encodes as UTF-8. A unit that is no character, such as half a surrogate pair, becomes U+FFFD.
std::string ToUtf8(std::wstring_view text);

}  // namespace TeskLib
