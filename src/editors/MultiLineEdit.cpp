/*
 * Passes calls on a multi-line edit to the implementation object that the constructor makes and
 * the destructor releases. No text or selection is stored here, so what the getters return comes
 * from that object or its window.
 */
#include <TeskLib/MultiLineEdit.h>

#include "MFC/editors/MultiLineEditImplMFC.h"

namespace TeskLib {

MultiLineEdit::MultiLineEdit() : BaseGUIObject(GuiType::MultiLineEdit, MakeImpl<impl>()) {}

MultiLineEdit::~MultiLineEdit()
{
    ReleaseImpl();
}

void MultiLineEdit::SetText(const std::wstring& text)
{
    Impl<impl>()->SetText(text);
}

void MultiLineEdit::SetStyle(flag removed, flag added)
{
    Impl<impl>()->SetStyle(removed, added);
}

std::wstring MultiLineEdit::GetText() const
{
    return Impl<impl>()->GetText();
}

void MultiLineEdit::SetScrollBarPolicy(ScrollBarPolicy policy)
{
    Impl<impl>()->SetScrollBarPolicy(policy);
}

MultiLineEdit::Selection MultiLineEdit::GetSel()
{
    // Asks the window directly, whereas SetSel goes through the implementation.
    const auto [start, end] = Impl<impl>()->Window().GetSel();
    return {start, end};
}

void MultiLineEdit::SetSel(Selection selection)
{
    Impl<impl>()->SetSel(selection);
}

void MultiLineEdit::SetAdaptiveHeight(bool adaptive)
{
    Impl<impl>()->SetAdaptiveHeight(adaptive);
}

void MultiLineEdit::SetLimitText(int length)
{
    // A length of 0 or less is ignored and leaves the limit in force as it was.
    if (length >= 1)
        Impl<impl>()->Window().LimitText(length);
}

}  // namespace TeskLib
