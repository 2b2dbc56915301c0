/*
 * Applies number rules to text that arrives in a line edit, and cuts typed or pasted input down to
 * the part worth judging. RefusesInsertion decides before a change whether it may happen, and runs
 * FilterNumericText on a copy when the verdict says so. The prompts are optional, and with the
 * settings disabled both functions leave everything alone.
 */
#include "MFC/editors/OnlyNumbersSettings.h"

#include <TeskLib/PromptsPopup.h>

#include <algorithm>
#include <utility>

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
                      std::wstring_view inserted, InputKind kind)
{
    // A range that doesn't fit the text is let through unjudged. std::cmp_greater compares the
    // signed end with the unsigned size without converting either.
    if (!settings.enabled || start < 0 || start > end || std::cmp_greater(end, text.size()))
        return false;
    // With nothing to insert, only a paste is refused; a typed key without text, such as
    // Backspace, must still reach the control.
    if (inserted.empty())
        return kind == InputKind::Pasted;
    const InsertionVerdict verdict = JudgeInsertion(settings, text, start, end, inserted, kind, NormalizeNativeDigits);
    if (verdict.unchanged) {
        std::wstring changed = text;
        changed.replace(start, end - start, inserted);
        FilterNumericText(settings, changed);
    } else if (const auto prompt = settings.invalidCharPrompt; prompt && verdict.rejected) {
        // A digit past the decimals limit is no wrong character.
        prompt->Show(true, kAtCaret, kAtCaret);
    }
    return verdict.refused;
}

// The result points at the caller's character, so it is valid only as long as that variable is.
std::wstring_view TypedText(const wchar_t& character)
{
    constexpr wchar_t kFirstPrintable = 0x20;
    constexpr wchar_t kDelete = 0x7F;
    return character < kFirstPrintable || character == kDelete ? std::wstring_view() : std::wstring_view(&character, 1);
}

std::wstring_view PastedText(std::wstring_view clipboard)
{
    std::wstring_view line = clipboard.substr(0, clipboard.find(L'\n'));
    // The carriage return goes only when a newline followed it: "12\r\n34" gives "12", while
    // "12\r" stays whole.
    if (line.size() < clipboard.size() && line.ends_with(L'\r'))
        line.remove_suffix(1);
    return line;
}

std::wstring_view PastedNumber(std::wstring_view clipboard)
{
    constexpr std::wstring_view kBlanks = L" \t\r\u00A0\u202F";
    std::wstring_view line = PastedText(clipboard);
    line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
    // On a line of blanks the search finds nothing, and npos + 1 wraps to 0, which matches the
    // size of the emptied line.
    line.remove_suffix(line.size() - std::min(line.find_last_not_of(kBlanks) + 1, line.size()));
    return line;
}

}  // namespace TeskLib
