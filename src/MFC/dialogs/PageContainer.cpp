/*
 * Looks after a set of pages of which one is shown at a time: finds them by index, shows and
 * measures them, and takes the keyboard focus off hidden ones. The pages are held by weak links,
 * so the lookups answer null for a dead link as for a bad index. MoveFocusOutOfHiddenPages judges
 * by visibility and so must run after the switch.
 */
#include "MFC/dialogs/PageContainer.h"

#include "MFC/core/OwnerDialog.h"
#include "MFC/platform/InputState.h"
#include "layout/Layout.h"

#include <algorithm>

namespace TeskLib {

bool IsCtrlTab(const MSG& message)
{
    return message.message == WM_KEYDOWN && message.wParam == VK_TAB && IsKeyDown(VK_CONTROL);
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

// Pages without a layout don't count; if none has one, the result is a default Size.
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
    // Showing a page can run code that destroys this container or changes its pages, so both are
    // checked again before each step. An index of -1 hides every page.
    const KeepAlive alive(*this);
    for (int each = 0; alive && each < PageCount(); ++each) {
        if (BaseGUIObject* page = PageAt(each))
            page->Show(each == index, updateLayout);
    }
}

void PageContainer::MoveFocusOutOfHiddenPages(int current)
{
    const auto hidesFocus = [focus = GetFocus()](const BaseGUIObject* link) {
        BaseImplMFC* page = Of(link);
        const HWND window = page ? page->Handle() : nullptr;
        return window && (window == focus || IsChild(window, focus)) && !page->IsVisible();
    };
    BaseImplMFC* page = CreatedPage(current);
    if (!page || !page->IsVisible() || std::ranges::none_of(pages_, hidesFocus))
        return;

    // Without a tab stop, the system answers with any control.
    const HWND first = GetNextDlgTabItem(page->Handle(), nullptr, FALSE);
    // The style must have WS_TABSTOP and WS_VISIBLE but not WS_DISABLED; otherwise the container's
    // own window takes the focus.
    const bool isTabStop =
        (GetWindowLongW(first, GWL_STYLE) & (WS_TABSTOP | WS_VISIBLE | WS_DISABLED)) == (WS_TABSTOP | WS_VISIBLE);
    const HWND target = isTabStop ? first : Handle();
    if (OwnerDialog* dialog = OwnerDialog::Around(Handle()))
        SendMessageW(dialog->DialogImpl().Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(target), TRUE);
    else
        SetFocus(target);
}

}  // namespace TeskLib
