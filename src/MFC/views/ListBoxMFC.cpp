#include "MFC/views/ListBoxMFC.h"

#include "MFC/platform/InputState.h"
#include "MFC/views/ListBoxImplMFC.h"
#include "MFC/views/ListBoxPainter.h"

#include <TeskLib/TeskLibUtils.h>

#include <algorithm>

namespace TeskLib {

namespace {

constexpr COLORREF kListBorderColor = RGB(220, 220, 220);

/// Before version 6, dragging a divider leaves traces on the windows around.
bool HasOldCommonControls()
{
    return TeskLibUtils::GetVersion(L"COMCTL32") < MAKELONG(0, 6);
}

}  // namespace

int ListBoxMFC::HeaderHeight() const
{
    return (GetStyle() & LVS_NOCOLUMNHEADER) ? 0 : header_.GetWindowRect().Height();
}

LRESULT ListBoxMFC::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LISTBOX_FITCOLUMNS:
        Impl().FitColumns();
        return 1;
    case WM_LISTBOX_RESELECT:
        Reselect();
        return 0;
    case WM_NCCALCSIZE:
        UpdateHorizontalScrollBar();
        return Default();
    case WM_SETREDRAW: {
        const bool resumes = wParam && !redrawOn_;
        if (resumes)
            Impl().FitColumnsBeforeRedraw();
        redrawOn_ = wParam != FALSE;
        const LRESULT result = Default();
        // Drawing again, the control has shown the scroll bars that its rows need. A fitting that this asks for is
        // made before anything is drawn, and not when the queue comes to it, which would draw the rows twice.
        if (resumes)
            Impl().FitColumns();
        return result;
    }
    case WM_ENABLE:
        // Told that it is disabled, the control of Windows takes the system's grey for its background, whatever the
        // skin.
        Invalidate();
        return wParam || !Impl().IsSkinned() ? Default() : 0;
    case WM_SETFONT:
        Default();
        Impl().MeasureAllRows();
        return 0;
    default:
        return WidgetWindow::WindowProc(message, wParam, lParam);
    }
}

void ListBoxMFC::OnDestroy()
{
    Impl().DropEditors();
    cellTips_.Enable(false, 0);
    if (rowDrag_)
        rowDrag_->Revoke();
    SetSmallImageList(nullptr);
    redrawOn_ = true;
    Default();
}

void ListBoxMFC::OnTimer(UINT_PTR id)
{
    cellTips_.OnTimer(id);
    Default();
}

void ListBoxMFC::OnSize(UINT, int, int)
{
    Default();
    if (!trackingColumn_)
        Impl().RequestFit();
}

void ListBoxMFC::UpdateHorizontalScrollBar()
{
    // A change of style has the frame calculated again.
    if (trackingColumn_ || std::exchange(updatingScrollBar_, true))
        return;
    int total = 0;
    for (int column = 0, count = header_.GetItemCount(); column < count; ++column)
        total += GetColumnWidth(column);
    ModifyStyle(WS_HSCROLL, total > GetClientRect().Width() ? WS_HSCROLL : 0);
    updatingScrollBar_ = false;
}

int ListBoxMFC::LastVisibleRow() const
{
    const int bottom = GetClientRect().bottom;
    int last = -1;
    for (int row = GetTopIndex(); Impl().IsRow(row) && GetSubItemRect(row, 0, LVIR_BOUNDS).top < bottom; ++row)
        last = row;
    return last;
}

void ListBoxMFC::OnWindowPosChanging(WINDOWPOS& position)
{
    // What nobody has seen yet need not be kept in sight: a list that is filled before its layout starts at the top.
    if (!(position.flags & SWP_NOSIZE))
        lastVisibleRow_ = measuringRows_ || !IsWindowVisible() ? -1 : LastVisibleRow();
    Default();
}

void ListBoxMFC::OnWindowPosChanged(const WINDOWPOS& position)
{
    const int row = (position.flags & SWP_NOSIZE) ? -1 : std::exchange(lastVisibleRow_, -1);
    Default();
    if (Impl().IsRow(row))
        EnsureVisible(row, true);
}

void ListBoxMFC::MeasureRowsAgain()
{
    // The control asks only when it is resized, and only while it is owner-drawn.
    constexpr UINT kOnlySize = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW;
    const CSize size = GetWindowRect().Size();
    measuringRows_ = true;
    ModifyStyle(0, LVS_OWNERDRAWFIXED);
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy > 0 ? size.cy - 1 : 1, kOnlySize);
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, kOnlySize);
    ModifyStyle(LVS_OWNERDRAWFIXED, 0);
    measuringRows_ = false;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

bool ListBoxMFC::MeasureItem(MEASUREITEMSTRUCT& item)
{
    if (const int height = Impl().WantedRowHeight(); height > 0)
        item.itemHeight = height;
    return true;
}

bool ListBoxMFC::OnNotify(NMHDR& header, LRESULT& result)
{
    if (header.hwndFrom != header_.GetSafeHwnd())
        return false;
    const auto& notice = reinterpret_cast<const NMHEADERW&>(header);
    switch (header.code) {
    case HDN_ITEMCLICKA:
    case HDN_ITEMCLICKW:
        // The other buttons are reported as NM_RCLICK, which not every header follows with this.
        if (notice.iButton == 0)
            OnHeaderClick(notice.iItem, true);
        return true;
    case NM_RCLICK:
        if (const HDHITTESTINFO hit = header_.HitTest(header_.ScreenToClient(CursorPosition()));
            hit.iItem >= 0 && (hit.flags & (HHT_ONHEADER | HHT_ONDIVIDER | HHT_ONDIVOPEN)))
            OnHeaderClick(hit.iItem, false);
        return false;
    case HDN_BEGINTRACKA:
    case HDN_BEGINTRACKW:
        result = !BeginColumnTrack(notice.iItem);
        return result != 0;
    case HDN_ENDTRACKA:
    case HDN_ENDTRACKW:
        EndColumnTrack(notice);
        return false;
    case HDN_ITEMCHANGEDA:
    case HDN_ITEMCHANGEDW:
        header_.MoveTooltips();
        return false;
    default:
        return false;
    }
}

void ListBoxMFC::OnHeaderClick(int column, bool sorts)
{
    if (sorts && Impl().IsSortingEnabled())
        Impl().SortColumn(column, Impl().NextSortMode(), true);
    Impl().Emit(&ListBox::onHeaderClick, column);
}

bool ListBoxMFC::BeginColumnTrack(int column)
{
    trackingColumn_ = Impl().IsColumn(column);
    if (trackingColumn_ && HasOldCommonControls())
        ::LockWindowUpdate(GetParent());
    return trackingColumn_;
}

void ListBoxMFC::EndColumnTrack(const NMHEADERW& track)
{
    if (std::exchange(trackingColumn_, false) && HasOldCommonControls())
        ::LockWindowUpdate(nullptr);
    if (track.pitem && (track.pitem->mask & HDI_WIDTH))
        Impl().OnColumnDragged(track.iItem, track.pitem->cxy);
}

bool ListBoxMFC::OnReflectedNotify(NMHDR& header, LRESULT& result)
{
    switch (header.code) {
    case NM_CUSTOMDRAW:
        result = OnCustomDraw(reinterpret_cast<NMLVCUSTOMDRAW&>(header));
        return true;
    case NM_CLICK:
        OnClick(reinterpret_cast<const NMITEMACTIVATE&>(header).ptAction);
        return false;
    case NM_DBLCLK:
        return OnDoubleClick(reinterpret_cast<const NMITEMACTIVATE&>(header).ptAction);
    case NM_SETFOCUS:
        OnFocusGained();
        return false;
    case LVN_ITEMCHANGED:
        OnItemChanged(reinterpret_cast<const NMLISTVIEW&>(header));
        return false;
    case LVN_BEGINDRAG:
        OnBeginDrag();
        return true;
    case LVN_INSERTITEM:
    case LVN_DELETEITEM:
    case LVN_DELETEALLITEMS:
        // These only tell of what the list has done itself. The answer spares a notice for each row that is cleared.
        result = header.code == LVN_DELETEALLITEMS;
        return true;
    default:
        return false;
    }
}

void ListBoxMFC::OnPaint()
{
    GetSkinManager().UpdateCustomColors();
    // A message that brings a context is not about the screen.
    if (BuffersItself() && !GetCurrentMessage().wParam)
        PaintBuffered();
    else
        Default();
    if (GetSafeHwnd() && Impl().GetLook().showGridlines && Impl().HasSkin(SkinMode::HCMDark))
        ListBoxPainter(Impl(), CClientDC(this)).DrawEmptyAreaGrid();
}

void ListBoxMFC::PaintBuffered()
{
    const CPaintDC target(this);
    CRect area = target.GetPaintRect();
    area.top = std::max<int>(area.top, HeaderHeight());
    if (area.IsRectEmpty())
        return;
    CBufferedDC dc(target, area);
    dc.FillSolidRect(area, GetBkColor());
    DefWindowProcW(WM_PAINT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
}

bool ListBoxMFC::OnEraseBkgnd(CDC& dc)
{
    return BuffersItself() || WidgetWindow::OnEraseBkgnd(dc);
}

void ListBoxMFC::OnNcPaint()
{
    GetSkinManager().UpdateCustomColors();
    Default();
    DrawBorder(*this);
}

void ListBoxMFC::DrawBorder(CWnd& outer)
{
    if (!(outer.GetStyle() & WS_BORDER))
        return;
    CWindowDC dc(&outer);
    CRect border(CPoint(), outer.GetWindowRect().Size());
    // A skinned header has a line of its own along the top.
    if (Impl().IsSkinned() && HeaderHeight() > 0)
        --border.top;
    dc.FrameRect(border, CBrush(kListBorderColor));
}

LRESULT ListBoxMFC::OnCustomDraw(NMLVCUSTOMDRAW& draw)
{
    const int row = static_cast<int>(draw.nmcd.dwItemSpec);
    switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        return CDRF_NOTIFYITEMDRAW | (rowDrag_ ? CDRF_NOTIFYPOSTPAINT : 0);
    case CDDS_POSTPAINT:
        if (CDC dc(draw.nmcd.hdc); rowDrag_)
            rowDrag_->DrawMark(dc);
        return CDRF_DODEFAULT;
    case CDDS_ITEMPREPAINT:
        PrepareRow(draw);
        return CDRF_NOTIFYSUBITEMDRAW;
    case CDDS_SUBITEM | CDDS_ITEMPREPAINT:
        if (Impl().IsSkinned()) {
            ListBoxPainter(Impl(), draw.nmcd.hdc).DrawCell(row, draw.iSubItem);
            return CDRF_SKIPDEFAULT;
        }
        if (!Impl().GetLook().showSelection || !Impl().IsColumn(draw.iSubItem))
            draw.nmcd.uItemState = CDIS_DEFAULT;
        return CDRF_NOTIFYPOSTPAINT;
    case CDDS_SUBITEM | CDDS_ITEMPOSTPAINT:
        ListBoxPainter(Impl(), draw.nmcd.hdc).FinishCell(row, draw.iSubItem);
        return CDRF_DODEFAULT;
    default:
        return CDRF_DODEFAULT;
    }
}

void ListBoxMFC::PrepareRow(NMLVCUSTOMDRAW& draw)
{
    if (!Impl().GetLook().showSelection)
        draw.nmcd.uItemState = CDIS_DEFAULT;
    draw.clrText = Impl().RowTextColor(static_cast<int>(draw.nmcd.dwItemSpec));
    draw.clrTextBk = GetBkColor();
}

}  // namespace TeskLib
