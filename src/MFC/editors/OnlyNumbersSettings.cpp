#include "MFC/editors/OnlyNumbersSettings.h"

#include <TeskLib/PromptsPopup.h>

namespace TeskLib {

void FilterNumericText(const OnlyNumbersSettings& settings, std::wstring& text)
{
    constexpr int kAtCaret = -1;

    if (!settings.enabled || text.empty())
        return;
    const NumberVerdict verdict = ApplyNumberRules(settings, text, NormalizeNativeDigits);
    if (const auto prompt = settings.invalidCharPrompt)
        prompt->Show(verdict.rejected, kAtCaret, kAtCaret);
    if (const auto prompt = settings.rangePrompt; prompt && verdict.clamped)
        prompt->Show(*verdict.clamped, kAtCaret, kAtCaret);
}

}  // namespace TeskLib
