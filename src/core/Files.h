#pragma once

#include <optional>
#include <string>

namespace TeskLib {

/// The whole file, or nothing when it cannot be opened or read to its end.
std::optional<std::string> ReadFileBytes(const std::wstring& path);

/// The text of a UTF-8 file; empty when it cannot be read or is not valid UTF-8.
std::wstring ReadUtf8File(const std::wstring& path);

}  // namespace TeskLib
