#pragma once

#include <TeskLib/TSTranslationUnit.h>

#include <string>
#include <string_view>

namespace TeskLib {

/// The folder between "teskresources" and "ui" in a path written with backslashes; empty when there is none.
std::wstring GetModuleNameFromUiPath(std::wstring_view path);

/// The name under which Qt Linguist knows a protected .ui file: its file name less three characters, normally ".zq".
std::wstring GetLinguistFileName(std::wstring_view path);

/// Rewrites the raw text of a .ui file with its string elements translated, each by the message with the same source
/// or else by the one filed under its line. Line feeds between the elements are dropped.
std::wstring TranslateUiText(std::wstring_view text, const TSTranslationUnit::MessagesByLine& messages);

}  // namespace TeskLib
