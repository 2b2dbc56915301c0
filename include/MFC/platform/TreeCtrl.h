#pragma once

#include <TeskLib/platform/Wnd.h>

#include <optional>
#include <vector>

namespace TeskLib::Platform {

/// The system's tree-view control.
///
/// An item's handle is a pointer that the control follows unchecked, so every operation asks IsValidItem first, and
/// for any other handle does nothing and answers zero.
class CTreeCtrl : public CWnd {
public:
    struct Hit {
        HTREEITEM item = nullptr;
        UINT flags = 0;
    };

    bool Create(DWORD style, const RECT& rect, HWND parent, UINT id)
    {
        return CreateChild(WC_TREEVIEWW, {}, style, rect, parent, id);
    }

    virtual bool IsValidItem(HTREEITEM item) const = 0;

    /// The caller vouches for parent and after, which may be TVI_ values.
    HTREEITEM InsertItem(const std::wstring& text, int image, HTREEITEM parent, HTREEITEM after);
    using CWnd::DeleteItem;
    bool DeleteItem(HTREEITEM item);
    bool DeleteAllItems() { return Call(TVM_DELETEITEM, 0, TVI_ROOT) != 0; }
    /// Puts all the children of one parent into this order.
    void ReorderChildren(HTREEITEM parent, const std::vector<HTREEITEM>& children);

    int GetCount() { return static_cast<int>(Call(TVM_GETCOUNT)); }
    HTREEITEM GetRootItem() { return Find(TVGN_ROOT); }
    HTREEITEM GetCaretItem() { return Find(TVGN_CARET); }
    HTREEITEM GetFirstVisibleItem() { return Find(TVGN_FIRSTVISIBLE); }
    /// relation is a TVGN_ value.
    HTREEITEM GetNextItem(HTREEITEM item, UINT relation) { return IsValidItem(item) ? Find(relation, item) : nullptr; }
    /// Null takes the caret away.
    void SetCaretItem(HTREEITEM item);
    void Expand(HTREEITEM item, bool expand);
    /// Expands its ancestors and scrolls to it.
    void EnsureVisible(HTREEITEM item);
    Hit HitTest(CPoint point);

    std::wstring GetItemText(HTREEITEM item);
    bool SetItemText(HTREEITEM item, const std::wstring& text);
    bool SetItemImage(HTREEITEM item, int image);
    /// Makes the item as high as so many rows.
    void SetItemIntegral(HTREEITEM item, int rows);
    /// Whether the item has any of these TVIS_ bits.
    bool HasItemState(HTREEITEM item, UINT bits) { return GetItemState(item, bits) != 0; }
    void SetItemState(HTREEITEM item, UINT bits, bool on) { SetItemStateBits(item, bits, on ? bits : 0); }
    bool GetCheck(HTREEITEM item) { return GetItemState(item, TVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2); }
    void SetCheck(HTREEITEM item, bool checked)
    {
        SetItemStateBits(item, TVIS_STATEIMAGEMASK, INDEXTOSTATEIMAGEMASK(checked ? 2 : 1));
    }

    /// Empty for an item under a collapsed one.
    CRect GetItemRect(HTREEITEM item, bool textOnly);
    /// Not every control can tell.
    std::optional<CRect> GetButtonRect(HTREEITEM item);
    int GetIndent() { return static_cast<int>(Call(TVM_GETINDENT)); }
    int GetItemHeight() { return static_cast<int>(Call(TVM_GETITEMHEIGHT)); }
    void SetItemHeight(int height) { Call(TVM_SETITEMHEIGHT, height); }

    /// kind is a TVSIL_ value. The control destroys no image list, not even the one that it makes for its check boxes.
    HIMAGELIST SetImageList(int kind, HIMAGELIST images)
    {
        return reinterpret_cast<HIMAGELIST>(Call(TVM_SETIMAGELIST, kind, images));
    }
    /// 0 without such a list.
    int GetImageWidth(int kind);

    COLORREF GetBkColor() { return static_cast<COLORREF>(Call(TVM_GETBKCOLOR)); }
    void SetBkColor(COLORREF color) { Call(TVM_SETBKCOLOR, 0, color); }
    COLORREF GetTextColor() { return static_cast<COLORREF>(Call(TVM_GETTEXTCOLOR)); }
    void SetTextColor(COLORREF color) { Call(TVM_SETTEXTCOLOR, 0, color); }
    void SetLineColor(COLORREF color) { Call(TVM_SETLINECOLOR, 0, color); }
    HWND GetToolTips() { return reinterpret_cast<HWND>(Call(TVM_GETTOOLTIPS)); }

protected:
    /// Goes straight to the control's own procedure: the subclasses above it would cost more than an insertion does.
    virtual LRESULT Call(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return DefWindowProcW(message, wParam, lParam);
    }

private:
    template <typename T>
    LRESULT Call(UINT message, WPARAM wParam, T* pointer)
    {
        return Call(message, wParam, reinterpret_cast<LPARAM>(pointer));
    }

    HTREEITEM Find(UINT relation, HTREEITEM item = nullptr)
    {
        return reinterpret_cast<HTREEITEM>(Call(TVM_GETNEXTITEM, relation, item));
    }
    UINT GetItemState(HTREEITEM item, UINT mask);
    void SetItemStateBits(HTREEITEM item, UINT mask, UINT state);
    bool SetItem(TVITEMEXW item) { return IsValidItem(item.hItem) && Call(TVM_SETITEMW, 0, &item) != 0; }
};

}  // namespace TeskLib::Platform
