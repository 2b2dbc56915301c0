#pragma once

#include <TeskLib/platform/Geometry.h>

namespace TeskLib::Platform {

/// In screen coordinates; the origin when the system will not tell.
inline CPoint CursorPosition()
{
    CPoint cursor;
    GetCursorPos(&cursor);
    return cursor;
}

/// Whether a key or mouse button was down at the time of the message in hand.
inline bool IsKeyDown(int virtualKey)
{
    return GetKeyState(virtualKey) < 0;
}

/// Whether a WM_KEYDOWN of key is Shift+Insert, which an edit control takes for a paste, and may make without a
/// WM_PASTE.
inline bool IsPasteKey(UINT key)
{
    return key == VK_INSERT && IsKeyDown(VK_SHIFT);
}

}  // namespace TeskLib::Platform
