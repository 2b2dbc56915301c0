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

}  // namespace TeskLib
