#include "MFC/dialogs/PageContainer.h"

#include "layout/Layout.h"

namespace TeskLib {

bool IsCtrlTab(const MSG& message)
{
    return message.message == WM_KEYDOWN && message.wParam == VK_TAB && GetKeyState(VK_CONTROL) < 0;
}

BaseGUIObject* PageContainer::PageAt(int index) const
{
    return index >= 0 && index < PageCount() && Of(pages_[index]) ? pages_[index].Get() : nullptr;
}

BaseImplMFC* PageContainer::CreatedPage(int index) const
{
    BaseImplMFC* page = Of(PageAt(index));
    return page && page->Handle() ? page : nullptr;
}

void PageContainer::EnablePage(int index, bool enable, bool remember)
{
    if (BaseGUIObject* page = PageAt(index))
        page->Enable(enable, remember);
}

void PageContainer::OnColorChanged()
{
    for (const WeakLink<BaseGUIObject>& page : pages_) {
        if (page)
            PassOnColorChange(*page);
    }
}

Size PageContainer::LargestPage(Size (Layout::*total)()) const
{
    Size largest;
    for (const WeakLink<BaseGUIObject>& link : pages_) {
        if (const BaseImplMFC* page = Of(link); page && page->TopLayout())
            largest = largest.GetInflated((page->TopLayout()->*total)());
    }
    return largest;
}

void PageContainer::ShowOnly(int index, bool updateLayout)
{
    const KeepAlive alive(*this);
    for (int each = 0; alive && each < PageCount(); ++each) {
        if (BaseGUIObject* page = PageAt(each))
            page->Show(each == index, updateLayout);
    }
}

}  // namespace TeskLib
