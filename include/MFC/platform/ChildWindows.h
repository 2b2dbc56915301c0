#pragma once

#include <TeskLib/platform/Win32.h>

#include <vector>

namespace TeskLib::Platform {

/// The direct children, topmost first.
inline std::vector<HWND> ChildWindowsOf(HWND parent)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

}  // namespace TeskLib::Platform
