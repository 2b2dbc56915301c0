#include "MFC/dialogs/SplitterImplMFC.h"

#include "core/Dpi.h"
#include "layout/DistributeSpace.h"
#include "layout/PaneWidths.h"

namespace TeskLib {

namespace {

constexpr int kBarWidth = 7;
constexpr int kNarrowestSizedPane = 10;
/// What a splitter without views asks for.
constexpr Size kIdealWithoutViews(200, 200);
constexpr Size kMinimumWithoutViews(100, 100);

/// Makes a view fill its pane, whatever its own limits.
void FillPane(BaseImplMFC* view)
{
    if (!view || !view->Handle())
        return;
    const KeepAlive alive(*view);
    CWnd& window = *view->OuterWindow();
    if (const auto* pane = CWnd::FromHandleAs<CView>(window.GetParent())) {
        window.MoveWindow(pane->GetClientRect());
        if (alive)
            view->ArrangeContents();
    }
}

}  // namespace

/// A pane. It stands aside between its view and the windows around the splitter.
class Splitter::impl::HolderView : public CView {
public:
    HolderView(impl& splitter, int index) : splitter_(&splitter), index_(index) {}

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

    void OnSize(UINT, int, int) override
    {
        if (splitter_)
            FillPane(splitter_->CreatedPage(index_));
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
    int index_;
};

SplitterMFC::SplitterMFC(BaseImplMFC& impl) : WidgetWindow(impl)
{
    SetBarWidth(Scaled(kBarWidth));
}

void SplitterMFC::OnBarMoved()
{
    Impl().KeepWidths();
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
    if (complete)
        Window().RecalcLayout();
    else
        frame_->DestroyWindow();
    return complete;
}

bool Splitter::impl::CreatePane(int index, int width)
{
    const auto pane = std::make_shared<HolderView>(*this, index);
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
    // Every view has its pane, also one that is hidden or gone.
    Size total;
    bool anyView = false;
    for (int index = 0; index < PageCount(); ++index) {
        BaseGUIObject* view = PageAt(index);
        if (index > 0)
            total.width = AddLengths(total.width, Window().GetBarWidth());
        if (!view || (view->GetPlatformHandle() && !view->IsVisible()))
            continue;
        const Size size = MeasureWidget(*view).*kind;
        total = {AddLengths(total.width, size.width), std::max(total.height, size.height)};
        anyView = true;
    }
    return anyView ? total : withoutViews;
}

std::vector<int> Splitter::impl::LeastWidths()
{
    std::vector<int> widths;
    for (int index = 0; index < Window().GetColumnCount(); ++index) {
        BaseImplMFC* view = CreatedPage(index);
        widths.push_back(view && view->IsVisible() ? MeasureWidget(*view->Owner()).minimum.width : 0);
    }
    return widths;
}

void Splitter::impl::KeepWidths()
{
    chosenWidths_.clear();
    for (int index = 0; index < Window().GetColumnCount(); ++index)
        chosenWidths_.push_back(Window().GetColumnWidth(index));
}

void Splitter::impl::ShareWidth(int width)
{
    const int count = Window().GetColumnCount();
    if (count == 0)
        return;
    const int bars = AddLengths(std::int64_t{count - 1} * Window().GetBarWidth());
    const int room = std::max(AddLengths(width, -bars), 0);
    std::vector<int> shares = chosenWidths_;
    if (static_cast<int>(shares.size()) != count) {
        // The equal shares of the whole width, of which the last pane also gives the bars.
        shares.assign(count, width / count);
        shares.back() = std::max(AddLengths(room, -std::int64_t{count - 1} * (width / count)), 0);
    }
    const std::vector<int> widths = SharePanes(shares, LeastWidths(), room);
    for (int column = 0; column < count; ++column)
        Window().SetColumnInfo(column, widths[column], 0);
}

void Splitter::impl::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    // The widths come first, so that the panes move once.
    ShareWidth(width);
    frame_->MoveWindow(x, y, width, height, repaint);
    ArrangeContents();
}

void Splitter::impl::ArrangeContents()
{
    const std::vector<int> least = LeastWidths();
    for (int column = 0; column < static_cast<int>(least.size()); ++column)
        Window().SetColumnLeastWidth(column, least[column]);
    Window().RecalcLayout();
    // A pane that keeps its size gets no WM_SIZE, although the widgets in its view may have changed.
    for (int index = 0; index < Window().GetColumnCount(); ++index)
        FillPane(CreatedPage(index));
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
    Window().RecalcLayout();
    Show(true, true);
}

}  // namespace TeskLib
