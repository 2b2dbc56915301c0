#pragma once

#include <TeskLib/platform/Wnd.h>

#include <commdlg.h>

#include <span>

namespace TeskLib::Platform {

/// The common colour dialog.
class CColorDialog {
public:
    static constexpr size_t kCustomColorCount = 16;

    /// Without an owner, the dialog belongs to the window that is active when it is shown.
    CColorDialog(COLORREF color, DWORD flags, CWnd* owner) : color_(color), flags_(flags), owner_(owner) {}

    /// Returns whether the user confirmed. The hook, when there is one, sees each message before the dialog does.
    bool DoModal(LPCCHOOKPROC hook);

    COLORREF GetColor() const { return color_; }

    /// Shared by all colour dialogs of the process; white at first.
    static std::span<COLORREF, kCustomColorCount> GetSavedCustomColors();

private:
    COLORREF color_;
    DWORD flags_;
    WeakLink<CWnd> owner_;
};

}  // namespace TeskLib::Platform
