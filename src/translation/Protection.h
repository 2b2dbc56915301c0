#pragma once

#include "core/Files.h"

#include <string>
#include <string_view>

namespace TeskLib {

/// Enciphers or deciphers with RC4. The key must not be empty.
std::string Rc4(std::string_view bytes, std::string_view key);

/// The text of a protected file: UTF-8 enciphered with RC4, then the MD5 digest of the enciphered bytes. The fault
/// is "not protected or damaged" when the digest is wrong, or what DescribeNonUtf8 says of the deciphered bytes.
FileText DecodeProtectedText(std::string_view file, std::string_view key);

/// The text of DecodeProtectedText; empty on a fault.
std::wstring DecodeProtectedFile(std::string_view file, std::string_view key);

/// The text of the protected file at path, deciphered with the library's key; its fault may also be "not found".
FileText ReadProtectedText(const std::wstring& path);

}  // namespace TeskLib
