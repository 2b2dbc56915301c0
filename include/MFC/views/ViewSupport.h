#pragma once

#include "MFC/core/OwnerDialog.h"
#include "core/Dpi.h"

namespace TeskLib {

inline Size IdealViewSize(BaseImplMFC& view)
{
    return Size(Scaled(256), Scaled(192)).GetInflated(view.MinimumSize());
}

inline Size MinimumIdealViewSize(BaseImplMFC& view)
{
    return Size(Scaled(70), Scaled(70)).GetInflated(view.MinimumSize());
}

/// Gives a widget that is part of a view the view's skin, which need not be its dialog's. False when it had it already.
bool FollowSkin(SkinManager& part, const SkinManager& whole);

/// Makes the editor's window inside the view's, in the view's skin, and the editor the view's child.
bool CreateInPlaceEditor(BaseGUIObject& editor, BaseImplMFC& view);

/// Gives a view or its editor the focus, through its dialog where it has one. Outside a dialog, an edit has its text
/// selected as a dialog would, so that typing replaces it.
inline void FocusInDialog(BaseGUIObject* widget)
{
    const HWND window = widget ? widget->GetPlatformHandle() : nullptr;
    if (!window)
        return;
    if (OwnerDialog* dialog = OwnerDialog::Of(widget)) {
        dialog->SetFocusToCtrl(widget);
        return;
    }
    if (SendMessageW(window, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageW(window, EM_SETSEL, 0, -1);
    SetFocus(window);
}

}  // namespace TeskLib
