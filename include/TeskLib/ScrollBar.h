#pragma once

#include <TeskLib/BaseGUIObject.h>

namespace TeskLib {

/// A stand-alone scroll bar ("QScrollBar"). It is the system's own in the light and high-contrast skins, and drawn by
/// the library in the others. Range, page and value live in the window, so their setters need Create first.
class TESKLIB_API ScrollBar : public BaseGUIObject {
public:
    class impl;

    Signal<> thumbReleased;  ///< Matches the slider's signal; a scroll bar never emits it.
    /// Emitted on every scroll action, even one that moves nothing, by SetValue, and by SetPageSize and SetRange when
    /// they move the value.
    Signal<int> valueChanged;

    ScrollBar();
    ~ScrollBar() override;

    /// Sets the step of a click on the track, and with it the length of the thumb. It starts at 1. A value that the
    /// new page leaves behind the end becomes the last one that it allows.
    virtual void SetPageSize(int size);

    /// Sets the step of a click on an arrow. It starts at 1.
    virtual void SetLineSize(int size);

    /// The value runs from minimum to maximum - page + 1. A value outside the new range becomes its nearer end.
    virtual void SetRange(int minimum, int maximum);

    /// Moves the thumb, as far as the range allows, and emits valueChanged with the value that it took.
    virtual void SetValue(int value);
    virtual int GetValue();

    /// The colour (a COLORREF) of the track.
    virtual void SetBackgroundColor(int colour);
    virtual int GetBackgroundColor();
};

}  // namespace TeskLib
