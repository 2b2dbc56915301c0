#include "MFC/dialogs/StackedDialogImplMFC.h"

#include "core/Dpi.h"
#include "layout/Layout.h"

namespace TeskLib {

namespace {

Size WithBorder(Size page)
{
    return page += Size(Scaled(2), Scaled(2));
}

}  // namespace

LRESULT StackedDialogMFC::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_LAYOUT_REQUEST)
        return CDialog::WindowProc(message, wParam, lParam);
    // The request was for the stack's own layout, which has had its pass. Asking for another would end up here again.
    Impl().UpdateGeometry(true);
    return 0;
}

StackedDialog::impl::impl()
{
    GetCreateInfo().style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
}

bool StackedDialog::impl::Create(HWND parent)
{
    const WidgetCreateInfo& info = GetCreateInfo();
    return Window().CreateAsChild(info.style, info.rect, parent, info.id);
}

Size StackedDialog::impl::IdealSize()
{
    return WithBorder(LargestPage(&Layout::TotalSizeHint));
}

Size StackedDialog::impl::MinimumIdealSize()
{
    return WithBorder(LargestPage(&Layout::TotalMinimumSize));
}

void StackedDialog::impl::ArrangeContents()
{
    const CRect area = Window().GetRectInParent();
    for (int index = 0; Handle() && index < PageCount(); ++index) {
        // A page that the host added may be a sibling of this window.
        if (BaseImplMFC* page = CreatedPage(index)) {
            const CPoint origin = page->OuterWindow()->GetParent() == Handle() ? CPoint() : area.TopLeft();
            page->Owner()->MoveWindow(origin.x, origin.y, area.Width(), area.Height(), true);
        }
    }
}

void StackedDialog::impl::OnDialogWindowsCreated()
{
    const KeepAlive alive(*this);
    if (PageCount() > 0)
        SwitchTo(0);
    // Where no layout places this window, nothing else would give the pages their size.
    if (alive && !Window().GetClientRect().IsRectEmpty())
        ArrangeContents();
}

void StackedDialog::impl::ShowCurrentPageAgain()
{
    if (currentIndex_ >= 0)
        SwitchTo(currentIndex_);
}

void StackedDialog::impl::SetCurrentIndex(int index)
{
    if (index >= 0 && index < PageCount() && index != currentIndex_)
        SwitchTo(index);
}

void StackedDialog::impl::SwitchTo(int index)
{
    if (!ShowOnlyAtOnce(index))
        ShowOnly(index, false);
    currentIndex_ = index;
    UpdateGeometry();

    // The pages were switched without a redraw, so the new one has yet to erase what the old one left.
    constexpr UINT kRedraw = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW;
    if (BaseImplMFC* page = CreatedPage(index))
        page->OuterWindow()->RedrawWindow(nullptr, nullptr, kRedraw);
    MoveFocusOutOfHiddenPages(index);
}

/// Switches in one batch, so that two pages are never seen together. False when that cannot be done.
bool StackedDialog::impl::ShowOnlyAtOnce(int index)
{
    for (int each = 0; each < PageCount(); ++each) {
        // All windows of a batch must have the same parent.
        BaseImplMFC* page = CreatedPage(each);
        if (!page || ::GetParent(page->Handle()) != Handle())
            return false;
    }
    constexpr UINT kInPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE;
    HDWP batch = BeginDeferWindowPos(PageCount());
    for (int each = 0; batch && each < PageCount(); ++each) {
        batch = DeferWindowPos(batch, CreatedPage(each)->Handle(), nullptr, 0, 0, 0, 0,
                               kInPlace | (each == index ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    }
    return batch && EndDeferWindowPos(batch);
}

}  // namespace TeskLib
