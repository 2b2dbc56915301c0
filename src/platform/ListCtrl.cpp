/*
 * Gives the messages of a list view typed methods: they fill the structure a message needs, send
 * it with Call and translate the answer. Rows, texts, selection and check marks stay in the
 * control, so queries ask it afresh. Row numbers are therefore valid only until rows are inserted,
 * removed or sorted.
 */
#include "MFC/platform/ListCtrl.h"

#include <algorithm>
#include <climits>

namespace TeskLib::Platform {

namespace {

// A check box is a state image, counted from one and kept in bits 12 to 15 of the item state:
// 0x1000 is unchecked and 0x2000 checked.
constexpr UINT kUncheckedImage = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT kCheckedImage = INDEXTOSTATEIMAGEMASK(2);

/// The control's structures serve for reading and writing alike.
wchar_t* TextParameter(const std::wstring& text)
{
    // Fit only for messages that read the text. GetItemText, where the control writes, passes a
    // buffer of its own.
    return const_cast<wchar_t*>(text.c_str());
}

}  // namespace

void CListCtrl::InsertColumn(int column, const std::wstring& title, int width)
{
    const LVCOLUMNW info{
        .mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH, .fmt = LVCFMT_LEFT, .cx = width, .pszText = TextParameter(title)};
    Call(LVM_INSERTCOLUMNW, column, &info);
}

void CListCtrl::SetColumnTitle(int column, const std::wstring& title)
{
    const LVCOLUMNW info{.mask = LVCF_TEXT, .pszText = TextParameter(title)};
    Call(LVM_SETCOLUMNW, column, &info);
}

void CListCtrl::SetColumnWidth(int column, int width)
{
    // The width travels in a 16-bit word. Without the cap, 70000 would arrive as 4464.
    Call(LVM_SETCOLUMNWIDTH, column, MAKELPARAM(std::min(width, SHRT_MAX), 0));
}

int CListCtrl::InsertItem(int row, const std::wstring& text, LPARAM data, int indent)
{
    const LVITEMW item{.mask = LVIF_TEXT | LVIF_PARAM | LVIF_INDENT,
                       .iItem = row,
                       .pszText = TextParameter(text),
                       .lParam = data,
                       .iIndent = indent};
    // The row may differ from the requested one, for instance when the control sorts its items or
    // the request lies behind the end.
    return Index(Call(LVM_INSERTITEMW, 0, &item));
}

bool CListCtrl::SortItems(PFNLVCOMPARE compare, const void* context)
{
    // The comparison receives the data values of two items, not their rows, and the context as its
    // third argument.
    return Call(LVM_SORTITEMS, reinterpret_cast<WPARAM>(context), compare) != 0;
}

int CListCtrl::FindItem(const std::wstring& text) const
{
    const LVFINDINFOW find{.flags = LVFI_STRING, .psz = text.c_str()};
    // Starting behind row -1 includes the first row in the search.
    return Index(Call(LVM_FINDITEMW, -1, &find));
}

int CListCtrl::FindItemByData(LPARAM data) const
{
    const LVFINDINFOW find{.flags = LVFI_PARAM, .lParam = data};
    return Index(Call(LVM_FINDITEMW, -1, &find));
}

std::wstring CListCtrl::GetItemText(int row, int column) const
{
    // The control cannot be asked for the length: a text that fills the buffer may have been cut.
    std::wstring buffer(128, L'\0');
    for (;; buffer.resize(buffer.size() * 2)) {
        LVITEMW item{.iSubItem = column, .pszText = buffer.data(), .cchTextMax = static_cast<int>(buffer.size())};
        const auto length = static_cast<size_t>(Call(LVM_GETITEMTEXTW, row, &item));
        // The length does not count the terminator. In a buffer of 128, 126 characters are surely
        // complete, while 127 may be a cut text and lead to another try with 256.
        if (length + 1 < buffer.size())
            return buffer.substr(0, length);
    }
}

bool CListCtrl::SetItemText(int row, int column, const std::wstring& text)
{
    const LVITEMW item{.iSubItem = column, .pszText = TextParameter(text)};
    return Call(LVM_SETITEMTEXTW, row, &item) != 0;
}

LPARAM CListCtrl::GetItemData(int row) const
{
    LVITEMW item{.mask = LVIF_PARAM, .iItem = row};
    // A failed query and an item whose data is 0 give the same answer.
    return Call(LVM_GETITEMW, 0, &item) ? item.lParam : 0;
}

int CListCtrl::GetItemImage(int row, int column) const
{
    LVITEMW item{.mask = LVIF_IMAGE, .iItem = row, .iSubItem = column, .iImage = -1};
    return Call(LVM_GETITEMW, 0, &item) ? item.iImage : -1;
}

void CListCtrl::SetItemState(int row, UINT state, UINT mask)
{
    const LVITEMW item{.state = state, .stateMask = mask};
    Call(LVM_SETITEMSTATE, row, &item);
}

std::vector<int> CListCtrl::GetSelectedRows() const
{
    std::vector<int> rows;
    // Each search starts behind the row found last, so the rows come in ascending order without
    // repeats.
    for (int row = -1; (row = Index(Call(LVM_GETNEXTITEM, row, LVNI_SELECTED))) >= 0;)
        rows.push_back(row);
    return rows;
}

bool CListCtrl::GetCheck(int row) const
{
    return Call(LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK) == kCheckedImage;
}

void CListCtrl::SetCheck(int row, bool checked)
{
    // The control takes row -1 for all rows, so the result of a failed search must not get
    // through.
    if (row >= 0)
        SetItemState(row, checked ? kCheckedImage : kUncheckedImage, LVIS_STATEIMAGEMASK);
}

CRect CListCtrl::GetSubItemRect(int row, int column, int area) const
{
    // The rectangle is input as well: the message reads the wanted area from left and, for a
    // subitem, the column from top.
    CRect rect(area, column, 0, 0);
    return Call(column == 0 ? LVM_GETITEMRECT : LVM_GETSUBITEMRECT, row, &rect) ? rect : CRect();
}

LVHITTESTINFO CListCtrl::Hit(UINT message, POINT point) const
{
    LVHITTESTINFO hit{.pt = point};
    const int row = Index(Call(message, 0, &hit));
    // Beside the rows, the test for a cell may answer with the row that would be there.
    hit.iItem = row >= 0 && row < GetItemCount() && (hit.flags & LVHT_ONITEM) ? row : -1;
    return hit;
}

SCROLLINFO CListCtrl::VerticalScrollInfo() const
{
    // Without a scroll bar the fields stay zero, and both scroll tests answer no.
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_ALL};
    if (GetStyle() & WS_VSCROLL)
        ::GetScrollInfo(GetSafeHwnd(), SB_VERT, &info);
    return info;
}

bool CListCtrl::CanScrollUp() const
{
    const SCROLLINFO info = VerticalScrollInfo();
    return info.nPos > info.nMin;
}

bool CListCtrl::CanScrollDown() const
{
    const SCROLLINFO info = VerticalScrollInfo();
    // The last position is a page short of the inclusive maximum: for 0 to 99 and a page of 10 it
    // is 99 - 9 = 90. A page of 0 takes nothing off.
    return info.nPos < info.nMax - std::max(static_cast<int>(info.nPage) - 1, 0);
}

}  // namespace TeskLib::Platform
