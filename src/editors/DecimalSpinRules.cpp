#include "editors/DecimalSpinRules.h"

#include "editors/NumberText.h"
#include "editors/PicaText.h"

#include <climits>

namespace TeskLib {

namespace {

/// Takes the error out of a product that was meant to be whole, as 0.29 * 100 is.
double SnapToWholeUnit(double units)
{
    // A few times the spacing of doubles at the end of the 32-bit range.
    constexpr double kTolerance = 1e-6;
    const double whole = std::round(units);
    return std::abs(units - whole) < kTolerance ? whole : units;
}

/// The same length with its sign on both parts.
PicaPoint SignedThroughout(PicaPoint length)
{
    const auto [picas, points] = CarryPoints(length);
    if (picas >= 0 && points >= 0)
        return {picas, points};
    return {picas > 0 ? -picas : picas, points > 0 ? -points : points};
}

}  // namespace

DecimalSpinRules::DecimalSpinRules(ISpinEdit& field, Callbacks callbacks)
    : SpinRules(field), callbacks_(std::move(callbacks))
{
    units_.changed = [this](long long) { callbacks_.valueChanged(Value()); };
    length_.changed = callbacks_.picaValueChanged;
    StoreRange(0, kMaximumBeforeStart);
}

void DecimalSpinRules::Start(const Settings& settings)
{
    SetPrecision(precision_);
    SetStep(1.0);
    SetRange(settings.minimum, settings.maximum);
    SetValue(settings.value);
}

void DecimalSpinRules::Step(int count)
{
    const double delta = count * step_;
    if (picaMode_) {
        const bool wasAtBound = length_.IsAtBound();
        SetValue(SplitPicas(InPicas(length_.value) + delta));
        callbacks_.picaStepped(length_.value, wasAtBound ? 0 : delta);
    } else {
        const bool wasAtBound = units_.IsAtBound();
        Impose(units_, Stored(static_cast<double>(units_.value) + delta * factor_));
        callbacks_.stepped(Value(), wasAtBound ? 0 : delta);
    }
}

std::array<std::wstring, 2> DecimalSpinRules::RangeTexts() const
{
    return {FormatFixed(minimum_ / factor_, 1, L'.'), FormatFixed(maximum_ / factor_, 1, L'.')};
}

void DecimalSpinRules::SetRange(double minimum, double maximum)
{
    if (picaMode_) {
        StoreRange(minimum * factor_, maximum * factor_);
    } else {
        StoreRange(SnapToWholeUnit(minimum * factor_), SnapToWholeUnit(maximum * factor_));
        MoveIntoRange(units_);
    }
}

void DecimalSpinRules::StoreRange(double minimum, double maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
    // A bound between two stored units is served by the one that lies inside the range.
    units_.minimum = SaturatingCast<int>(std::ceil(minimum));
    units_.maximum = SaturatingCast<int>(std::floor(maximum));
    length_.minimum = SplitPicas(minimum);
    length_.maximum = SplitPicas(maximum);
    OnRangeChanged(minimum, maximum);
}

void DecimalSpinRules::SetValue(double value)
{
    units_.ApplyValue(Stored(value * factor_), true, KeepsLastValidValue());
    ShowNumber(FormatDecimal());
}

void DecimalSpinRules::SetPrecision(int precision)
{
    if (precision < 0 || precision > kMaxPrecision)
        return;
    precision_ = precision;
    factor_ = std::pow(10.0, precision);
    OnFormatChanged();
}

void DecimalSpinRules::SetDecimalChar(char decimal)
{
    if (IsAsciiDigit(decimal))
        return;
    ownDecimal_ = decimal;
    OnFormatChanged();
}

void DecimalSpinRules::OnFormatChanged()
{
    if (picaMode_)
        UpdateText();
    else
        Impose(units_, units_.value);
}

wchar_t DecimalSpinRules::ConfiguredDecimal() const
{
    return static_cast<unsigned char>(callbacks_.configuredDecimal());
}

wchar_t DecimalSpinRules::DecimalChar() const
{
    if (picaMode_)
        return kPicaSeparator;
    return ownDecimal_ != 0 ? static_cast<wchar_t>(static_cast<unsigned char>(ownDecimal_)) : ConfiguredDecimal();
}

// The text, in either mode

std::wstring DecimalSpinRules::FormatValue() const
{
    return picaMode_ ? FormatPicaText(length_.value, precision_, ConfiguredDecimal()) : FormatDecimal();
}

bool DecimalSpinRules::TakesCharacter(wchar_t character, std::wstring_view number) const
{
    return picaMode_ && character == ConfiguredDecimal() && number.find(kPicaSeparator) != std::wstring_view::npos;
}

bool DecimalSpinRules::IsWellFormed(std::wstring_view number) const
{
    if (picaMode_)
        return std::cmp_less_equal(CountPointDecimals(number, ConfiguredDecimal()), precision_);
    return !IsComplete(number) || IsOnlyNumber<double>(WithDecimalPoint(number, DecimalChar()));
}

void DecimalSpinRules::TakeNumber(std::wstring_view number)
{
    if (picaMode_)
        TakeLength(number);
    else
        TakeDecimal(number);
}

void DecimalSpinRules::RaiseToMinimum(std::wstring_view number)
{
    if (picaMode_) {
        const auto length = ReadPicaText(number, ConfiguredDecimal()).length;
        if (length && length_.IsTooLow(*length))
            length_.Replace(length_.minimum, true);
    } else if (const auto read = ReadUnits(number); read.length > 0 && !read.outOfRange && read.value < minimum_) {
        units_.Replace(units_.minimum, true);
    }
}

// The decimal mode

std::wstring DecimalSpinRules::FormatDecimal() const
{
    return FormatFixed(Value(), precision_, DecimalChar());
}

long long DecimalSpinRules::Stored(double units) const
{
    if (std::isnan(units))
        return units_.value;
    if (std::trunc(units) > INT_MAX)
        return units_.maximum;
    if (std::trunc(units) < INT_MIN)
        return units_.minimum;
    return SaturatingCast<int>(std::round(units));
}

NumberPrefix<double> DecimalSpinRules::ReadUnits(std::wstring_view number) const
{
    auto read = ReadNumberPrefix<double>(FindNumber(WithDecimalPoint(number, DecimalChar()), true));
    read.value = SnapToWholeUnit(read.value * factor_);
    return read;
}

bool DecimalSpinRules::IsComplete(std::wstring_view number) const
{
    return IsAsLongAsMaximum(static_cast<long long>(FindDecimalSeparator(number, DecimalChar())) + precision_);
}

bool DecimalSpinRules::HasExtraDecimals(std::wstring_view number) const
{
    const int decimals = FindDecimalSeparator(number, std::nullopt) - FindDecimalSeparator(number, DecimalChar()) - 1;
    return decimals > precision_;
}

void DecimalSpinRules::TakeDecimal(std::wstring_view number)
{
    const auto read = ReadUnits(number);
    if (read.outOfRange) {
        Impose(units_, units_.value);
        return;
    }

    const double entered = read.length > 0 ? read.value : static_cast<double>(units_.value);
    const bool tooLow = entered < minimum_;
    const bool tooHigh = entered > maximum_;
    if (ReplaceOutlier(units_, {tooLow, tooHigh, IsComplete(number)}))
        return;
    if (!HasExtraDecimals(number))
        Adopt(units_, SaturatingCast<long long>(std::round(entered)));
    else if (KeepsLastValidValue() || std::ranges::any_of(number, IsSign))
        Impose(units_, units_.value);
    else
        Impose(units_, units_.minimum);
}

// The pica mode

void DecimalSpinRules::SetPicaMode(bool on)
{
    // The decimal text that this writes must not be taken for a length.
    picaMode_ = false;
    SetDecimalChar(static_cast<char>(kPicaSeparator));
    picaMode_ = on;
}

void DecimalSpinRules::SetRange(PicaPoint minimum, PicaPoint maximum)
{
    if (!picaMode_)
        return;
    StoreRange(InPicas(minimum), InPicas(maximum));
    // A bound that has been through a division might no longer admit itself.
    length_.minimum = SignedThroughout(minimum);
    length_.maximum = SignedThroughout(maximum);
    MoveIntoRange(length_);
}

void DecimalSpinRules::SetValue(PicaPoint value)
{
    if (!picaMode_)
        return;
    const double units = std::trunc(value.points * factor_);
    if (std::isnan(units))
        value = length_.value;
    else if (units > INT_MAX || units < INT_MIN)
        value = {SaturatingCast<int>(units > 0 ? maximum_ : minimum_), 0};
    Impose(length_, value);
}

void DecimalSpinRules::SetStep(PicaPoint step)
{
    if (picaMode_)
        step_ = InPicas(step);
}

PicaPoint DecimalSpinRules::SplitPicas(double picas) const
{
    // Counted in stored units, since a twelfth is never exact and steps of a point must not drift.
    const double unitsPerPica = kPointsPerPica * factor_;
    const double units = SnapToWholeUnit(std::clamp<double>(picas, INT_MIN, INT_MAX) * unitsPerPica);
    const double rest = std::fmod(units, unitsPerPica);
    return {SaturatingCast<int>(std::round((units - rest) / unitsPerPica)), rest / factor_};
}

void DecimalSpinRules::TakeLength(std::wstring_view number)
{
    const PicaReading read = ReadPicaText(number, ConfiguredDecimal());
    const PicaPoint entered = read.length.value_or(length_.value);
    if (read.outOfRange)
        Impose(length_, length_.value);
    else if (!ReplaceOutlier(length_, {length_.IsTooLow(entered), length_.IsTooHigh(entered), true}))
        Adopt(length_, entered);
}

}  // namespace TeskLib
