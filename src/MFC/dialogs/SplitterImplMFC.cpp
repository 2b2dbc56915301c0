#include "MFC/dialogs/SplitterImplMFC.h"

#include "core/Dpi.h"
#include "layout/DistributeSpace.h"
#include "layout/Layout.h"
#include "layout/PaneWidths.h"

#include <algorithm>
#include <numeric>

namespace TeskLib {

namespace {

constexpr int kBarWidth = 7;
constexpr int kNarrowestSizedPane = 10;
/// What a splitter without views asks for.
constexpr Size kIdealWithoutViews(200, 200);
constexpr Size kMinimumWithoutViews(100, 100);

/// Makes a view fill its pane, whatever its own minimum, as far as its maximum allows.
void FillPane(BaseImplMFC* view, Size maximum)
{
    if (!view || !view->Handle())
        return;
    const KeepAlive alive(*view);
    CWnd& window = *view->OuterWindow();
    if (const auto* pane = CWnd::FromHandleAs<CView>(window.GetParent())) {
        const CRect room = pane->GetClientRect();
        const Size size = Size(room.Width(), room.Height()).GetDeflated(maximum);
        window.MoveWindow(CRect(room.left, room.top, room.left + size.width, room.top + size.height));
        if (alive)
            view->ArrangeContents();
    }
}

}  // namespace

/// A pane. It stands aside between its view and the windows around the splitter.
class Splitter::impl::HolderView : public CView {
public:
    explicit HolderView(impl& splitter) : splitter_(&splitter) {}

protected:
    std::shared_ptr<const void> Retain() override { return splitter_ ? splitter_->weak_from_this().lock() : nullptr; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The receiver reflects the message to the control, so it must not be reflected here as well.
        if (const HWND receiver = ReceiverOf(message))
            return SendMessageW(receiver, message, wParam, lParam);
        return CView::WindowProc(message, wParam, lParam);
    }

    bool OnEraseBkgnd(CDC& dc) override
    {
        if (splitter_)
            dc.FillSolidRect(GetClientRect(), splitter_->Color(Palette::DialogBackground));
        return true;
    }

private:
    HWND ReceiverOf(UINT message) const
    {
        BaseGUIObject* splitter = splitter_ ? splitter_->Owner() : nullptr;
        const CWnd* dialog = splitter ? splitter->GetTopLevelDlg() : nullptr;
        if (!dialog)
            return nullptr;
        if (message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN || message == WM_CTLCOLORDLG)
            return splitter_->frame_->GetParent();
        return message == WM_COMMAND ? dialog->GetSafeHwnd() : nullptr;
    }

    WeakLink<impl> splitter_;
};

SplitterMFC::SplitterMFC(BaseImplMFC& impl) : WidgetWindow(impl)
{
    SetBarWidth(Scaled(kBarWidth));
}

void SplitterMFC::OnBarMoved()
{
    Impl().OnBarMoved();
}

void SplitterMFC::OnSize(UINT type, int width, int height)
{
    CSplitterWnd::OnSize(type, width, height);
    Impl().OnResized();
}

void SplitterMFC::OnDrawSplitter(CDC& dc, const CRect& bar)
{
    dc.FillSolidRect(bar, Color(Palette::DialogBackground));
    const int middle = bar.CenterPoint().x;
    dc.FillSolidRect(bar & CRect(middle, bar.top, middle + 1, bar.bottom), Color(Palette::TabFrame));
}

bool Splitter::impl::Create(HWND parent)
{
    const CRect rect = GetCreateInfo().rect;
    if (!frame_->Create(rect, parent))
        return false;
    bool complete = Window().CreateStatic(*frame_);
    for (int index = 0; complete && index < PageCount(); ++index)
        complete = CreatePane(index, rect.Width() / PageCount());
    if (!complete) {
        frame_->DestroyWindow();
        return false;
    }
    Window().RecalcLayout();
    FillPanes();
    return true;
}

bool Splitter::impl::CreatePane(int index, int width)
{
    const auto pane = std::make_shared<HolderView>(*this);
    if (!Window().CreateView(pane, width))
        return false;
    BaseGUIObject* view = PageAt(index);
    if (!view || !Owner())
        return true;

    BaseImplMFC& viewImpl = *Of(view);
    if (CWnd* dialog = Owner()->GetTopLevelDlg()) {
        view->SetTopLevelDlg(dialog);
        viewImpl.created = true;
    }
    if (viewImpl.Handle())
        viewImpl.OuterWindow()->SetParent(pane->GetSafeHwnd());
    else
        view->Create(pane->GetSafeHwnd());
    return true;
}

void Splitter::impl::UpdateColors()
{
    Window().Invalidate();
}

const std::vector<Splitter::impl::Pane>& Splitter::impl::Panes()
{
    // A pane that is itself a splitter is asked for its ideal and its least size, and so on at every level: measured
    // each time, nested splitters would cost twice as much for each level.
    const Layout::Pass pass;
    if (panesMeasuredIn_ == Layout::Pass::Current() && static_cast<int>(panes_.size()) == PageCount())
        return panes_;
    panes_.assign(PageCount(), {});
    for (int index = 0; index < PageCount(); ++index) {
        // A view without a window yet counts as shown, as it will be.
        BaseGUIObject* view = PageAt(index);
        if (view && (!view->GetPlatformHandle() || view->IsVisible()))
            panes_[index] = {view, MeasureWidget(*view), view->MaximumSize()};
    }
    panesMeasuredIn_ = Layout::Pass::Current();
    return panes_;
}

Size Splitter::impl::IdealSize()
{
    return ViewsSideBySide(&ItemSizes::hint, kIdealWithoutViews);
}

Size Splitter::impl::MinimumIdealSize()
{
    return ViewsSideBySide(&ItemSizes::minimum, kMinimumWithoutViews);
}

Size Splitter::impl::ViewsSideBySide(Size ItemSizes::*kind, Size withoutViews)
{
    Size total;
    bool anyView = false;
    for (const Pane& pane : Panes()) {
        if (!pane.view)
            continue;
        if (anyView)
            total.width = AddLengths(total.width, Window().GetBarWidth());
        const Size size = pane.sizes.*kind;
        total = {AddLengths(total.width, size.width), std::max(total.height, size.height)};
        anyView = true;
    }
    return anyView ? total : withoutViews;
}

void Splitter::impl::KeepWidths()
{
    const std::vector<Pane>& panes = Panes();
    const int count = Window().GetColumnCount();
    std::vector<int> kept(count, 0);
    std::vector<int> shownWidths;
    for (int column = 0; column < count; ++column) {
        if (column < static_cast<int>(panes.size()) && panes[column].view)
            shownWidths.push_back(kept[column] = Window().GetColumnWidth(column));
    }
    // A hidden pane keeps the share that it had, or else gets an even one, for when it is shown again.
    const int even = shownWidths.empty()
                         ? 0
                         : std::reduce(shownWidths.begin(), shownWidths.end()) / static_cast<int>(shownWidths.size());
    for (int column = 0; column < count; ++column) {
        if (column >= static_cast<int>(panes.size()) || !panes[column].view)
            kept[column] = column < static_cast<int>(chosenWidths_.size()) ? chosenWidths_[column] : even;
    }
    chosenWidths_ = std::move(kept);
}

void Splitter::impl::ShareWidth(int width)
{
    const std::vector<Pane>& panes = Panes();
    const int count = Window().GetColumnCount();
    std::vector<int> shown;
    for (int column = 0; column < count; ++column) {
        if (column < static_cast<int>(panes.size()) && panes[column].view)
            shown.push_back(column);
        else
            Window().SetColumnInfo(column, 0, 0);
    }
    if (shown.empty())
        return;

    const int shownCount = static_cast<int>(shown.size());
    const int bars = AddLengths(std::int64_t{shownCount - 1} * Window().GetBarWidth());
    const int room = std::max(AddLengths(width, -bars), 0);
    std::vector<int> shares;
    std::vector<int> least;
    std::vector<int> most;
    for (const int column : shown) {
        shares.push_back(static_cast<int>(chosenWidths_.size()) == count ? chosenWidths_[column] : width / shownCount);
        least.push_back(panes[column].sizes.minimum.width);
        most.push_back(panes[column].maximum.width);
    }
    if (static_cast<int>(chosenWidths_.size()) != count) {
        // The equal shares of the whole width, of which the last pane also gives the bars.
        shares.back() = std::max(AddLengths(room, -std::int64_t{shownCount - 1} * (width / shownCount)), 0);
    }
    const std::vector<int> widths = SharePanes(shares, least, most, room);
    for (int index = 0; index < shownCount; ++index)
        Window().SetColumnInfo(shown[index], widths[index], 0);
}

void Splitter::impl::LimitColumns()
{
    const std::vector<Pane>& panes = Panes();
    for (int column = 0; column < Window().GetColumnCount(); ++column) {
        const Pane* pane = column < static_cast<int>(panes.size()) ? &panes[column] : nullptr;
        const bool shown = pane && pane->view;
        Window().SetColumnShown(column, shown);
        Window().SetColumnLimits(column, shown ? pane->sizes.minimum.width : 0,
                                 shown ? pane->maximum.width : UnlimitedWidgetSize());
    }
}

void Splitter::impl::FillPanes()
{
    const Layout::Pass pass;
    for (int index = 0; index < Window().GetColumnCount(); ++index) {
        BaseImplMFC* view = CreatedPage(index);
        const std::vector<Pane>& panes = Panes();
        const bool shown = index < static_cast<int>(panes.size()) && panes[index].view;
        FillPane(view, shown ? panes[index].maximum : Size(UnlimitedWidgetSize(), UnlimitedWidgetSize()));
    }
}

void Splitter::impl::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    const Layout::Pass pass;
    // The widths come first, so that the panes move once.
    LimitColumns();
    ShareWidth(width);
    frame_->MoveWindow(x, y, width, height, repaint);
    ArrangeContents();
}

void Splitter::impl::ArrangeContents()
{
    const Layout::Pass pass;
    LimitColumns();
    Window().RecalcLayout();
    // The views are placed here, and not when their panes change size: this runs after every move of the splitter,
    // also from the splitter that holds it, so each view is placed once.
    FillPanes();
}

void Splitter::impl::OnChildShown(BaseGUIObject& child)
{
    const auto page = std::ranges::find_if(Pages(), [&](const auto& each) { return each.Get() == &child; });
    const int column = static_cast<int>(page - Pages().begin());
    if (!Handle() || column >= Window().GetColumnCount() || Window().IsColumnShown(column) == child.IsVisible())
        return;
    // The other panes share the hidden one's room, or give the shown one its share back. A host may hide a view from
    // an event during a pass, so the panes are measured anew.
    const Layout::Pass pass;
    panesMeasuredIn_ = 0;
    ShareWidth(Window().GetClientRect().Width());
    ArrangeContents();
    UpdateGeometry();
}

void Splitter::impl::OnBarMoved()
{
    KeepWidths();
    FillPanes();
}

void Splitter::impl::OnResized()
{
    // A pass that moves the splitter, or the splitter that holds it, places the views once after the move. A host may
    // also size the window itself, with no pass around it, and then nothing else would.
    if (!Layout::IsPassRunning())
        FillPanes();
}

void Splitter::impl::SetSizes(const std::list<int>& sizes)
{
    auto size = sizes.begin();
    for (int column = 0; column < Window().GetColumnCount() && size != sizes.end(); ++column, ++size)
        Window().SetColumnInfo(column, Scaled(*size), kNarrowestSizedPane);
    ArrangeContents();
    KeepWidths();
}

void Splitter::impl::SetHandleWidth(int width)
{
    Window().SetBarWidth(width);
    ArrangeContents();
    Show(true, true);
}

}  // namespace TeskLib
