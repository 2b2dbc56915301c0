#pragma once

#include "MFC/Platform.h"

#include <TeskLib/Enums.h>
#include <TeskLib/platform/Gdi.h>

namespace TeskLib {

/// Decodes a picture and sizes it for target, a rectangle of window. Null when that fails.
CBitmap LoadScaledPicture(const unsigned char* data, int size, ImageTypes type, int iconSize, ScalePicture scale,
                          const CRect& target, CWnd& window);

/// A copy in one colour, whose alpha keeps the shape. Null for a picture with a palette.
CBitmap MakeSilhouette(HBITMAP picture, COLORREF color, CWnd& window);

/// Draws a picture, with or without alpha, in its own size and never mirrored.
void DrawButtonPicture(CDC& dc, HBITMAP picture, CPoint at, bool greyed);

}  // namespace TeskLib
