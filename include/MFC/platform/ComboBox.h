#pragma once

#include <TeskLib/platform/Wnd.h>

#include <algorithm>

namespace TeskLib::Platform {

/// The system's combo box.
class CComboBox : public CWnd {
public:
    bool Create(DWORD style, const RECT& rect, HWND parent, UINT id)
    {
        return CreateChild(WC_COMBOBOXW, {}, style, rect, parent, id);
    }

    int GetCount() const { return Ask(CB_GETCOUNT); }
    bool HasItem(int index) const { return index >= 0 && index < GetCount(); }
    /// The index at which inserting appends.
    static constexpr int kEnd = -1;
    /// Returns the new index, or a negative error.
    int InsertString(int index, const std::wstring& text)
    {
        return GetSafeHwnd() ? static_cast<int>(Send(CB_INSERTSTRING, index, text.c_str())) : CB_ERR;
    }
    /// Returns the number of items that are left.
    int DeleteString(int index) { return Ask(CB_DELETESTRING, index); }
    void ResetContent() { Send(CB_RESETCONTENT); }

    int GetCurSel() const { return GetSafeHwnd() ? Ask(CB_GETCURSEL) : CB_ERR; }
    void SetCurSel(int index) { Send(CB_SETCURSEL, index); }

    /// Empty when there is no such item.
    std::wstring GetLBText(int index) const
    {
        std::wstring text(index >= 0 ? std::max(Ask(CB_GETLBTEXTLEN, index), 0) : 0, L'\0');
        // The length that the control announces may be more than it copies.
        if (!text.empty())
            text.resize(std::clamp<LRESULT>(Send(CB_GETLBTEXT, index, text.data()), 0, std::ssize(text)));
        return text;
    }
    int FindStringExact(int start, const std::wstring& text) const
    {
        return GetCount() > 0 ? static_cast<int>(Send(CB_FINDSTRINGEXACT, start, text.c_str())) : CB_ERR;
    }

    int GetItemData(int index) const { return HasItem(index) ? Ask(CB_GETITEMDATA, index) : CB_ERR; }
    /// CB_ERR on failure; what stands for success differs between the controls.
    int SetItemData(int index, int data) { return static_cast<int>(Send(CB_SETITEMDATA, index, data)); }

    /// The index of the selection field, for the two operations below.
    static constexpr int kField = -1;
    int GetItemHeight(int index) const { return Ask(CB_GETITEMHEIGHT, index); }
    void SetItemHeight(int index, int height) { Send(CB_SETITEMHEIGHT, index, height); }

    bool GetDroppedState() const { return Send(CB_GETDROPPEDSTATE) != 0; }
    void ShowDropDown(bool show) { Send(CB_SHOWDROPDOWN, show); }
    void SetDroppedWidth(int width) { Send(CB_SETDROPPEDWIDTH, width); }

private:
    int Ask(UINT message, int index = 0) const { return static_cast<int>(Send(message, index)); }
};

/// The extended combo box: a frame around an owner-drawn combo box, in which an edit may lie.
class CComboBoxEx : public CComboBox {
public:
    bool Create(DWORD style, const RECT& rect, HWND parent, UINT id, DWORD exStyle = 0)
    {
        return CreateChild(WC_COMBOBOXEXW, {}, style, rect, parent, id, exStyle);
    }

    HWND GetComboBoxCtrl() const { return reinterpret_cast<HWND>(Send(CBEM_GETCOMBOCONTROL)); }
    /// Null for a box that is only a list.
    HWND GetEditCtrl() const
    {
        const bool listOnly = (GetStyle() & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST;
        return listOnly ? nullptr : reinterpret_cast<HWND>(Send(CBEM_GETEDITCONTROL));
    }
    /// The parts of the inner combo box.
    COMBOBOXINFO GetInnerInfo() const
    {
        COMBOBOXINFO info{sizeof info};
        ::GetComboBoxInfo(GetComboBoxCtrl(), &info);
        return info;
    }

    /// Returns the new index, or -1.
    int InsertItem(int index, std::wstring text, int image = I_IMAGENONE, int data = 0)
    {
        COMBOBOXEXITEMW item = ImageOf(index, image);
        item.mask |= CBEIF_TEXT | CBEIF_LPARAM;
        item.pszText = text.data();
        item.lParam = data;
        return GetSafeHwnd() ? static_cast<int>(Send(CBEM_INSERTITEMW, 0, &item)) : -1;
    }

    void SetItemText(int index, std::wstring text)
    {
        const COMBOBOXEXITEMW item{.mask = CBEIF_TEXT, .iItem = index, .pszText = text.data()};
        Send(CBEM_SETITEMW, 0, &item);
    }

    /// Negative for none.
    int GetItemImage(int index) const
    {
        COMBOBOXEXITEMW item = ImageOf(index, I_IMAGENONE);
        return HasItem(index) && Send(CBEM_GETITEMW, 0, &item) ? item.iImage : I_IMAGENONE;
    }
    void SetItemImage(int index, int image)
    {
        const COMBOBOXEXITEMW item = ImageOf(index, image);
        Send(CBEM_SETITEMW, 0, &item);
    }

    /// The list stays the caller's.
    void SetImageList(HIMAGELIST images) { Send(CBEM_SETIMAGELIST, 0, images); }
    DWORD GetExtendedStyle() const { return static_cast<DWORD>(Send(CBEM_GETEXTENDEDSTYLE)); }
    void SetExtendedStyle(DWORD mask, DWORD style) { Send(CBEM_SETEXTENDEDSTYLE, mask, style); }

private:
    static COMBOBOXEXITEMW ImageOf(int index, int image)
    {
        return {.mask = CBEIF_IMAGE | CBEIF_SELECTEDIMAGE, .iItem = index, .iImage = image, .iSelectedImage = image};
    }
};

/// The system's list box, as a combo box drops it down.
class CListBox : public CWnd {
public:
    int GetCurSel() const { return static_cast<int>(Send(LB_GETCURSEL)); }
    void SetCurSel(int index) { Send(LB_SETCURSEL, index); }

    CRect GetItemRect(int index) const
    {
        CRect rect;
        Send(LB_GETITEMRECT, index, &rect);
        return rect;
    }
    /// -1 when the point lies on no item.
    int ItemFromPoint(POINT point) const
    {
        const int index = LOWORD(Send(LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y)));
        return GetClientRect().PtInRect(point) && GetItemRect(index).PtInRect(point) ? index : -1;
    }
};

}  // namespace TeskLib::Platform
