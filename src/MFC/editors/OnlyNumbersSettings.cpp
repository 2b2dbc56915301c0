#include "MFC/editors/OnlyNumbersSettings.h"

#include <TeskLib/PromptsPopup.h>

namespace TeskLib {

namespace {

constexpr int kAtCaret = -1;

}  // namespace

void FilterNumericText(const OnlyNumbersSettings& settings, std::wstring& text)
{
    if (!settings.enabled || text.empty())
        return;
    const NumberVerdict verdict = ApplyNumberRules(settings, text, NormalizeNativeDigits);
    if (const auto prompt = settings.invalidCharPrompt)
        prompt->Show(verdict.rejected, kAtCaret, kAtCaret);
    if (const auto prompt = settings.rangePrompt; prompt && verdict.clamped)
        prompt->Show(*verdict.clamped, kAtCaret, kAtCaret);
}

bool RefusesInsertion(const OnlyNumbersSettings& settings, const std::wstring& text, int start, int end,
                      std::wstring_view inserted)
{
    if (start < 0)
        return false;
    const InsertionVerdict verdict = JudgeInsertion(settings, text, start, end, inserted, NormalizeNativeDigits);
    // A digit past the decimals limit is no wrong character: at the end of the text it goes without a prompt too.
    if (const auto prompt = settings.invalidCharPrompt; prompt && verdict.rejected)
        prompt->Show(true, kAtCaret, kAtCaret);
    return verdict.refused;
}

std::wstring_view TypedText(const wchar_t& character)
{
    constexpr wchar_t kFirstPrintable = 0x20;
    constexpr wchar_t kDelete = 0x7F;
    return character < kFirstPrintable || character == kDelete ? std::wstring_view() : std::wstring_view(&character, 1);
}

std::wstring_view PastedText(std::wstring_view clipboard)
{
    std::wstring_view line = clipboard.substr(0, clipboard.find(L'\n'));
    if (line.size() < clipboard.size() && line.ends_with(L'\r'))
        line.remove_suffix(1);
    return line;
}

}  // namespace TeskLib
