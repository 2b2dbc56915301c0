/*
 * Implements a tab view over the system's tab control, with one tab for each page. Changes of page
 * go through SetCurrentIndex, which selects the tab, shows its page, moves the focus, emits
 * currentChanged and then lays the page out. Pages need not be children of the control, so
 * showing, hiding and placing them is done here explicitly.
 */
#include "MFC/dialogs/TabViewImplMFC.h"

#include "MFC/platform/MapRect.h"
#include "layout/Layout.h"
#include "loader/UiSettings.h"

#include <algorithm>
#include <stdexcept>

namespace TeskLib {

namespace {

/// What the smallest tab view needs besides its two scroll arrows, and besides its row of tabs.
constexpr int kMinimumExtraWidth = 95;
constexpr int kMinimumExtraHeight = 6;

}  // namespace

TabView::impl::impl()
{
    GetCreateInfo().style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | TCS_HOTTRACK;
    SetSizePolicy({SizePolicy::Policy::Expanding, SizePolicy::Policy::Expanding});
}

void TabView::impl::ApplyUiSettings(const UiSettings& settings)
{
    initialIndex_ = settings.currentIndex.value_or(initialIndex_);
}

bool TabView::impl::Create(HWND parent)
{
    const WidgetCreateInfo& info = GetCreateInfo();
    if (!Window().Create(info.style, info.rect, parent, info.id))
        return false;
    // The tab goes in before the page's rectangle is moved, because TabHeight measures the first
    // tab. With tabs 20 high, a page's top of 0 becomes 21.
    for (int index = 0; index < PageCount(); ++index) {
        BaseImplMFC* page = Of(PageAt(index));
        Window().InsertItem(index, page ? page->GetCreateInfo().text : L"");
        if (page)
            page->GetCreateInfo().rect.top += TabHeight() + 1;
    }
    return true;
}

void TabView::impl::Show(bool show, bool updateLayout)
{
    // Must be read before the base class changes the visibility, or no change would ever be seen.
    const bool changes = show != IsVisible();
    BaseImplMFC::Show(show, updateLayout);
    // The system does not hide a sibling along with this window.
    if (BaseImplMFC* page = changes ? CreatedPage(CurrentIndex()) : nullptr)
        page->Owner()->Show(show, false);
}

void TabView::impl::UpdateColors()
{
    Window().Invalidate(false);
}

int TabView::impl::TabHeight() const
{
    return PageCount() > 0 ? Window().GetItemRect(0).Height() : 0;
}

Size TabView::impl::AroundPage(Size page)
{
    // The system measures the tabs and the frame only once it has them.
    if (!Handle() || PageCount() == 0)
        return page += Size(0, TabHeight());
    return Window().SizeAround({page.width, page.height});
}

Size TabView::impl::IdealSize()
{
    return AroundPage(LargestPage(&Layout::TotalSizeHint));
}

Size TabView::impl::MinimumIdealSize()
{
    const int arrow = GetSystemMetrics(SM_CXSMICON);
    const Size page = AroundPage(LargestPage(&Layout::TotalMinimumSize));
    // The largest of three needs. With 16-pixel arrows and tabs 20 high, the last one is 2 * 16 +
    // 95 = 127 wide and 20 + 6 = 26 high.
    return MinimumSize().GetInflated(page).GetInflated(
        {2 * arrow + kMinimumExtraWidth, std::max(arrow, TabHeight()) + kMinimumExtraHeight});
}

void TabView::impl::ArrangeContents()
{
    BaseImplMFC* page = Handle() ? CreatedPage(CurrentIndex()) : nullptr;
    if (!page)
        return;
    // Moving the window sends messages at once, and their handlers may destroy the page before its
    // layout is used.
    const KeepAlive alive(*page);
    CWnd& window = *page->OuterWindow();
    // The display area is in the control's coordinates, but SetWindowPos expects those of the
    // page's parent, which may be another window.
    const CRect area = MapRect(Window().GetDisplayArea(), Handle(), window.GetParent());
    window.SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(),
                        SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);

    // A page that keeps its size gets no WM_SIZE, although its widgets may have changed.
    if (alive && page->TopLayout())
        page->TopLayout()->DoResize(area.Size());
}

void TabView::impl::OnDialogWindowsCreated()
{
    // An initial index that is unset or out of range falls back to the first page.
    SetCurrentIndex(initialIndex_ >= 0 && initialIndex_ < PageCount() ? initialIndex_ : 0);
}

void TabView::impl::ShowCurrentPageAgain()
{
    SetCurrentIndex(CurrentIndex());
}

// An unchanged index is not skipped: ShowCurrentPageAgain relies on that, and currentChanged is
// emitted then too. Once the window exists, an index without a tab is ignored.
void TabView::impl::SetCurrentIndex(int index)
{
    if (Handle() && (index < 0 || index >= Window().GetItemCount()))
        return;
    const KeepAlive alive(*this);
    Window().SetCurSel(index);
    // While the tab view is hidden, -1 keeps all pages hidden; Show brings up the current one
    // later.
    ShowOnly(!Handle() || IsVisible() ? index : -1, true);
    // The control repaints the tabs only within their own rectangles, which the selected one outgrows here.
    Window().Invalidate(false);
    MoveFocusOutOfHiddenPages(index);
    if (alive && Emit(&TabView::currentChanged, index))
        ArrangeContents();
}

void TabView::impl::SetTabText(int index, const std::wstring& text)
{
    if (index < 0 || index >= PageCount())
        throw std::out_of_range("The tab view has no such page.");
    Window().SetItemText(index, text);
    if (BaseImplMFC* page = CreatedPage(index))
        page->GetPlatformWindow()->Invalidate();
}

// Only the page's own window matches, not a control inside it. False tells the caller that nothing
// was switched.
bool TabView::impl::SwitchTabFrom(HWND page, bool backwards)
{
    const auto isPage = [page](const BaseGUIObject* each) { return each && each->GetPlatformHandle() == page; };
    if (std::ranges::none_of(Pages(), isPage))
        return false;
    Step(backwards);
    return true;
}

void TabView::impl::Step(bool backwards)
{
    auto* tabs = static_cast<TabView*>(Owner());
    if (backwards)
        tabs->ActivatePreviousTab();
    else
        tabs->ActivateNextTab();
}

}  // namespace TeskLib
