#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TeskLib {

/// What the trimming functions remove: blanks, tabs, carriage returns and line feeds.
constexpr std::wstring_view kBlanks = L" \t\r\n";

std::wstring_view TrimmedEnd(std::wstring_view text);
std::wstring_view Trimmed(std::wstring_view text);

/// Replaces every run of carriage returns and line feeds by one blank.
std::wstring FoldLineBreaks(std::wstring_view text);

/// 10000 as 10,000.
std::wstring WithThousands(int number);

/// The pieces between delimiters, untrimmed. A trailing delimiter adds no empty piece, and an empty text has none.
std::vector<std::wstring> Split(std::wstring_view text, wchar_t delimiter);

}  // namespace TeskLib
