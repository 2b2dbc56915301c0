#pragma once

#include <TeskLib/BaseGUIObject.h>

namespace TeskLib {

/// A field for a decimal number or a length in picas and points, with arrows that step it; "QDoubleSpinBox" in a .ui
/// file. Typing and pasting follow the rules of SpinEdit.
///
/// The value is held as a 32-bit count of its last decimal place. Creating the window replaces the range and the value
/// by those of the .ui file, 0 to 99 and 0 by default, and the step by 1.
class TESKLIB_API DoubleSpinEdit : public BaseGUIObject {
public:
    class impl;

    /// Emitted for every change, and with the old value when one above the maximum is refused.
    Signal<double> valueChanged;
    /// The value after an arrow or an arrow key, and the step; that is 0 when the value was at a bound before.
    Signal<double, double> stepped;
    /// These two take the place of the others in the pica mode. The step is in picas.
    Signal<PicaPoint, double> picaStepped;
    Signal<PicaPoint> picaValueChanged;

    DoubleSpinEdit();
    ~DoubleSpinEdit() override;

    /// A value outside the new range moves onto the bound that it passes.
    virtual void SetRange(double minimum, double maximum);
    virtual double GetValue();
    /// Rounds to the precision. A value below the minimum gives the minimum; for one above the maximum, see
    /// LastValidValueCorrection.
    virtual void SetValue(double value);
    /// In the pica mode, so many picas.
    virtual void SetStep(double step);

    /// The number of decimals, 2 at first; one outside 0 to 100 is ignored. Set it before the range and the value: they
    /// keep their digits, so that 1.25 becomes 0.125 with one decimal more. The step stays as it is.
    virtual void SetPrecision(int precision);
    /// 0 stands for the configured decimal character, as at first. A digit is ignored.
    void SetDecimalChar(char decimal);

    /// Switches the pica mode, whose text reads "3p6.00". Either way the decimal character becomes 'p' and the decimal
    /// value is shown, so follow this with the range and the value in picas, or with SetDecimalChar.
    void SupportPicaPoints(bool on);

    /// These do nothing outside the pica mode, and the length is 0 there. It is kept apart from the decimal value.
    virtual void SetRange(PicaPoint minimum, PicaPoint maximum);
    virtual PicaPoint GetPicaPointValue();
    virtual void SetValue(PicaPoint value);
    virtual void SetStep(PicaPoint step);

    /// A unit that stays behind the number, such as " mm".
    void SetSuffix(std::wstring suffix);
    std::wstring GetSuffix() const;

    /// The balloon that answers a key which belongs to no number. There is none unless both texts are given.
    void SetBalloonNaNtext(const std::wstring& title, const std::wstring& text);

    /// On, as at first, a value above the maximum is refused. Off, it gives the maximum, and the minimum is given by a
    /// smaller number that is left in the field and by an unsigned one with too many decimals.
    void LastValidValueCorrection(bool on);

    /// In logical pixels. A negative radius gives square corners, as at first.
    void SetBorderRadius(int radius);
};

}  // namespace TeskLib
