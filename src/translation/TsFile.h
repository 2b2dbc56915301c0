#pragma once

#include <TeskLib/TSTranslationUnit.h>

#include <optional>
#include <string>
#include <string_view>

namespace TeskLib {

/// Escapes '&', '<', '>' and the double quote.
void EscapeXmlEntities(std::wstring& text);

/// Whether a Qt Linguist file that names fileLanguage serves language: the same name, also written with '_' as Qt
/// Linguist writes it ("de_DE" for "de-DE"), or the language alone ("de").
bool IsLanguageOfFile(std::wstring_view fileLanguage, std::wstring_view language);

/// The messages of a Qt Linguist document, filed under module. Gives nothing when the document is not well-formed, is
/// for another language or holds a line that is no number. A document for another language leaves the language that
/// it names in otherLanguage (empty when it names none).
std::optional<TSTranslationUnit> ParseTsFile(std::wstring_view text, std::wstring_view language,
                                             const std::wstring& module,
                                             std::optional<std::wstring>* otherLanguage = nullptr);

}  // namespace TeskLib
