/*
 * Forwards tab handling to the implementation and adds stepping to the next or previous tab, built
 * on its own count and index methods.
 */
#include <TeskLib/TabView.h>

#include "MFC/dialogs/TabViewImplMFC.h"

namespace TeskLib {

TabView::TabView() : BaseGUIObject(GuiType::TabView, MakeImpl<impl>()) {}

TabView::~TabView()
{
    ReleaseImpl();
}

void TabView::SetCurrentIndex(int index)
{
    Impl<impl>()->SetCurrentIndex(index);
}

int TabView::GetCurrentIndex() const
{
    return Impl<impl>()->CurrentIndex();
}

int TabView::GetItemCount() const
{
    return Impl<impl>()->Window().GetItemCount();
}

void TabView::SetTabText(int index, const std::wstring& text)
{
    Impl<impl>()->SetTabText(index, text);
}

std::wstring TabView::GetTabText(int index)
{
    return Impl<impl>()->Window().GetItemText(index);
}

void TabView::EnablePage(int index, bool enable, bool remember)
{
    Impl<impl>()->EnablePage(index, enable, remember);
}

void TabView::ActivateNextTab()
{
    // The test also keeps the remainder from dividing by zero. Of three tabs, index 2 leads to 0.
    if (const int count = GetItemCount(); count > 0)
        SetCurrentIndex((GetCurrentIndex() + 1) % count);
}

void TabView::ActivatePreviousTab()
{
    // Index 0, or a negative one, counts as the tab count: of three tabs, 0 becomes 3 - 1, the
    // last one.
    if (const int count = GetItemCount(); count > 0)
        SetCurrentIndex((GetCurrentIndex() > 0 ? GetCurrentIndex() : count) - 1);
}

}  // namespace TeskLib
