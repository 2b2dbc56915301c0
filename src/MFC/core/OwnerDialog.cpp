#include "MFC/core/OwnerDialog.h"

namespace TeskLib {

namespace {

OwnerDialog* DialogBehind(HWND window)
{
    return dynamic_cast<OwnerDialog*>(BaseImplMFC::FromWindow(window));
}

}  // namespace

OwnerDialog* OwnerDialog::Around(HWND window)
{
    for (; window; window = GetParent(window)) {
        if (OwnerDialog* dialog = DialogBehind(window))
            return dialog;
    }
    return nullptr;
}

OwnerDialog* OwnerDialog::Of(BaseGUIObject* widget)
{
    if (!widget)
        return nullptr;
    if (OwnerDialog* dialog = Around(widget->GetPlatformHandle()))
        return dialog;
    const CWnd* creator = widget->GetTopLevelDlg();
    return creator ? DialogBehind(creator->GetSafeHwnd()) : nullptr;
}

}  // namespace TeskLib
