/*
 * Draws a list's header with pictures, sort arrows and grid lines, and gives its columns tooltips.
 * The setters record pictures and alignments by column, and painting reads them: OnDrawItem fills
 * the background, then the arrow and the picture each narrow the rectangle that is left for the
 * title. The first SetTooltip creates the tooltip window, which learns of the mouse through
 * PreTranslateMessage. MoveTooltips has to follow a change of the column bounds, since the tools
 * keep the rectangles they were given. ForgetColumns drops pictures, tooltips and the sort mark
 * together.
 */
#include "MFC/views/ListBoxHeaderMFC.h"

#include "MFC/platform/InputState.h"
#include "MFC/views/ListBoxImplMFC.h"
#include "core/ReadingDirection.h"

#include <TeskLib/TeskLibUtils.h>

#include <algorithm>

namespace TeskLib {

namespace {

constexpr int kHeaderInset = 5;
/// Taken off the top and the bottom of its square, it leaves the sort arrow equilateral.
constexpr double kSortArrowFlattening = 0.134;

}  // namespace

ListBoxImpl& ListBoxHeaderMFC::List() const
{
    // The cast is unchecked, so the header may belong only to a ListBoxImpl.
    return static_cast<ListBoxImpl&>(list_);
}

COLORREF ListBoxHeaderMFC::Color(Palette entry) const
{
    return list_.Color(entry);
}

std::shared_ptr<const void> ListBoxHeaderMFC::Retain()
{
    // Holding the result keeps the list alive. It is null, with no exception, when the list has no
    // shared owner left.
    return list_.weak_from_this().lock();
}

void ListBoxHeaderMFC::SetPicture(int column, const unsigned char* bytes, int length, ImageTypes type, int size)
{
    if (column < 0 || column >= GetItemCount())
        return;
    // All columns share one image list. The picture that creates it sets the size, and later ones
    // are scaled to that.
    if (!headerImages_)
        headerImages_.emplace(size, BitmapType::Color32, Color(Palette::HeaderBackground));
    const int index = headerImages_->AddPicture(bytes, length, type, size, this, {}, IsRightToLeft());
    // A picture that cannot be decoded or added leaves the column with the image it had.
    if (index > ItemImageList::kBlank) {
        columnImages_[column] = index;
        Invalidate();
    } else if (columnImages_.empty()) {
        // With no column using it, the list is dropped, so that the next picture can set the size.
        headerImages_.reset();
    }
}

void ListBoxHeaderMFC::SetPictureAlign(int column, ListBox::HeaderStyle style)
{
    if (!GetSafeHwnd())
        return;
    pictureAlign_[column] = style;
    Invalidate();
}

ListBox::HeaderStyle ListBoxHeaderMFC::GetPictureAlign(int column) const
{
    const auto style = pictureAlign_.find(column);
    return style == pictureAlign_.end() ? ListBox::HeaderStyle::PictureBeforeText : style->second;
}

TTTOOLINFOW ListBoxHeaderMFC::ToolOf(int column) const
{
    // The id is the column plus one, so column 0 has id 1. Adding, changing and moving a tooltip
    // must use the same window and id, by which the control finds the tool.
    return {.cbSize = static_cast<UINT>(TTTOOLINFOW_V2_SIZE),
            .hwnd = GetSafeHwnd(),
            .uId = static_cast<UINT_PTR>(column) + 1,
            .rect = GetItemRect(column)};
}

void ListBoxHeaderMFC::SetTooltip(int column, const std::wstring& text)
{
    if (column < 0 || column >= GetItemCount())
        return;
    // Setting a maximum width makes the tooltip break lines at line feeds, and one this large
    // keeps it from wrapping long lines.
    if (!tooltip_.GetSafeHwnd() && tooltip_.Create(GetParent(), TTS_ALWAYSTIP))
        tooltip_.SetMaxTipWidth(SHRT_MAX);
    std::wstring copy = text;
    TTTOOLINFOW tool = ToolOf(column);
    tool.lpszText = copy.data();
    // The set tells whether the control knows the tool: the first text for a column adds it, and
    // later ones replace only its text.
    tooltip_.Send(columnsWithTooltip_.insert(column).second ? TTM_ADDTOOLW : TTM_UPDATETIPTEXTW, 0, &tool);
}

void ListBoxHeaderMFC::MoveTooltips()
{
    for (const int column : columnsWithTooltip_) {
        const TTTOOLINFOW tool = ToolOf(column);
        tooltip_.Send(TTM_NEWTOOLRECTW, 0, &tool);
    }
}

void ListBoxHeaderMFC::ForgetColumns()
{
    columnImages_.clear();
    headerImages_.reset();
    // The set and the window must go together: a column left in the set would have its text sent
    // as an update to a new window that has no such tool.
    columnsWithTooltip_.clear();
    tooltip_.DestroyWindow();
    RemoveSortColumn();
}

void ListBoxHeaderMFC::OnDestroy()
{
    // The tooltip was created for the header's parent, so it would not go away with the header
    // itself.
    tooltip_.DestroyWindow();
    Default();
}

bool ListBoxHeaderMFC::PreTranslateMessage(MSG& message)
{
    // The tools are added without TTF_SUBCLASS, so the tooltip sees only the mouse messages
    // relayed here. Returning false lets them go on to the header as usual.
    tooltip_.RelayEvent(message);
    return false;
}

bool ListBoxHeaderMFC::OnSetCursor(HWND under, UINT hitTest)
{
    const HDHITTESTINFO hit = HitTest(ScreenToClient(CursorPosition()));
    // The column of the row button cannot be resized.
    if (hitTest != HTCLIENT || (!(hit.flags & HHT_NOWHERE) && hit.iItem < List().ColumnCount()))
        return CMFCHeaderCtrl::OnSetCursor(under, hitTest);
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    return true;
}

void ListBoxHeaderMFC::OnPaint()
{
    list_.GetSkinManager().UpdateCustomColors();
    CMFCHeaderCtrl::OnPaint();
}

void ListBoxHeaderMFC::DrawItems(CDC& dc)
{
    CMFCHeaderCtrl::DrawItems(dc);
    // OnDrawItem draws only right and bottom lines. The top and left ones come after the items,
    // whose backgrounds would cover them.
    if (List().IsSkinned()) {
        const CRect client = GetClientRect();
        dc.FillSolidRect({0, 0, client.right, 1}, Color(Palette::ListGridLine));
        dc.FillSolidRect({0, 0, 1, client.bottom}, Color(Palette::ListGridLine));
    }
}

void ListBoxHeaderMFC::OnDrawItem(CDC& dc, int item, const CRect& rect, bool highlighted)
{
    if (rect.IsRectEmpty())
        return;
    dc.FillSolidRect(rect, Color(highlighted ? Palette::HeaderHoverBackground : Palette::HeaderBackground));
    // A negative item stands for the area beyond the last column, which gets just the background
    // and the bottom line.
    if (item >= 0) {
        // The arrow narrows this copy, while the full rectangle is still needed for the grid
        // lines.
        CRect content = rect;
        if (const SortState state = GetColumnState(item); state != SortState::None)
            DrawSortArrow(dc, content, state == SortState::Ascending, highlighted);
        dc.SetTextColor(Color(highlighted ? Palette::HeaderHoverText : Palette::HeaderText));
        DrawContent(dc, item, content);
        dc.FillSolidRect({rect.right - 1, rect.top, rect.right, rect.bottom}, Color(Palette::ListGridLine));
    }
    dc.FillSolidRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, Color(Palette::ListGridLine));
}

void ListBoxHeaderMFC::DrawSortArrow(CDC& dc, CRect& rect, bool ascending, bool highlighted) const
{
    CRect arrow = rect;
    // In a rectangle from 0 to 100 across and 0 to 24 down, the arrow first takes 87 to 95 and 8
    // to 16, and the content then ends at 86. Flattening takes int(8 * 0.134) = 1 off top and
    // bottom, leaving 9 to 15.
    arrow.DeflateRect(kHeaderInset, rect.Height() / 3);
    arrow.left = arrow.right - arrow.Height();
    rect.right = arrow.left - 1;
    arrow.DeflateRect(0, static_cast<int>(arrow.Width() * kSortArrowFlattening));

    const CPoint tip(arrow.CenterPoint().x, ascending ? arrow.top : arrow.bottom);
    const int base = ascending ? arrow.bottom : arrow.top;
    const COLORREF color = Color(highlighted ? Palette::HeaderHoverSortArrow : Palette::HeaderSortArrow);
    dc.DrawLine(tip, {arrow.left, base}, color);
    dc.DrawLine(tip, {arrow.right, base}, color);
}

void ListBoxHeaderMFC::DrawBitmap(CDC& dc, CRect& rect, const HDITEMW& info)
{
    const BITMAP bitmap = GetBitmapInfo(info.hbm);
    int left = rect.left + 1;
    if (info.fmt & HDF_BITMAP_ON_RIGHT)
        rect.right = left = rect.right - 1 - bitmap.bmWidth;
    else
        rect.left = left + bitmap.bmWidth;
    // A bitmap of 16 in a height of 20 starts 2 down. One that is too tall starts at the top, so
    // only its lower part is lost.
    const int top = rect.top + std::max<int>((rect.Height() - bitmap.bmHeight) / 2, 0);
    ::DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(info.hbm), 0, left, top, bitmap.bmWidth,
                 bitmap.bmHeight, DST_BITMAP);
}

void ListBoxHeaderMFC::DrawContent(CDC& dc, int item, CRect rect)
{
    // Longer titles are cut to the 255 characters that fit beside the terminating null.
    wchar_t title[256] = {};
    HDITEMW info{.mask = HDI_TEXT | HDI_FORMAT | HDI_BITMAP, .pszText = title, .cchTextMax = std::size(title)};
    if (!Send(HDM_GETITEMW, item, &info))
        return;
    const int titleWidth = dc.GetTextExtent(title).cx + 2 * kHeaderInset;

    // An entry in columnImages_ implies that headerImages_ exists: SetPicture resets it only while
    // the map is empty, and ForgetColumns clears both.
    if (const auto image = columnImages_.find(item); image != columnImages_.end()) {
        const CSize size = headerImages_->Images().GetIconSize();
        const bool after = GetPictureAlign(item) == ListBox::HeaderStyle::PictureAfterText;
        // A picture after the text follows the title at once: a text 40 wide makes titleWidth 50,
        // so the picture starts 51 from the left.
        const CPoint at(rect.left + 1 + (after ? titleWidth : 0), (rect.top + rect.bottom - size.cy) / 2);
        TeskLibUtils::DrawIconFromImageList(&dc, &headerImages_->Images(), image->second, at);
        rect.DeflateRect(after ? 0 : size.cx, 0, after ? size.cx : 0, 0);
    }
    if (info.hbm && (info.fmt & (HDF_BITMAP | HDF_BITMAP_ON_RIGHT)))
        DrawBitmap(dc, rect, info);

    // The title gets its full width even where the arrow or a picture left less. With left 0,
    // right 30 and a text 40 wide, right becomes 50 and the text lies from 5 to 45.
    rect.right = std::max(rect.right, rect.left + titleWidth);
    rect.DeflateRect(kHeaderInset, 0);
    const UINT align = (info.fmt & HDF_CENTER) ? DT_CENTER : (info.fmt & HDF_RIGHT) ? DT_RIGHT : DT_LEFT;
    dc.DrawTextW(title, rect, align | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
}

}  // namespace TeskLib
