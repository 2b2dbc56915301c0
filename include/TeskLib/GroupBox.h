#pragma once

#include <TeskLib/BaseGUIObject.h>

namespace TeskLib {

/// A frame with a caption around other widgets; "QGroupBox" in a .ui file. Hiding it hides every widget in it, and
/// showing it again shows those that it hid: a widget that was hidden before, or that the host hid or showed while the
/// box was hidden, keeps that state. A widget that the host makes in the box's own window shows the colours that lie
/// around it in the box, as the box's widgets from a file do.
class TESKLIB_API GroupBox : public BaseGUIObject {
public:
    class impl;

    GroupBox();
    ~GroupBox() override;

    /// The caption, for which the box keeps room above its contents. An empty one does not give that room back.
    /// Without the window there is no caption, and none can be set.
    void SetText(const std::wstring& caption);
    std::wstring GetText() const;

    /// The colours of the frame and of the caption, as COLORREFs. They do not show in the light skin.
    void SetColors(unsigned long frame, unsigned long text);
};

}  // namespace TeskLib
