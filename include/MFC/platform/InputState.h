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

}  // namespace TeskLib::Platform
