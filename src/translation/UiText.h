#pragma once

#include <TeskLib/TSTranslationUnit.h>
#include <TeskLib/Translator.h>

#include <string>
#include <string_view>

namespace TeskLib {

/// The folder between "teskresources" and "ui" in a path written with backslashes; empty when there is none.
std::wstring GetModuleNameFromUiPath(std::wstring_view path);

/// The name under which Qt Linguist knows a protected .ui file: its file name less three characters, normally ".zq".
std::wstring GetLinguistFileName(std::wstring_view path);

/// Whether a translated .ui text keeps the lines of the file, so that what is read from it can name its line.
enum class UiLines { Dropped, Kept };

/// Rewrites the raw text of a .ui file with its string elements translated, each by the message with the same source
/// or else by the one filed under its line. Line feeds between the elements are dropped, unless they are kept: then
/// every element stays on the line where the file has it.
std::wstring TranslateUiText(std::wstring_view text, const TSTranslationUnit::MessagesByLine& messages,
                             UiLines lines = UiLines::Dropped);

/// The text of a protected .ui file with its strings translated, as Translator::TranslateUIFile gives it when the
/// lines are not kept; empty when there are no messages for that file.
std::wstring TranslateUiFile(Translator& translator, const std::wstring& uiPath, bool keepLines);

}  // namespace TeskLib
