#pragma once

#include "MFC/core/BaseImplMFC.h"

namespace TeskLib {

/// How many characters a field for one line would like to have room for.
constexpr int kIdealFieldCharacters = 17;

/// The height of a field for one line in that dialog; 0 when either window is missing.
int LineFieldHeight(BaseImplMFC& field, HWND dialog);

/// How far below the top of a field for one line, windowHeight pixels high, its text begins in the middle of the
/// field; lineHeight is its font's height with the external leading.
int CentredTextTop(int windowHeight, int lineHeight);

/// What the hit test of a field for one line answers for screenPoint, given the control's own answer: the strip that
/// the field adds above its text belongs to the field, so that a click there puts the caret into it.
LRESULT HitTestAboveText(HWND field, CPoint screenPoint, LRESULT hit);

/// The size of a field for one line of so many characters and extraWidth pixels, and no less than its minimum size.
/// It is that minimum for a widget without a window, or without a dialog to take the units from.
Size LineFieldSize(BaseImplMFC& field, int characters, int extraWidth = 0);

}  // namespace TeskLib
