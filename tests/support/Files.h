#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace TeskLib::Testing {

using Bytes = std::vector<unsigned char>;

/// This test's own folder, ending in a backslash. It is deleted when the test ends.
const std::wstring& TempDir();

/// Writes a file below TempDir, making the folders that its name holds, and returns its full path.
std::wstring WriteTempFile(const std::wstring& name, std::string_view content);
std::wstring WriteTempFile(const std::wstring& name, std::span<const unsigned char> content);

std::string ReadWholeFile(const std::wstring& path);

/// The bytes of the protected file that holds this UTF-8 text.
std::string Protect(std::string_view text);

/// The path of a protected .ui file, for a source that is one of:
///  - the name of a fixture in tests/<area>/ui/, as "check_box.ui";
///  - a whole document;
///  - what goes inside the root of a 400 x 300 dialog named "dialog"; a geometry or a title there replaces the default.
std::wstring UiPath(std::string_view source);

}  // namespace TeskLib::Testing
