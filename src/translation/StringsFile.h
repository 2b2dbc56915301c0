#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace TeskLib {

using TextsById = std::unordered_map<std::wstring, std::wstring>;

/// What a strings file holds: texts, and perhaps some settings of the dialog font.
struct StringsFile {
    TextsById texts;
    std::optional<std::wstring> fontFace;
    std::optional<int> fontHeight;  ///< In tenths of a point.
    std::optional<int> fontCharset;
};

/// Reads a strings document. The result is empty when the document is not well-formed, has no string table, or is
/// neither for language nor for the default one.
StringsFile ParseStringsFile(std::wstring_view text, std::wstring_view language, std::wstring_view defaultLanguage);

}  // namespace TeskLib
