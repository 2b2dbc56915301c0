/*
 * Passes the calls of a button box on to the implementation that the constructor creates and the
 * destructor releases through the base class.
 */
#include <TeskLib/ButtonBox.h>

#include "MFC/dialogs/ButtonBoxImplMFC.h"

namespace TeskLib {

ButtonBox::ButtonBox() : BaseGUIObject(GuiType::ButtonBox, MakeImpl<impl>()) {}

ButtonBox::~ButtonBox()
{
    ReleaseImpl();
}

void ButtonBox::SetOrientation(bool vertical)
{
    Impl<impl>()->vertical = vertical;
}

std::shared_ptr<Button> ButtonBox::GetButton(StandardButton role) const
{
    return Impl<impl>()->GetButton(role);
}

}  // namespace TeskLib
