#pragma once

#include <TeskLib/WeakLink.h>
#include <TeskLib/platform/ComPtr.h>
#include <TeskLib/platform/Geometry.h>

#include <utility>

namespace TeskLib::Platform {

/// Takes what is dropped on a window. Points are in the window's client coordinates.
class COleDropTarget : public Linkable {
public:
    COleDropTarget() = default;
    COleDropTarget(const COleDropTarget&) = delete;
    COleDropTarget& operator=(const COleDropTarget&) = delete;
    virtual ~COleDropTarget() { Revoke(); }

    bool Register(HWND window);
    /// Must come before the window is destroyed.
    void Revoke();

protected:
    /// Answers with a DROPEFFECT_ value. It is asked on entering too, and once more before a drop.
    virtual DWORD OnDragOver(CPoint point) = 0;
    virtual void OnDragLeave() = 0;
    /// Comes in place of OnDragLeave, where OnDragOver has offered an effect.
    virtual void OnDrop(CPoint point) = 0;

private:
    class Adapter;

    ComScope ole_;
    HWND window_ = nullptr;
};

/// Runs a drag that carries no data until the left button is released; Escape and the right button call it off.
/// OLE must be initialised.
void DoDragDrop(DWORD allowedEffects);

/// Shows the wait cursor for a scope.
class CWaitCursor {
public:
    CWaitCursor() : previous_(::SetCursor(::LoadCursor(nullptr, IDC_WAIT))) {}
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    ~CWaitCursor() { ::SetCursor(previous_); }

private:
    HCURSOR previous_;
};

}  // namespace TeskLib::Platform
