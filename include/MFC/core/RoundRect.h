#pragma once

#include "MFC/platform/GdiplusSession.h"

namespace TeskLib {

/// Adds one closed figure whose outline stays inside rect. A diameter of 0 gives a square corner.
void AddRoundRectPath(Gdiplus::GraphicsPath& path, Gdiplus::Rect rect, int topLeftDiameter, int topRightDiameter,
                      int bottomRightDiameter, int bottomLeftDiameter);

/// The same figure with every edge a line of its own, so that dashes neither double nor run into the corners.
void AddDashedRoundRectPath(Gdiplus::GraphicsPath& path, Gdiplus::Rect rect, int topLeftDiameter, int topRightDiameter,
                            int bottomRightDiameter, int bottomLeftDiameter);

/// Strokes an anti-aliased outline, dotted when dashed.
void DrawRoundRect(Gdiplus::Graphics& graphics, Gdiplus::Rect rect, Gdiplus::ARGB color, int topLeftRadius,
                   int topRightRadius, int bottomRightRadius, int bottomLeftRadius, bool dashed, float penWidth);

/// Fills the figure and outlines it one pixel wide, anti-aliased.
void FillRoundRect(Gdiplus::Graphics& graphics, const Gdiplus::Brush& brush, Gdiplus::Rect rect, Gdiplus::ARGB penColor,
                   int topLeftRadius, int topRightRadius, int bottomRightRadius, int bottomLeftRadius);

/// Draws the two-line frame of an edit, and shrinks rect to its inner line. The context stays the caller's.
void DrawRoundRectBorder(Gdiplus::Rect& rect, Gdiplus::ARGB edgeColor, Gdiplus::ARGB innerColor, int radius, HDC dc);

}  // namespace TeskLib
