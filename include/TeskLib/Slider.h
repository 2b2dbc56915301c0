#pragma once

#include <TeskLib/BaseGUIObject.h>

namespace TeskLib {

/// A thumb that the user moves along a track ("QSlider"). The system draws it in every skin. Range, steps and value
/// live in the window, so their setters need Create first.
class TESKLIB_API Slider : public BaseGUIObject {
public:
    class impl;

    Signal<> thumbReleased;  ///< Emitted when the user lets go of the thumb, before valueChanged.
    /// Emitted on every user action, even one that moves nothing, by SetValue, and by SetRange when it moves the value.
    Signal<int> valueChanged;

    Slider();
    ~Slider() override;

    /// Sets the step of Page Up, Page Down and a click on the track.
    virtual void SetPageSize(int size);

    /// Sets the step of the arrow keys.
    virtual void SetLineSize(int size);

    /// The range starts as 0 to 100. The value stays where the new range holds it, and otherwise becomes its nearer
    /// end, which valueChanged then reports.
    virtual void SetRange(int minimum, int maximum);

    /// Moves the thumb, as far as the range allows, and emits valueChanged with the value that it took, which GetValue
    /// then gives.
    virtual void SetValue(int value);

    /// The thumb's place in the range. On a vertical slider it counts from the bottom, where the minimum lies: in the
    /// range 0 to 100, a thumb 30 steps below the top reads 70. A slider whose file gives no value starts at its
    /// minimum.
    virtual int GetValue();
};

}  // namespace TeskLib
