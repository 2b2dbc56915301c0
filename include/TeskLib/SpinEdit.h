#pragma once

#include <TeskLib/BaseGUIObject.h>

namespace TeskLib {

/// A field for a whole number, with arrows that step it; "QSpinBox" in a .ui file.
///
/// Creating the window replaces the range and the value by those of the .ui file, 0 to 99 and 0 by default. A typed
/// number below the minimum is left alone until it has as many digits as the maximum, a pasted one outside the range
/// is refused, and so is a number in another notation, such as "1e1", "0x10" or "inf". Leaving the field always shows
/// the value that holds.
class TESKLIB_API SpinEdit : public BaseGUIObject {
public:
    class impl;

    /// Emitted for every change, and with the old value when one above the maximum is refused.
    Signal<long long> valueChanged;
    /// The value after an arrow or an arrow key, and the step; that is 0 when the value was at a bound before.
    Signal<long long, long long> stepped;

    SpinEdit();
    ~SpinEdit() override;

    /// A value outside the new range moves onto the bound that it passes.
    virtual void SetRange(long long minimum, long long maximum);
    virtual long long GetValue();
    /// A value below the minimum gives the minimum; for one above the maximum, see LastValidValueCorrection.
    virtual void SetValue(long long value);
    /// 1 at first.
    virtual void SetStep(long long step);

    /// A unit that stays behind the number, such as " mm".
    void SetSuffix(std::wstring suffix);
    std::wstring GetSuffix() const;

    /// The balloon that answers a key which belongs to no number. There is none unless both texts are given.
    void SetBalloonNaNtext(const std::wstring& title, const std::wstring& text);

    /// On, as at first, a value above the maximum is refused. Off, it gives the maximum, and a number below the minimum
    /// that is left in the field gives the minimum.
    void LastValidValueCorrection(bool on);

    /// In logical pixels. A negative radius gives square corners, as at first.
    void SetBorderRadius(int radius);
};

}  // namespace TeskLib
