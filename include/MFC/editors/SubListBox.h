#pragma once

#include "MFC/Platform.h"
#include "MFC/platform/ComboBox.h"

namespace TeskLib {

class ComboBoxMFC;

/// The drop-down list of a ComboBox. It keeps the mouse from choosing what cannot be chosen, and reports presses.
class SubListBox : public CListBox {
public:
    /// The pixels on either side of an item's button.
    static constexpr int kButtonMargin = 2;

    explicit SubListBox(ComboBoxMFC& box) : box_(box) {}

    bool PreTranslateMessage(MSG& message) override;
    /// The release of the last press may have gone to a window that a slot opened.
    void ForgetPress() { pressSwallowed_ = false; }

protected:
    std::shared_ptr<const void> Retain() override;
    bool AcceptsIndirect(UINT message, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    /// True when the list must not see the press.
    bool OnPress(CPoint point);
    bool IsOnButton(int index, CPoint point) const;

    ComboBoxMFC& box_;
    bool pressSwallowed_ = false;
};

}  // namespace TeskLib
