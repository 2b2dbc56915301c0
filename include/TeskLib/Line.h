#pragma once

#include <TeskLib/BaseGUIObject.h>
#include <TeskLib/SkinManagerColor.h>

namespace TeskLib {

/// A separator one pixel thick; "Line" in a .ui file, whose orientation it follows. Creating its window replaces its
/// size policy by one that stretches it along its direction only.
class TESKLIB_API Line : public BaseGUIObject {
public:
    class impl;

    Line();
    ~Line() override;

    /// Assigns Palette::Separator, unless that entry is locked.
    void SetLineColor(SkinManagerColor color);

    /// The window object, which exists also while there is no window.
    Platform::CWnd* GetWndPtr() const;
};

}  // namespace TeskLib
