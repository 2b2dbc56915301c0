#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace TeskLib {

/// The whole file, or nothing when it cannot be opened or read to its end.
std::optional<std::string> ReadFileBytes(const std::wstring& path);

/// The fault of a file that cannot be opened.
constexpr std::wstring_view kFileNotFound = L"not found";

/// The text of a file, or why it has none, as a log would say it of the file.
struct FileText {
    std::wstring text;   ///< Empty when there is a fault.
    std::wstring fault;  ///< kFileNotFound, or what DescribeNonUtf8 says; empty when the text was read.
};

/// UTF-8 bytes as text. Text that looks like UTF-16 is refused.
FileText DecodeUtf8Text(std::string_view bytes);

/// The text of a UTF-8 file.
FileText ReadUtf8Text(const std::wstring& path);

/// The text of a UTF-8 file; empty when it cannot be read or is not valid UTF-8.
std::wstring ReadUtf8File(const std::wstring& path);

}  // namespace TeskLib
