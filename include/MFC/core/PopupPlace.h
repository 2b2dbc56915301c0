#pragma once

// Where a popup opens beside a window.

#include <TeskLib/platform/Geometry.h>

#include <optional>

namespace TeskLib {

class ContextMenu;

/// The caret's rectangle on the screen, when the caret belongs to window or to one inside it.
std::optional<Platform::CRect> FindCaret(HWND window);

/// Opens the menu that WM_CONTEXTMENU asked of window, with requested in screen coordinates. The mouse's request opens
/// it at the cursor. The keyboard's (Shift+F10, the menu key) names no point but -1, -1, and opens it below the caret
/// when the window has that, and otherwise at the leading top corner of the window's client area.
void ShowContextMenu(ContextMenu& menu, HWND window, Platform::CPoint requested);

}  // namespace TeskLib
