#pragma once

#include <TeskLib/platform/Wnd.h>

#include <string>

namespace TeskLib::Platform {

/// A tab control.
class CTabCtrl : public CWnd {
public:
    bool Create(DWORD style, const RECT& rect, HWND parent, UINT id);

    void InsertItem(int index, std::wstring text);
    int GetItemCount() const { return static_cast<int>(Send(TCM_GETITEMCOUNT)); }
    CRect GetItemRect(int index) const;

    /// At most 255 characters; empty for a tab that does not exist.
    std::wstring GetItemText(int index) const;
    void SetItemText(int index, std::wstring text);

    /// The tab's index in the image list, or -1.
    int GetItemImage(int index) const;
    HIMAGELIST GetImageList() const { return reinterpret_cast<HIMAGELIST>(Send(TCM_GETIMAGELIST)); }

    /// -1 when no tab is selected.
    int GetCurSel() const { return static_cast<int>(Send(TCM_GETCURSEL)); }
    void SetCurSel(int index) { Send(TCM_SETCURSEL, index); }

    /// The part of the client area that is left for the page.
    CRect GetDisplayArea() const;
    /// The size of the window whose display area has this size: with the row of tabs and the frame.
    CSize SizeAround(CSize display) const;
};

}  // namespace TeskLib::Platform
