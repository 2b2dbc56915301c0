#pragma once

#include <TeskLib/TSTranslationUnit.h>

#include <optional>
#include <string>
#include <string_view>

namespace TeskLib {

/// Escapes '&', '<', '>' and the double quote.
void EscapeXmlEntities(std::wstring& text);

/// The messages of a Qt Linguist document, filed under module. Gives nothing when the document is not well-formed, is
/// for another language or holds a line that is no number.
std::optional<TSTranslationUnit> ParseTsFile(std::wstring_view text, std::wstring_view language,
                                             const std::wstring& module);

}  // namespace TeskLib
