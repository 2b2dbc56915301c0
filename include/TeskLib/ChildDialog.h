#pragma once

#include <TeskLib/BaseGUIObject.h>

namespace TeskLib {

/// A plain container of other widgets, and the page of a StackedDialog or TabView; "QWidget" in a .ui file.
class TESKLIB_API ChildDialog : public BaseGUIObject {
public:
    class impl;

    ChildDialog();
    ~ChildDialog() override;

    /// Show, with an update of the enclosing layout.
    void SetVisible(bool visible);

    /// Takes a COLORREF, whose top byte plays no part in painting; it shows at the next repaint. The background is
    /// white until one is set. A dialog sets that of its skin when it starts and whenever the skin changes.
    void SetBackgroundColor(int color);

    /// The value last set, or -1.
    int BackgroundColor() const;

    /// Mirrors the places of all windows inside this one when the value changes. It starts as true when the window is
    /// created under a right-to-left reading direction. Does nothing without a window.
    void SetLayout(bool mirrored);
};

}  // namespace TeskLib
