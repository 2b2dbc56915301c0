#pragma once

#include <TeskLib/BaseGUIObject.h>
#include <TeskLib/Enums.h>
#include <TeskLib/RGBColor.h>
#include <TeskLib/SkinManagerColor.h>

#include <string>

namespace TeskLib {

/// A check box with two or three states ("QCheckBox"). Its text, state and colours live in the window, so their
/// setters do nothing before Create.
class TESKLIB_API CheckBox : public BaseGUIObject {
public:
    class impl;

    Signal<> clicked;  ///< Emitted after the user has changed the state; never by SetCheck.

    CheckBox();
    ~CheckBox() override;

    /// The caption; '&' marks the mnemonic.
    void SetText(const std::wstring& text);
    std::wstring GetText() const;

    /// A value that is none of the three states clears the box.
    virtual void SetCheck(CheckBoxStates state);
    virtual CheckBoxStates GetCheck();

    /// With tristate, clicks cycle through unchecked, checked and indeterminate.
    virtual void SetTristate(bool tristate);

    /// Sets the colour of the caption. Like the other colour setters, it leaves a locked palette entry alone.
    virtual void SetTextColor(RGBColor colour);
    virtual void SetTextColor(SkinManagerColor colour);

    /// Sets the border of the unchecked box.
    void SetBtnBorderColor(RGBColor normal, RGBColor disabled);

    /// Sets the fill of the checked box.
    void SetBtnBackgroundColor(RGBColor checked, RGBColor disabledChecked);
    void SetBtnCheckmarkColor(RGBColor colour);

    /// Sets the corner radius of the box, in pixels. A negative radius is ignored.
    void SetBorderRadius(int radius);

    /// Has no effect: the height follows from the box and the caption.
    void SetMinimumHeight(unsigned height);

    /// Has no effect.
    void SetWrap(bool wrap);
};

}  // namespace TeskLib
