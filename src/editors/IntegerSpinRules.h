/*
 * Supplies the whole-number arithmetic and syntax that SpinRules leaves open, for values of type
 * long long.
 */
#pragma once

#include "editors/SpinRules.h"

namespace TeskLib {

/// The rules of SpinEdit.
class IntegerSpinRules final : public SpinRules {
public:
    // Both must be set, as they are called without a test.
    struct Callbacks {
        std::function<void(long long)> valueChanged;
        // Receives the new value and the requested change, which is 0 when the step began at a
        // bound.
        std::function<void(long long, long long)> stepped;
    };

    IntegerSpinRules(ISpinEdit& field, Callbacks callbacks);

    void Start(const Settings& settings) override;
    void Step(int count) override;
    std::array<std::wstring, 2> RangeTexts() const override;

    void SetRange(long long minimum, long long maximum);
    long long Value() const { return number_.value; }
    // Rewrites the text too, even when the value stays the same.
    void SetValue(long long value) { Impose(number_, value); }
    void SetStep(long long step) { step_ = step; }

private:
    std::wstring FormatValue() const override { return std::to_wstring(number_.value); }
    bool IsWellFormed(std::wstring_view number) const override;
    void TakeNumber(std::wstring_view number) override;
    void RaiseToMinimum(std::wstring_view number) override;

    // Whether number has as many characters, signs aside, as the maximum has digits.
    bool IsComplete(std::wstring_view number) const;

    Callbacks callbacks_;
    SpinValue<long long> number_;
    // Multiplied by the count in Step; a new step size does not touch the value.
    long long step_ = 1;
};

}  // namespace TeskLib
