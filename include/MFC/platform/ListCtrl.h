#pragma once

#include <TeskLib/platform/Wnd.h>

#include <string>
#include <vector>

namespace TeskLib::Platform {

/// The system's list view, in its report form. Without a window every index is -1.
class CListCtrl : public CWnd {
public:
    bool Create(DWORD style, const RECT& rect, HWND parent, UINT id)
    {
        return CreateChild(WC_LISTVIEWW, {}, style, rect, parent, id);
    }

    void SetExtendedStyle(DWORD style, bool on) { Call(LVM_SETEXTENDEDLISTVIEWSTYLE, style, on ? style : 0); }
    bool HasExtendedStyle(DWORD style) const { return (Call(LVM_GETEXTENDEDLISTVIEWSTYLE) & style) != 0; }

    COLORREF GetBkColor() const { return static_cast<COLORREF>(Call(LVM_GETBKCOLOR)); }
    void SetBkColor(COLORREF color) { Call(LVM_SETBKCOLOR, 0, color); }
    void SetTextBkColor(COLORREF color) { Call(LVM_SETTEXTBKCOLOR, 0, color); }
    COLORREF GetTextColor() const { return static_cast<COLORREF>(Call(LVM_GETTEXTCOLOR)); }
    void SetTextColor(COLORREF color) { Call(LVM_SETTEXTCOLOR, 0, color); }
    /// The control destroys the image list that it holds when it is destroyed itself.
    void SetSmallImageList(HIMAGELIST images) { Call(LVM_SETIMAGELIST, LVSIL_SMALL, images); }
    /// The pictures of the check boxes, the empty one first.
    HIMAGELIST GetStateImageList() const { return reinterpret_cast<HIMAGELIST>(Call(LVM_GETIMAGELIST, LVSIL_STATE)); }

    HWND GetHeader() const { return reinterpret_cast<HWND>(Call(LVM_GETHEADER)); }
    void InsertColumn(int column, const std::wstring& title, int width);
    bool DeleteColumn(int column) { return Call(LVM_DELETECOLUMN, column) != 0; }
    void SetColumnTitle(int column, const std::wstring& title);
    int GetColumnWidth(int column) const { return static_cast<int>(Call(LVM_GETCOLUMNWIDTH, column)); }
    /// In pixels, or one of the LVSCW_ values.
    void SetColumnWidth(int column, int width);

    int GetItemCount() const { return static_cast<int>(Call(LVM_GETITEMCOUNT)); }
    /// Returns the row that the item got. The indent counts in widths of the small images.
    int InsertItem(int row, const std::wstring& text, LPARAM data, int indent);
    bool RemoveItem(int row) { return Call(LVM_DELETEITEM, row) != 0; }
    bool DeleteAllItems() { return Call(LVM_DELETEALLITEMS) != 0; }
    /// compare is given the data words of two rows.
    bool SortItems(PFNLVCOMPARE compare, const void* context);
    /// The first row with this whole text, in any letter case.
    int FindItem(const std::wstring& text) const;
    /// The first row with this data word; -1 when there is none.
    int FindItemByData(LPARAM data) const;

    std::wstring GetItemText(int row, int column) const;
    bool SetItemText(int row, int column, const std::wstring& text);
    LPARAM GetItemData(int row) const;
    bool SetItemData(int row, LPARAM data) { return SetItem({.mask = LVIF_PARAM, .iItem = row, .lParam = data}); }
    int GetItemImage(int row, int column) const;
    void SetItemImage(int row, int column, int image)
    {
        SetItem({.mask = LVIF_IMAGE, .iItem = row, .iSubItem = column, .iImage = image});
    }
    void SetItemIndent(int row, int indent) { SetItem({.mask = LVIF_INDENT, .iItem = row, .iIndent = indent}); }

    /// Row -1 stands for all rows.
    void SetItemState(int row, UINT state, UINT mask);
    bool IsSelected(int row) const { return row >= 0 && Call(LVM_GETITEMSTATE, row, LVIS_SELECTED) != 0; }
    int GetSelectedCount() const { return static_cast<int>(Call(LVM_GETSELECTEDCOUNT)); }
    /// Ascending.
    std::vector<int> GetSelectedRows() const;
    int GetSelectionMark() const { return Index(Call(LVM_GETSELECTIONMARK)); }
    void SetSelectionMark(int row) { Call(LVM_SETSELECTIONMARK, 0, row); }
    void SetHotItem(int row) { Call(LVM_SETHOTITEM, row); }
    bool GetCheck(int row) const;
    void SetCheck(int row, bool checked);

    /// area is one of the LVIR_ values. The bounds of column 0 are those of the whole row. Empty on failure.
    CRect GetSubItemRect(int row, int column, int area) const;
    LVHITTESTINFO HitTest(POINT point) const { return Hit(LVM_HITTEST, point); }
    LVHITTESTINFO SubItemHitTest(POINT point) const { return Hit(LVM_SUBITEMHITTEST, point); }

    int GetTopIndex() const { return Index(Call(LVM_GETTOPINDEX)); }
    bool EnsureVisible(int row, bool partialOk) { return Call(LVM_ENSUREVISIBLE, row, partialOk) != 0; }
    void Scroll(int dx, int dy) { Call(LVM_SCROLL, dx, dy); }
    bool CanScrollUp() const;
    bool CanScrollDown() const;

private:
    /// Goes straight to the control's own procedure: a list is filled with many thousands of these messages, and no
    /// procedure above has any use for them.
    LRESULT Call(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return GetSafeHwnd() ? const_cast<CListCtrl*>(this)->DefWindowProcW(message, wParam, lParam) : 0;
    }
    template <typename T>
    LRESULT Call(UINT message, WPARAM wParam, T* pointer) const
    {
        return Call(message, wParam, reinterpret_cast<LPARAM>(pointer));
    }

    int Index(LRESULT answer) const { return GetSafeHwnd() ? static_cast<int>(answer) : -1; }
    bool SetItem(const LVITEMW& item) { return Call(LVM_SETITEMW, 0, &item) != 0; }
    LVHITTESTINFO Hit(UINT message, POINT point) const;
    SCROLLINFO VerticalScrollInfo() const;
};

}  // namespace TeskLib::Platform
