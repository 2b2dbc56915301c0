/*
 * Hands calls on a rich edit to an implementation object that lives from constructor to
 * destructor. Text, selection and character format are kept there, not here.
 */
#include <TeskLib/RichEdit.h>

#include "MFC/editors/RichEditImplMFC.h"

namespace TeskLib {

RichEdit::RichEdit() : BaseGUIObject(GuiType::RichEdit, MakeImpl<impl>()) {}

RichEdit::~RichEdit()
{
    ReleaseImpl();
}

void RichEdit::SetText(const std::wstring& text)
{
    Impl<impl>()->SetText(text);
}

void RichEdit::SetStyle(flag removed, flag added)
{
    Impl<impl>()->SetStyle(removed, added);
}

std::wstring RichEdit::GetText() const
{
    // Read from the window, although SetText goes through the implementation.
    return Impl<impl>()->Window().GetText();
}

RichEdit::Selection RichEdit::GetSel()
{
    return Impl<impl>()->GetSel();
}

void RichEdit::SetSel(Selection selection)
{
    Impl<impl>()->SetSel(selection);
}

RichEdit::CharFormat_ RichEdit::GetSelectionCharFormat()
{
    return Impl<impl>()->GetSelectionCharFormat();
}

void RichEdit::SetSelectionCharFormat(CharFormat_ format)
{
    Impl<impl>()->SetSelectionCharFormat(format);
}

// Does not depend on setAcceptRichText, which discards its argument.
bool RichEdit::acceptRichText() const
{
    return false;
}

void RichEdit::setAcceptRichText(bool) {}

}  // namespace TeskLib
