/*
 * Forwards visibility, background colour and mirrored layout to the implementation object, which
 * is made in the constructor and given up in the destructor, so this class stores no state of its
 * own here.
 */
#include <TeskLib/ChildDialog.h>

#include "MFC/dialogs/ChildDialogImplMFC.h"

namespace TeskLib {

ChildDialog::ChildDialog() : BaseGUIObject(GuiType::ChildDialog, MakeImpl<impl>()) {}

ChildDialog::~ChildDialog()
{
    ReleaseImpl();
}

void ChildDialog::SetVisible(bool visible)
{
    Impl()->Show(visible, true);
}

void ChildDialog::SetBackgroundColor(int color)
{
    Impl<impl>()->SetBackgroundColor(color);
}

int ChildDialog::BackgroundColor() const
{
    return Impl<impl>()->BackgroundColor();
}

void ChildDialog::SetLayout(bool mirrored)
{
    Impl<impl>()->SetMirrored(mirrored);
}

}  // namespace TeskLib
