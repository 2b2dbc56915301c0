#pragma once

#include <TeskLib/BaseGUIObject.h>

namespace TeskLib {

/// A bar that shows how far a task has come; "QProgressBar" in a .ui file. The system draws it, whatever the skin.
/// Its range is 0 to 100 when its window is created; until then, range and value are 0 and cannot be set.
class TESKLIB_API ProgressBar : public BaseGUIObject {
public:
    class impl;

    Signal<int> valueChanged;  ///< Emitted by SetValue, and by SetRange when it moves the value.

    ProgressBar();
    ~ProgressBar() override;

    /// A value outside the new range first moves to minimum, if that lies in the old range.
    void SetRange(int minimum, int maximum);
    int GetMinimum() const;
    int GetMaximum() const;

    /// Returns false, and changes nothing, when value lies outside the range.
    bool SetValue(int value);
    int GetValue() const;
};

}  // namespace TeskLib
