#pragma once

#include "editors/SpinRules.h"

namespace TeskLib {

/// The rules of DoubleSpinEdit. A stored unit is one in the last decimal place.
class DecimalSpinRules final : public SpinRules {
public:
    struct Callbacks {
        std::function<char()> configuredDecimal;
        std::function<void(double)> valueChanged;
        std::function<void(double, double)> stepped;
        std::function<void(PicaPoint)> picaValueChanged;
        std::function<void(PicaPoint, double)> picaStepped;
    };

    static constexpr int kMaxPrecision = 100;

    DecimalSpinRules(ISpinEdit& field, Callbacks callbacks);

    void Start(const Settings& settings) override;
    void Step(int count) override;
    std::array<std::wstring, 2> RangeTexts() const override;

    void SetRange(double minimum, double maximum);
    double Value() const { return static_cast<double>(units_.value) / factor_; }
    void SetValue(double value);
    void SetStep(double step) { step_ = step; }
    void SetPrecision(int precision);
    void SetDecimalChar(char decimal);

    void SetPicaMode(bool on);
    void SetRange(PicaPoint minimum, PicaPoint maximum);
    PicaPoint PicaValue() const { return picaMode_ ? length_.value : PicaPoint(); }
    void SetValue(PicaPoint value);
    void SetStep(PicaPoint step);

private:
    std::wstring FormatValue() const override;
    std::optional<wchar_t> Separator() const override { return DecimalChar(); }
    bool TakesCharacter(wchar_t character, std::wstring_view number) const override;
    bool IsWellFormed(std::wstring_view number) const override;
    void TakeNumber(std::wstring_view number) override;
    void RaiseToMinimum(std::wstring_view number) override;

    wchar_t ConfiguredDecimal() const;
    wchar_t DecimalChar() const;
    void StoreRange(double minimum, double maximum);
    void OnFormatChanged();

    std::wstring FormatDecimal() const;
    /// The value that stands for so many stored units; beyond 32 bits, the bound on that side.
    long long Stored(double units) const;
    /// In stored units.
    NumberPrefix<double> ReadUnits(std::wstring_view number) const;
    bool IsComplete(std::wstring_view number) const;
    bool HasExtraDecimals(std::wstring_view number) const;
    void TakeDecimal(std::wstring_view number);

    PicaPoint SplitPicas(double picas) const;
    void TakeLength(std::wstring_view number);

    Callbacks callbacks_;
    SpinValue<long long> units_;
    SpinValue<PicaPoint> length_;
    /// The one range behind both values: the decimal mode reads it as stored units, the pica mode as picas.
    double minimum_ = 0;
    double maximum_ = 0;
    double step_ = 1;    ///< In the user's units, or in picas.
    double factor_ = 1;  ///< Stored units in one of the user's, once a precision has been applied.
    int precision_ = 2;
    char ownDecimal_ = 0;
    bool picaMode_ = false;
};

}  // namespace TeskLib
