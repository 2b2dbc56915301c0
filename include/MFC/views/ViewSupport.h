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

/// Gives a view or its editor the focus, through its dialog where it has one.
inline void FocusInDialog(BaseGUIObject* widget)
{
    if (!widget || !widget->GetPlatformHandle())
        return;
    if (OwnerDialog* dialog = OwnerDialog::Of(widget))
        dialog->SetFocusToCtrl(widget);
    else
        SetFocus(widget->GetPlatformHandle());
}

}  // namespace TeskLib
