#include "MFC/views/ListBoxImplMFC.h"

#include "MFC/core/CheckMarkSize.h"
#include "core/Dpi.h"

#include <algorithm>

namespace TeskLib {

namespace {

constexpr int kCellTextMargin = 10;
constexpr int kCheckBoxTextMargin = 13;
constexpr int kWrappedRowPadding = 4;
/// Less than this, in logical pixels, shows a stretch column's text no more.
constexpr int kLeastShare = 24;

}  // namespace

void ListBoxImpl::SetColumnsCount(int count)
{
    if (!Handle() || count < 1 || count == ColumnCount())
        return;
    Clear();
    while (Window().DeleteColumn(0)) {
    }
    Window().Header().ForgetColumns();
    columnWidths_.assign(count, ListBox::kStretch);

    const int width = std::max(Window().GetClientRect().Width() - RowButtonWidth(), 0) / count;
    for (int column = 0; column < count; ++column)
        Window().InsertColumn(column, std::to_wstring(column), width);
    if (rowButtonIcon_)
        Window().InsertColumn(count, {}, RowButtonWidth());
    else
        Window().SetColumnWidth(count - 1, LVSCW_AUTOSIZE_USEHEADER);
    fittedClient_.reset();
}

bool ListBoxImpl::SetColumnName(int column, const std::wstring& name)
{
    if (!Handle() || !IsColumn(column))
        return false;
    Window().ShowHeader(true);
    Window().SetColumnTitle(column, name);
    return true;
}

void ListBoxImpl::SetColumnWidth(int column, int width)
{
    if (!IsColumn(column))
        return;
    columnWidths_[column] = width;
    if (width >= 0)
        Window().SetColumnWidth(column, Scaled(width));
    fittedClient_.reset();
    RequestFit();
}

void ListBoxImpl::ResizeColumnToContent(int column, bool resize)
{
    if (!IsColumn(column))
        return;
    if (resize)
        EnableWordWrap(false);
    SetColumnWidth(column, resize ? ListBox::kResizeToContent : ListBox::kStretch);
    if (resize)
        Window().SetColumnWidth(column, LVSCW_AUTOSIZE);
}

void ListBoxImpl::OnColumnDragged(int column, int pixels)
{
    if (IsColumn(column))
        columnWidths_[column] = Unscaled(std::max(pixels, 0));
    fittedClient_.reset();
}

void ListBoxImpl::FollowContent()
{
    // Measuring a column takes all its rows, so a run of changes is followed once, when the host is done.
    if (std::ranges::count(columnWidths_, ListBox::kResizeToContent) == 0)
        return;
    EnableWordWrap(false);
    fittedClient_.reset();
    RequestFit();
}

void ListBoxImpl::RequestFit()
{
    if (!fitRequested_)
        fitRequested_ = Window().Post(WM_LISTBOX_FITCOLUMNS);
}

void ListBoxImpl::FitColumns()
{
    if (fitting_ || !std::exchange(fitRequested_, false) || fittedClient_ == Window().GetClientRect())
        return;
    const bool wasFitting = std::exchange(fitting_, true);
    const std::vector<int> oldWidths = PixelWidths();
    // New widths can bring or take a scroll bar, which asks for new widths: twice is enough, and always ends.
    const CRect client = Window().GetClientRect();
    ApplyColumnWidths(client, Window().CanScrollUp() || Window().CanScrollDown());
    if (Window().GetClientRect().Width() != client.Width())
        ApplyColumnWidths(Window().GetClientRect(), Window().CanScrollUp() || Window().CanScrollDown());
    fittedClient_ = Window().GetClientRect();
    fitting_ = wasFitting;

    if (look_.wordWrap && PixelWidths() != oldWidths)
        MeasureAllRows();
}

void ListBoxImpl::FitColumnsBeforeRedraw()
{
    // Rows that come while the control does not draw get their scroll bar only when it draws again, and the fitting
    // that the narrower client area asks for would draw them all once more. So the columns are fitted to that room
    // first; FitColumns, which runs once the control has drawn again, puts them right if the room turns out otherwise.
    const auto scrollBarNeeded = [this] {
        const int count = Window().GetItemCount();
        const int pitch = count > 0 ? Window().GetSubItemRect(0, 0, LVIR_BOUNDS).Height() : 0;
        const int room = Window().GetClientRect().Height() - Window().HeaderHeight();
        return pitch > 0 && count > std::max(room / pitch, 1);
    };
    constexpr DWORD kScrollBars = WS_HSCROLL | WS_VSCROLL;
    if (fitting_ || look_.wordWrap || std::ranges::count(columnWidths_, ListBox::kStretch) == 0 ||
        (Window().GetStyle() & kScrollBars) || !scrollBarNeeded())
        return;
    CRect client = Window().GetClientRect();
    client.right -= ::GetSystemMetrics(SM_CXVSCROLL);
    if (client == fittedClient_ || client.Width() <= 0)
        return;

    const bool wasFitting = std::exchange(fitting_, true);
    ApplyColumnWidths(client, true);
    fittedClient_ = client;
    fitting_ = wasFitting;
    RequestFit();
}

void ListBoxImpl::ApplyColumnWidths(const CRect& client, bool scrolls)
{
    // The control would scroll its rows and draw its scroll bars again for each column.
    const RedrawPause pause(Window(), std::ranges::count(columnWidths_, ListBox::kStretch) > 1 &&
                                          (!fittedClient_ || fittedClient_->Width() != client.Width()));

    // The stretch columns share what the others leave, which for a column that follows its content is known only
    // once the control has measured it.
    long long room = client.Width() - RowButtonWidth();
    long long besideFixed = room;
    int sharing = 0;
    int followingContent = 0;
    for (int column = 0; IsColumn(column); ++column) {
        const int width = columnWidths_[column];
        if (width == ListBox::kResizeToContent) {
            Window().SetColumnWidth(column, LVSCW_AUTOSIZE);
            room -= Window().GetColumnWidth(column);
            ++followingContent;
        } else if (width < 0) {
            ++sharing;
        } else {
            room -= Scaled(width);
            besideFixed -= Scaled(width);
        }
    }
    const int share = sharing > 0 ? static_cast<int>(std::max(room, 0LL) / sharing) : 0;
    // Where the columns that follow their content leave the others next to nothing, each of those keeps what its own
    // text needs, but no more than an even share beside the content columns, and the list scrolls sideways to it.
    const bool starved = followingContent > 0 && share < Scaled(kLeastShare);
    const int evenShare = static_cast<int>(std::max(besideFixed, 0LL) / std::max(sharing + followingContent, 1));
    for (int column = 0; IsColumn(column); ++column) {
        const int width = columnWidths_[column];
        if (width >= 0) {
            Window().SetColumnWidth(column, Scaled(width));
        } else if (width == ListBox::kResizeToContent) {
            continue;
        } else if (!starved) {
            Window().SetColumnWidth(column, share);
        } else {
            Window().SetColumnWidth(column, LVSCW_AUTOSIZE);
            Window().SetColumnWidth(column,
                                    std::clamp(Window().GetColumnWidth(column), share, std::max(share, evenShare)));
        }
    }

    // This fills the rest of the width only for the control's very last column, and never lets a text wrap.
    const bool lastStretches =
        !columnWidths_.empty() && columnWidths_.back() == ListBox::kStretch && room > 0 && !starved;
    if (lastStretches && !rowButtonIcon_ && !look_.wordWrap && !scrolls)
        Window().SetColumnWidth(ColumnCount() - 1, LVSCW_AUTOSIZE_USEHEADER);
}

std::vector<int> ListBoxImpl::PixelWidths() const
{
    std::vector<int> widths;
    for (int column = 0; IsColumn(column); ++column)
        widths.push_back(Window().GetColumnWidth(column));
    return widths;
}

void ListBoxImpl::SetItemsHeight(int height)
{
    if (height <= 0)
        return;
    itemsHeight_ = Scaled(height);
    rowTextHeight_ = look_.wordWrap ? height : 0;
    ApplyRowHeight(true);
}

void ListBoxImpl::EnableWordWrap(bool enable)
{
    if (enable) {
        look_.wordWrap = true;
        for (int column = 0; IsColumn(column); ++column)
            SetColumnWidth(column, ListBox::kStretch);
        MeasureAllRows();
    } else if (std::exchange(look_.wordWrap, false)) {
        // The control keeps the last height that it was told, so it is told that of one line.
        rowTextHeight_ = itemsHeight_ > 0 ? 0 : SingleLineHeight();
        ApplyRowHeight(true);
    }
}

int ListBoxImpl::SingleLineHeight()
{
    const int picture = pictureList_ ? Pictures()->GetIconSize().cy - kWrappedRowPadding : 0;
    return std::max<int>(MeasureText(L"0").cy, picture);
}

int ListBoxImpl::WantedRowHeight() const
{
    return rowTextHeight_ > 0 ? rowTextHeight_ + kWrappedRowPadding : itemsHeight_;
}

void ListBoxImpl::ApplyRowHeight(bool force)
{
    const int height = WantedRowHeight();
    if (height == 0 || (!force && height == appliedRowHeight_))
        return;
    appliedRowHeight_ = height;
    Window().MeasureRowsAgain();
}

CSize ListBoxImpl::CheckBoxSize()
{
    return ThemedOrClassicBoxSize(Handle(), CClientDC(Handle()), BP_CHECKBOX);
}

int ListBoxImpl::WrappedHeight(CDC& dc, const std::wstring& text, int column)
{
    int margin = column == 0 && HasCheckBoxes() ? CheckBoxSize().cx + kCheckBoxTextMargin : kCellTextMargin;
    if (column == 0 && pictureList_)
        margin += Pictures()->GetIconSize().cx;
    const CRect room(0, 0, std::max(Window().GetColumnWidth(column) - margin, 1), 0);
    return dc.CalcTextRect(text, room, DT_WORDBREAK | DT_NOPREFIX).Height();
}

void ListBoxImpl::MeasureRows(int first, int count)
{
    if (!look_.wordWrap)
        return;
    CClientDC dc(Handle());
    const SelectObjectGuard font(dc, Window().GetFont());
    bool shrank = false;
    for (int row = first; row < first + count; ++row) {
        int height = 0;
        for (int column = 0; IsColumn(column); ++column)
            height = std::max(height, WrappedHeight(dc, Window().GetItemText(row, column), column));
        ListBoxItemData& record = Record(row, 0);
        shrank = shrank || height < record.textHeight;
        SetTextHeight(record, height);
        rowTextHeight_ = std::max(rowTextHeight_, height);
    }
    // The row that was the tallest may have lost its tall text. The control keeps the last height that it was told,
    // so rows that have no text at all are told that of one line.
    if (shrank)
        rowTextHeight_ = TallestText() > 0 ? TallestText() : SingleLineHeight();
}

void ListBoxImpl::MeasureAllRows()
{
    if (look_.wordWrap) {
        rowTextHeight_ = 0;
        MeasureRows(0, Window().GetItemCount());
    } else if (rowTextHeight_ > 0) {
        rowTextHeight_ = SingleLineHeight();
    }
    ApplyRowHeight(true);
}

void ListBoxImpl::SetTextHeight(ListBoxItemData& rowRecord, int height)
{
    const int old = std::exchange(rowRecord.textHeight, height);
    if (height > 0)
        ++rowsByTextHeight_[height];
    if (old > 0 && --rowsByTextHeight_[old] == 0)
        rowsByTextHeight_.erase(old);
}

}  // namespace TeskLib
