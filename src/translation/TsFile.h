#pragma once

#include <TeskLib/TSTranslationUnit.h>

#include <string>
#include <string_view>
#include <vector>

namespace TeskLib {

/// Escapes '&', '<', '>' and the double quote.
void EscapeXmlEntities(std::wstring& text);

/// Whether a Qt Linguist file that names fileLanguage serves language: the same name in any case, also written with
/// '_' as Qt Linguist writes it ("de_DE" for "de-DE"), or the language alone ("de").
bool IsLanguageOfFile(std::wstring_view fileLanguage, std::wstring_view language);

/// What a Qt Linguist document gives.
struct TsFile {
    bool read = false;                 ///< Whether it is well-formed and for the language.
    TSTranslationUnit located;         ///< The messages, filed under module and each of their locations.
    std::vector<TSMessage> unlocated;  ///< Those, but obsolete ones, without a location or with only relative ones.
    std::wstring fault;                ///< What the file leaves unread, as a log would say it; empty when nothing.
};

/// The messages of a Qt Linguist document, filed under module. A location whose line is relative ("+39"), or is not
/// wholly a number, is passed over.
TsFile ParseTsFile(std::wstring_view text, std::wstring_view language, const std::wstring& module);

}  // namespace TeskLib
