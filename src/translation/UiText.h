#pragma once

#include <TeskLib/TSTranslationUnit.h>
#include <TeskLib/Translator.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace TeskLib {

/// The folder between "teskresources" and "ui" in a path written with backslashes; empty when there is none.
std::wstring GetModuleNameFromUiPath(std::wstring_view path);

/// The name under which Qt Linguist knows a protected .ui file: its file name less three characters, normally ".zq".
std::wstring GetLinguistFileName(std::wstring_view path);

/// Whether a translated .ui text keeps the lines of the file, so that what is read from it can name its line.
enum class UiLines { Dropped, Kept };

/// The messages that may translate one .ui file.
struct UiMessages {
    const TSTranslationUnit::MessagesByLine* located = nullptr;  ///< Those of the file, by line; may be null.
    std::vector<std::span<const TSMessage>> unlocated;           ///< Found by their source alone, in this order.

    bool IsEmpty() const;
};

struct TranslatedUi {
    std::wstring text;
    int translatable = 0;  ///< The strings that a message could have translated.
    int translated = 0;    ///< Those that one did.
};

/// Rewrites the raw text of a .ui file with its string elements translated. A string that has a comment takes the
/// message with the same source and comment first; then any string takes the first message with its source, and else
/// the one filed under its line. Line feeds between the elements are dropped, unless they are kept: then every element
/// stays on the line where the file has it.
TranslatedUi TranslateUiText(std::wstring_view text, const UiMessages& messages, UiLines lines = UiLines::Dropped);

/// The text of TranslateUiText with the messages of one file alone.
std::wstring TranslateUiText(std::wstring_view text, const TSTranslationUnit::MessagesByLine& messages,
                             UiLines lines = UiLines::Dropped);

/// The text of a protected .ui file with its strings translated, as Translator::TranslateUIFile gives it when the
/// lines are not kept; empty when there are no messages for that file.
std::wstring TranslateUiFile(Translator& translator, const std::wstring& uiPath, bool keepLines);

}  // namespace TeskLib
