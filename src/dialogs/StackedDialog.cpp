/*
 * Forwards page handling of a stack of child dialogs to its implementation, which the constructor
 * creates and the destructor releases. Pages are addressed by index.
 */
#include <TeskLib/StackedDialog.h>

#include "MFC/dialogs/StackedDialogImplMFC.h"

#include <TeskLib/ChildDialog.h>

namespace TeskLib {

StackedDialog::StackedDialog() : BaseGUIObject(GuiType::StackedDialog, MakeImpl<impl>()) {}

StackedDialog::~StackedDialog()
{
    ReleaseImpl();
}

void StackedDialog::SetCurrentIndex(int index)
{
    Impl<impl>()->SetCurrentIndex(index);
}

int StackedDialog::GetCurrentIndex()
{
    return Impl<impl>()->CurrentIndex();
}

ChildDialog* StackedDialog::GetPage(int index)
{
    // Pages are held under a more general type, so the cast gives null for a page that is not a
    // ChildDialog.
    return dynamic_cast<ChildDialog*>(Impl<impl>()->PageAt(index));
}

void StackedDialog::AddChildDialog(ChildDialog* page)
{
    Impl<impl>()->AddPage(page);
}

int StackedDialog::InsertChildDialog(int, CWnd*)
{
    return 0;
}

void StackedDialog::EnablePage(int index, bool enable, bool remember)
{
    Impl<impl>()->EnablePage(index, enable, remember);
}

}  // namespace TeskLib
