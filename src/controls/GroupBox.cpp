/*
 * Passes a group box's caption and its frame and text colours to the MFC implementation, and reads
 * the caption back from the window itself.
 */
#include <TeskLib/GroupBox.h>

#include "MFC/controls/GroupBoxImplMFC.h"

namespace TeskLib {

GroupBox::GroupBox() : BaseGUIObject(GuiType::GroupBox, MakeImpl<impl>()) {}

GroupBox::~GroupBox()
{
    ReleaseImpl();
}

void GroupBox::SetText(const std::wstring& caption)
{
    Impl<impl>()->SetText(caption);
}

std::wstring GroupBox::GetText() const
{
    return Impl<impl>()->Window().GetText();
}

void GroupBox::SetColors(unsigned long frame, unsigned long text)
{
    Impl<impl>()->SetColors(frame, text);
}

}  // namespace TeskLib
