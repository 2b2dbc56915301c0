/*
 * Guards the text of a spin edit and carries it to and from the heir's value. A key is filtered
 * first; then BeforeChange saves the text, CheckText may put it back, and OnTextChanged gives the
 * number to TakeNumber, in that order. The way back runs through ShowNumber and Write. The flag
 * busy_ mutes reactions to the rules' own writing, and reverted_ skips the report of a change
 * already undone.
 */
#include "editors/SpinRules.h"

#include "core/ScopedValue.h"
#include "editors/NumberText.h"

namespace TeskLib {

namespace {

/// What Ctrl+A, Ctrl+C, Backspace, Ctrl+V, Ctrl+X and Ctrl+Z type.
constexpr std::wstring_view kEditingCharacters = L"\x01\x03\b\x16\x18\x1A";

bool Covers(ISpinEdit::Span span, std::size_t position)
{
    return std::cmp_greater_equal(position, span.start) && std::cmp_less(position, span.end);
}

}  // namespace

void SpinRules::SetSuffix(std::wstring suffix)
{
    suffix_ = std::move(suffix);
    UpdateText();
}

SpinRules::KeyVerdict SpinRules::FilterCharacter(wchar_t character)
{
    const std::wstring number = NumberInField();
    const bool isSeparator = character == Separator();
    if (!IsAsciiDigit(character) && character != L'-' && !isSeparator &&
        kEditingCharacters.find(character) == std::wstring_view::npos && !TakesCharacter(character, number))
        return KeyVerdict::Refused;

    const ISpinEdit::Span selection = field_.Selected();
    // Keeps typing from overwriting the suffix; selection itself still holds the old span.
    MoveSelectionOutOfSuffix(selection, field_.Text().size());
    const bool isBeforeSign = selection.end == 0 && !number.empty() && IsSign(number.front());

    // A minus goes in at the very start only, and not before another sign. It is consumed either
    // way, so the field does not type it again.
    if (character == L'-') {
        if (minusAllowed_ && selection.start == 0 && !isBeforeSign)
            field_.Insert(character);
        return KeyVerdict::Consumed;
    }
    if (isSeparator) {
        const std::size_t existing = number.find(character);
        // A second separator is let in only where it replaces the first.
        if (existing == std::wstring::npos || Covers(selection, existing))
            field_.Insert(character);
        return KeyVerdict::Consumed;
    }
    return IsAsciiDigit(character) && isBeforeSign ? KeyVerdict::Consumed : KeyVerdict::Passed;
}

void SpinRules::MoveSelectionOutOfSuffix(ISpinEdit::Span selection, std::size_t textLength)
{
    // With "12 mm" and the suffix " mm", numberEnd is 5 - 3 = 2, and a selection from 1 to 5
    // shrinks to 1 to 2. The minimum keeps the unsigned difference from wrapping when the text is
    // shorter than the suffix.
    const int numberEnd = SaturatingCast<int>(textLength - std::min(suffix_.size(), textLength));
    if (selection.end > numberEnd)
        field_.Select({std::min(selection.start, numberEnd), numberEnd});
}

void SpinRules::BeforeChange()
{
    if (busy_)
        return;
    previousText_ = field_.Text();
    previousSelection_ = field_.Selected();
    reverted_ = false;
}

void SpinRules::CheckText()
{
    if (busy_)
        return;
    const std::wstring number = NumberInField();
    // A sign alone is the beginning of a number and must stand, or no negative number could be
    // typed.
    const bool isLoneSign = number.size() == 1 && IsSign(number.front());
    const auto separator = Separator();
    // Whether or not the number is complete yet, since it will not become what the text shows.
    const bool isOtherNotation = HasOtherNotation(separator ? WithDecimalPoint(number, *separator) : number);
    if (isLoneSign || (!isOtherNotation && IsWellFormed(number)))
        return;
    // If the suffix was damaged, the field is left with the suffix alone; otherwise the saved text
    // returns.
    if (!RestoreLostSuffix())
        Write(previousText_, previousSelection_);
    reverted_ = true;
}

void SpinRules::OnTextChanged()
{
    // Taken before the early return, so the mark of a paste cannot outlast its change.
    const bool pasted = std::exchange(pasted_, false);
    if (busy_ || std::exchange(reverted_, false))
        return;
    // TakeNumber may rewrite the field and call back into the rules; with busy_ set, that does not
    // start another round.
    const ScopedValue reacting(busy_, true);
    const ScopedValue judgingPaste(pasted_, pasted);
    previousText_ = field_.Text();
    TakeNumber(NumberInField());
}

void SpinRules::OnFocusLost()
{
    // Must read the field before UpdateText overwrites it with the value.
    if (!keepLastValid_)
        RaiseToMinimum(NumberInField());
    UpdateText();
}

void SpinRules::OnRangeChanged(double minimum, double maximum)
{
    // A minimum of exactly 0 still lets a minus be typed.
    minusAllowed_ = !(minimum > 0);
    digitCount_ = CountDigits(maximum);
}

void SpinRules::ShowNumber(const std::wstring& number)
{
    // Before the field exists the value is kept without a text.
    if (!field_.Exists())
        return;
    const int end = SaturatingCast<int>(number.size() + suffix_.size());
    Write(number + suffix_, {end, end});
    // The text may say less than the value, which then becomes what the user sees.
    OnTextChanged();
}

std::wstring SpinRules::NumberInField() const
{
    std::wstring text = field_.Text();
    if (text.find(suffix_) != std::wstring::npos)
        text.resize(text.size() - suffix_.size());
    return text;
}

bool SpinRules::RestoreLostSuffix()
{
    if (field_.Text().ends_with(suffix_))
        return false;
    // The caret lands before the suffix, ready for a new number.
    Write(suffix_, {});
    return true;
}

void SpinRules::Write(std::wstring text, ISpinEdit::Span selection)
{
    const ScopedValue writing(busy_, true);
    field_.ReplaceText(text);
    field_.Select(selection);
    // Saved here because BeforeChange does nothing while busy_ is set; the move must follow
    // ReplaceText, which still needs the text.
    previousText_ = std::move(text);
    previousSelection_ = selection;
}

}  // namespace TeskLib
