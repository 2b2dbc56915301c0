#pragma once

#include <string>
#include <string_view>

namespace TeskLib {

/// Enciphers or deciphers with RC4. The key must not be empty.
std::string Rc4(std::string_view bytes, std::string_view key);

/// The text of a protected file: UTF-8 enciphered with RC4, then the MD5 digest of the enciphered bytes.
/// Empty when the digest is wrong or the deciphered bytes are not UTF-8.
std::wstring DecodeProtectedFile(std::string_view file, std::string_view key);

}  // namespace TeskLib
