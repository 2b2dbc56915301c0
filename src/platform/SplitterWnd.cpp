/*
 * Lays out panes side by side in a container window and lets the user drag the bars between them.
 * CreateStatic must come before CreateView, which appends one column per pane; the setters only
 * store values, which take effect at the next RecalcLayout. A drag runs from OnLButtonDown through
 * OnMouseMove to OnLButtonUp and keeps its state in drag_. It either moves the panes along or
 * shows an inverted tracker and moves them at the end, as TracksLive decides. Both ways go through
 * MoveBar, which turns the bar's position into the ideal width of the column before it.
 */
#include "MFC/platform/SplitterWnd.h"

#include "MFC/platform/InputState.h"

#include <TeskLib/platform/Gdi.h>

#include <algorithm>
#include <array>
#include <utility>

namespace TeskLib::Platform {

namespace {

bool CreateContainer(CWnd& object, const RECT& rect, HWND parent, UINT id)
{
    const wchar_t* className = AfxRegisterWndClass(0, LoadCursorW(nullptr, IDC_ARROW));
    return object.CreateChild(className, {}, WS_VISIBLE, rect, parent, id, WS_EX_CONTROLPARENT);
}

CBrush MakeHalftoneBrush()
{
    constexpr std::array<WORD, 8> kPattern{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    // Each row of a monochrome bitmap is padded to 16 bits, hence one WORD for eight pixels.
    const CBitmap bitmap(CreateBitmap(8, 8, 1, 1, kPattern.data()));
    return CBrush(CreatePatternBrush(bitmap));
}

}  // namespace

bool CFrameWnd::Create(const RECT& rect, HWND parent)
{
    return CreateContainer(*this, rect, parent, 0);
}

void CFrameWnd::OnSize(UINT, int width, int height)
{
    // CreateStatic gives the splitter this id, which is how the frame finds it; until then there
    // is nothing to size.
    if (const HWND content = GetDlgItem(GetSafeHwnd(), kFirstPaneId))
        ::MoveWindow(content, 0, 0, width, height, TRUE);
}

bool CView::Create(HWND splitter, UINT id)
{
    return CreateAsChild(WS_VISIBLE, CRect(), splitter, id);
}

bool CSplitterWnd::CreateStatic(const CFrameWnd& frame)
{
    // Without WS_CLIPCHILDREN, so that the tracker can be drawn across the panes.
    return CreateContainer(*this, frame.GetClientRect(), frame.GetSafeHwnd(), kFirstPaneId);
}

bool CSplitterWnd::CreateView(std::shared_ptr<CView> pane, int idealWidth)
{
    // Panes get consecutive ids in the order of their creation. The column is added only once the
    // window exists, so a failure leaves the layout as it was.
    if (!pane->Create(GetSafeHwnd(), kFirstPaneId + GetColumnCount()))
        return false;
    columns_.push_back({std::move(pane), idealWidth});
    return true;
}

void CSplitterWnd::PostNcDestroy()
{
    // The drag refers to a column by its index, so it must not outlast the columns.
    drag_.reset();
    columns_.clear();
}

void CSplitterWnd::SetColumnInfo(int column, int idealWidth, int minimumWidth)
{
    columns_.at(column).idealWidth = idealWidth;
    columns_.at(column).minimumWidth = minimumWidth;
}

void CSplitterWnd::SetColumnLimits(int column, int leastWidth, int greatestWidth)
{
    Column& limited = columns_.at(column);
    limited.leastWidth = std::clamp(leastWidth, 0, kWidest);
    // The least width wins over a smaller greatest one: limits of 100 and 50 become 100 and 100.
    // The greatest width restrains only the dragging, not RecalcLayout.
    limited.greatestWidth = std::clamp(greatestWidth, limited.leastWidth, kWidest);
}

void CSplitterWnd::SetColumnShown(int column, bool shown)
{
    columns_.at(column).shown = shown;
}

// A bar needs a shown column on both sides. With the middle one of three hidden, only column 0 has
// a bar.
bool CSplitterWnd::HasBarAfter(int column) const
{
    return columns_[column].shown && BarsAfter(column) > 0;
}

int CSplitterWnd::BarsAfter(int column) const
{
    return static_cast<int>(
        std::count_if(columns_.begin() + column + 1, columns_.end(), [](const Column& each) { return each.shown; }));
}

void CSplitterWnd::SetBarWidth(int width)
{
    barWidth_ = std::clamp(width, 0, kWidest);
}

// The width from the column's left edge to the right end of the window, less the bars still to
// come. It relies on left, so RecalcLayout must have placed the column first.
int CSplitterWnd::RoomFor(int column) const
{
    return std::max(GetClientRect().Width() - columns_[column].left - BarsAfter(column) * barWidth_, 0);
}

int CSplitterWnd::LeastAfter(int column) const
{
    int least = 0;
    for (int index = column + 1; index < GetColumnCount(); ++index) {
        if (columns_[index].shown)
            least = std::min(least + columns_[index].leastWidth, kWidest);
    }
    return least;
}

// Goes from left to right, since each column's room depends on those before it. In a window of 300
// with bars of 4, a first column with an ideal width of 100 takes 0 to 100, and the second starts
// at 104 and, being the last, fills the remaining 196. An ideal width below the minimum collapses
// the column to 0, which the least width may then raise again. Hidden columns take neither width
// nor bar.
void CSplitterWnd::RecalcLayout()
{
    int left = 0;
    for (int index = 0; index < GetColumnCount(); ++index) {
        Column& column = columns_[index];
        column.left = left;
        column.width = 0;
        if (!column.shown)
            continue;
        const int room = RoomFor(index);
        column.width = room;
        if (HasBarAfter(index)) {
            column.width = std::min(room - LeastAfter(index), column.idealWidth);
            if (column.width < column.minimumWidth)
                column.width = 0;
            // Where there is not room for every column's least width, the last ones go short.
            column.width = std::clamp(column.width, std::min(column.leastWidth, room), room);
        }
        left += column.width + barWidth_;
    }

    // Moving a pane runs the host's code, which may destroy this window and so take the columns away.
    const int height = GetClientRect().Height();
    for (const Column& column : std::vector(columns_)) {
        const CRect place(column.left, 0, column.left + column.width, height);
        if (column.pane->GetRectInParent() != place)
            column.pane->MoveWindow(place);
    }
    // The count is read afresh, for the columns may be gone by now.
    for (int index = 0; index < GetColumnCount(); ++index) {
        if (HasBarAfter(index))
            InvalidateRect(BarRect(BarLeftAfter(index)), false);
    }
}

CRect CSplitterWnd::BarRect(int left) const
{
    return {left, 0, left + barWidth_, GetClientRect().Height()};
}

std::optional<int> CSplitterWnd::HitTest(CPoint point) const
{
    for (int index = 0; index < GetColumnCount(); ++index) {
        if (HasBarAfter(index) && BarRect(BarLeftAfter(index)).PtInRect(point))
            return index;
    }
    return std::nullopt;
}

LRESULT CSplitterWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Whoever takes the capture away ends the drag. A tracker is erased without moving the bar;
    // with live tracking the last position stays.
    if (message == WM_CAPTURECHANGED)
        StopTracking();
    return CWnd::WindowProc(message, wParam, lParam);
}

void CSplitterWnd::OnPaint()
{
    CPaintDC dc(this);
    for (int index = 0; index < GetColumnCount(); ++index) {
        if (HasBarAfter(index))
            OnDrawSplitter(dc, BarRect(BarLeftAfter(index)));
    }
}

void CSplitterWnd::OnSize(UINT, int, int)
{
    RecalcLayout();
}

bool CSplitterWnd::OnSetCursor(HWND under, UINT hitTest)
{
    if (under != GetSafeHwnd() || !HitTest(ScreenToClient(CursorPosition())))
        return CWnd::OnSetCursor(under, hitTest);
    SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
    return true;
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point)
{
    const std::optional<int> column = HitTest(point);
    if (!column || drag_)
        return;
    // A paint that came later would spoil the inverted tracker.
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // The repaint runs the panes' code, which may have taken columns away since the hit test.
    if (*column >= GetColumnCount())
        return;
    SetCapture(GetSafeHwnd());
    const int barLeft = BarLeftAfter(*column);
    // The distance between pointer and bar edge is kept, so that the bar does not jump to the
    // pointer.
    drag_ = Drag{*column, static_cast<int>(point.x) - barLeft, barLeft};
    ShowTracker(!TracksLive());
}

void CSplitterWnd::OnMouseMove(UINT, CPoint point)
{
    if (!drag_)
        return;
    // The bar stops where the columns on either side of it would get less than their least widths, and where the one
    // before it would get more than its greatest.
    const Column& column = columns_[drag_->column];
    // With a column at 0, a room of 296, 50 needed by the columns after it and a greatest width of
    // 400, the bar stops at 246. The outer maximum keeps it from passing the column's own left
    // edge.
    const int highest = std::max(
        std::min(column.left + RoomFor(drag_->column) - LeastAfter(drag_->column), column.left + column.greatestWidth),
        column.left);
    // Lowered to highest where space is short, because std::clamp needs ordered bounds.
    const int lowest = std::min(column.left + column.leastWidth, highest);
    const int barLeft = std::clamp<int>(point.x - drag_->grabOffset, lowest, highest);
    if (barLeft == drag_->barLeft)
        return;
    // The old tracker must be erased while barLeft still tells where it was drawn.
    ShowTracker(false);
    drag_->barLeft = barLeft;
    if (TracksLive())
        MoveBar(*drag_);
    else
        ShowTracker(true);
}

void CSplitterWnd::OnLButtonUp(UINT, CPoint)
{
    // The drag is taken out before the capture is released, since the WM_CAPTURECHANGED that
    // follows would otherwise cancel it.
    if (const std::optional<Drag> drag = StopTracking()) {
        ReleaseCapture();
        MoveBar(*drag);
    }
}

void CSplitterWnd::ShowTracker(bool show)
{
    // Inverting the same pixels twice restores them, so drawing and erasing are one operation,
    // which must run only when the state changes.
    if (!drag_ || std::exchange(drag_->inverted, show) == show)
        return;
    const CBrush halftone = MakeHalftoneBrush();
    const CClientDC dc(this);
    const SelectObjectGuard selected(dc, halftone);
    const CRect bar = BarRect(drag_->barLeft);
    PatBlt(dc, bar.left, bar.top, bar.Width(), bar.Height(), PATINVERT);
}

void CSplitterWnd::MoveBar(const Drag& drag)
{
    Column& column = columns_.at(drag.column);
    // The drag may be drag_ itself, which the host's code can reset during RecalcLayout, so it is
    // read only before that.
    column.idealWidth = drag.barLeft - column.left;
    RecalcLayout();
    OnBarMoved();
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

std::optional<CSplitterWnd::Drag> CSplitterWnd::StopTracking()
{
    ShowTracker(false);
    return std::exchange(drag_, std::nullopt);
}

}  // namespace TeskLib::Platform
