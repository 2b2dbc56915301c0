#pragma once

#include "editors/NumberRules.h"

#include <memory>

namespace TeskLib {

class PromptsPopup;

/// The numbers-only mode of one field. It keeps the number symbols that were configured when it was made.
struct OnlyNumbersSettings : NumberRules {
    OnlyNumbersSettings() { symbols = GetNumberSymbols(); }

    std::shared_ptr<PromptsPopup> invalidCharPrompt;  ///< Shown while typed characters are being rejected.
    std::shared_ptr<PromptsPopup> rangePrompt;        ///< Shown while a bound has taken the number's place.
};

/// Applies the rules to text, when they are enabled, and shows or hides the prompts.
void FilterNumericText(const OnlyNumbersSettings& settings, std::wstring& text);

/// Whether a field must refuse to put what is typed or pasted in place of its selection, by JudgeInsertion; a paste of
/// nothing is refused too. Shows the prompts as the change would have: the invalid-character prompt when it refuses a
/// character that belongs to no number.
bool RefusesInsertion(const OnlyNumbersSettings& settings, const std::wstring& text, int start, int end,
                      std::wstring_view inserted, InputKind kind);

/// What a key puts into a single-line field: nothing for a control character, which is a command.
std::wstring_view TypedText(const wchar_t& character);
/// What a paste puts into a single-line field: the clipboard's first line.
std::wstring_view PastedText(std::wstring_view clipboard);
/// What a paste puts into a numbers-only field: the first line without the blanks around it.
std::wstring_view PastedNumber(std::wstring_view clipboard);

}  // namespace TeskLib
