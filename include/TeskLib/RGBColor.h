#pragma once

#include <TeskLib/Export.h>
#include <TeskLib/SkinManagerColor.h>

namespace TeskLib {

/// A colour with red, green, blue and alpha channels from 0 to 255. One made from a palette entry behaves as a copy
/// of that entry does: it follows the entry's fallback until it is set, ignores assignment when the entry is locked,
/// and tells the entry's manager of changes.
class TESKLIB_API RGBColor {
public:
    /// Opaque black.
    RGBColor();
    /// From a COLORREF whose top byte is 255 minus the alpha.
    RGBColor(int value);
    RGBColor(int r, int g, int b);
    RGBColor(int r, int g, int b, int a);
    RGBColor(const SkinManagerColor& entry);

    /// The colour as a palette entry, which converts to a COLORREF.
    SkinManagerColor GetPlatformColor() const;

    /// An alpha of 255 is opaque.
    int GetR() const;
    int GetG() const;
    int GetB() const;
    int GetA() const;

    /// Setting one of these channels also makes the colour opaque, and works on a locked colour too.
    void SetR(unsigned char red);
    void SetG(unsigned char green);
    void SetB(unsigned char blue);
    /// A locked colour can only be made more transparent.
    void SetA(unsigned char alpha);

private:
    SkinManagerColor color_;
};

}  // namespace TeskLib
