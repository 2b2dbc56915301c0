#pragma once

#include <TeskLib/BaseGUIObject.h>
#include <TeskLib/RGBColor.h>
#include <TeskLib/platform/Image.h>

namespace TeskLib {

/// A white surface on which the user draws with the left mouse button; "DrawElement" in a .ui file.
class TESKLIB_API DrawElement : public BaseGUIObject {
public:
    class impl;

    Signal<> clicked;  ///< For the host's own use: the widget never emits it.

    DrawElement();
    ~DrawElement() override;

    /// What the surface showed when the last stroke ended. Never null, but without a bitmap before the first stroke.
    const Platform::CImage* GetImage() const;
    /// Empties the image; the surface is blank from its next repaint.
    void ResetImage();
    /// Draws image on the surface in its own size. It becomes part of GetImage, and so survives a repaint, only when
    /// the next stroke ends. Does nothing without the window.
    void DrawImage(const Platform::CImage* image, int x, int y);

    /// The window has a border when it is created; without the window there is none.
    void SetBorder(bool border);
    bool IsSetBorder() const;

    /// The colour of later strokes, at first black. White is changed by one step as soon as a stroke begins.
    void SetLineColor(RGBColor color);
    RGBColor GetLineColor() const;
    /// Recolours all that the image holds, and leaves the colour of later strokes alone.
    void UpdateLinesColor(RGBColor color);
};

}  // namespace TeskLib
