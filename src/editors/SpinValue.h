#pragma once

#include "core/Pica.h"

#include <functional>
#include <optional>
#include <type_traits>

namespace TeskLib {

/// The value of a spin edit within its range. T is a count of stored units or a PicaPoint. The minimum may exceed the
/// maximum; the value then stays where it is, or on a bound.
template <typename T>
struct SpinValue {
    T value{};
    T minimum{};
    T maximum{};
    std::function<void(T)> changed;

    bool IsTooLow(T number) const { return Measure(number) < Measure(minimum); }
    bool IsTooHigh(T number) const { return Measure(number) > Measure(maximum); }
    bool IsAt(T number) const { return Measure(number) == Measure(value); }
    bool IsAtBound() const { return IsAt(minimum) || IsAt(maximum); }

    /// The bound that the value has passed, if any.
    std::optional<T> PassedBound() const
    {
        if (IsTooLow(value))
            return minimum;
        return IsTooHigh(value) ? std::optional(maximum) : std::nullopt;
    }

    /// Takes number as far as the range allows. One that is too low gives the minimum or is ignored; one that is too
    /// high is refused or gives the maximum. False when the field must be told what holds instead.
    bool ApplyValue(T number, bool clampToMinimum, bool keepLastValid)
    {
        if (clampToMinimum && IsTooLow(number)) {
            Replace(minimum, !IsAt(minimum));
            return false;
        }
        if (IsTooHigh(number)) {
            // A host hears the value that holds, unless that is the maximum; the user's refused number leaves the
            // value as it was and reports nothing.
            const T kept = keepLastValid ? value : maximum;
            Replace(kept, clampToMinimum ? !IsAt(maximum) : !IsAt(kept));
            return false;
        }
        if (!IsAt(number) && !IsTooLow(number))
            Replace(number, true);
        return true;
    }

    void Replace(T number, bool announce)
    {
        value = number;
        if (announce)
            changed(value);
    }

private:
    static auto Measure(T number)
    {
        if constexpr (std::is_same_v<T, PicaPoint>)
            return InPicas(number);
        else
            return number;
    }
};

}  // namespace TeskLib
