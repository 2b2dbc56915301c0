/*
 * Turns typed text and step counts into a whole-number value, with arithmetic that stops at the
 * limits of long long. Values set by code or by steps go through Impose, which also rewrites the
 * field, while typed numbers arrive in TakeNumber to be replaced or adopted. Both depend on the
 * range, which also tells how many digits a finished number has.
 */
#include "editors/IntegerSpinRules.h"

#include "editors/NumberText.h"

#include <climits>

namespace TeskLib {

namespace {

// Limits first before adding, so the sum cannot overflow: LLONG_MAX - 1 plus 5 becomes LLONG_MAX -
// 5 plus 5.
long long SaturatedSum(long long first, long long second)
{
    return second >= 0 ? std::min(first, LLONG_MAX - second) + second : std::max(first, LLONG_MIN - second) + second;
}

long long SaturatedProduct(long long step, int count)
{
    if (count == 0)
        return 0;
    // The one divisor that can overflow.
    if (count == -1)
        return -std::max(step, -LLONG_MAX);
    // Tested by division, since the product itself could overflow; a negative count turns the
    // comparison round.
    if (count > 0 ? step > LLONG_MAX / count : step < LLONG_MAX / count)
        return LLONG_MAX;
    if (count > 0 ? step < LLONG_MIN / count : step > LLONG_MIN / count)
        return LLONG_MIN;
    return step * count;
}

}  // namespace

IntegerSpinRules::IntegerSpinRules(ISpinEdit& field, Callbacks callbacks)
    : SpinRules(field), callbacks_(std::move(callbacks))
{
    number_.maximum = kMaximumBeforeStart;
    number_.changed = callbacks_.valueChanged;
}

void IntegerSpinRules::Start(const Settings& settings)
{
    // The range goes first, so that the value is judged by the new bounds and not by
    // kMaximumBeforeStart.
    SetRange(SaturatingCast<int>(settings.minimum), SaturatingCast<int>(settings.maximum));
    SetValue(SaturatingCast<int>(settings.value));
}

void IntegerSpinRules::Step(int count)
{
    const long long delta = SaturatedProduct(step_, count);
    // Read before SetValue moves the value. A step that starts at a bound reports 0, any other the
    // full delta, even if a bound cuts it short.
    const bool wasAtBound = number_.IsAtBound();
    SetValue(SaturatedSum(number_.value, delta));
    callbacks_.stepped(number_.value, wasAtBound ? 0 : delta);
}

std::array<std::wstring, 2> IntegerSpinRules::RangeTexts() const
{
    return {std::to_wstring(number_.minimum), std::to_wstring(number_.maximum)};
}

void IntegerSpinRules::SetRange(long long minimum, long long maximum)
{
    number_.minimum = minimum;
    number_.maximum = maximum;
    // Must precede MoveIntoRange, whose rewriting of the text leads back to IsComplete and its
    // digit count.
    OnRangeChanged(static_cast<double>(minimum), static_cast<double>(maximum));
    MoveIntoRange(number_);
}

bool IntegerSpinRules::IsComplete(std::wstring_view number) const
{
    return IsAsLongAsMaximum(FindDecimalSeparator(number, std::nullopt));
}

bool IntegerSpinRules::IsWellFormed(std::wstring_view number) const
{
    // An unfinished number passes unchecked: with a maximum of 100, "1a" stands, but "12a" has
    // three characters and is refused.
    return !IsComplete(number) || IsOnlyNumber<long long>(number);
}

void IntegerSpinRules::TakeNumber(std::wstring_view number)
{
    const auto read = ReadNumberPrefix<long long>(FindNumber(number, false));
    // Text without a number stands for the present value, so clearing the field does not change
    // it.
    const long long entered = read.length > 0 ? read.value : number_.value;
    if (read.outOfRange)
        SetValue(number_.value);
    else if (!ReplaceOutlier(number_, {number_.IsTooLow(entered), number_.IsTooHigh(entered), IsComplete(number)}))
        Adopt(number_, entered);
}

void IntegerSpinRules::RaiseToMinimum(std::wstring_view number)
{
    const auto read = ReadNumberPrefix<long long>(number);
    // Leaves the field alone, since OnFocusLost rewrites the text right afterwards.
    if (read.length > 0 && number_.IsTooLow(read.value))
        number_.Replace(number_.minimum, true);
}

}  // namespace TeskLib
