#pragma once

#include <TeskLib/platform/Win32.h>

namespace TeskLib::Platform {

/// Whether a child that is created in this window comes out mirrored.
inline bool MirrorsNewChildren(HWND parent)
{
    return (GetWindowLongW(parent, GWL_EXSTYLE) & (WS_EX_LAYOUTRTL | WS_EX_NOINHERITLAYOUT)) == WS_EX_LAYOUTRTL;
}

/// While this lives, new children of the window do not inherit its mirroring. Taking that off a child afterwards is
/// too late: a control reads it when it is created.
class UnmirroredChildren {
public:
    explicit UnmirroredChildren(HWND parent) : parent_(MirrorsNewChildren(parent) ? parent : nullptr) { Toggle(); }
    UnmirroredChildren(const UnmirroredChildren&) = delete;
    UnmirroredChildren& operator=(const UnmirroredChildren&) = delete;
    ~UnmirroredChildren() { Toggle(); }

private:
    void Toggle() const
    {
        if (parent_)
            SetWindowLongW(parent_, GWL_EXSTYLE, GetWindowLongW(parent_, GWL_EXSTYLE) ^ WS_EX_NOINHERITLAYOUT);
    }

    const HWND parent_;
};

}  // namespace TeskLib::Platform
