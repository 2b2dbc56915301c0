/*
 * Wraps the system's tab control, turning each method into one of its messages. Texts are passed
 * by value because TCITEMW wants a pointer to writable characters.
 */
#include "MFC/platform/TabCtrl.h"

#include <array>

namespace TeskLib::Platform {

bool CTabCtrl::Create(DWORD style, const RECT& rect, HWND parent, UINT id)
{
    return CreateChild(WC_TABCONTROLW, {}, style, rect, parent, id);
}

void CTabCtrl::InsertItem(int index, std::wstring text)
{
    TCITEMW item{.mask = TCIF_TEXT, .pszText = text.data()};
    Send(TCM_INSERTITEMW, index, &item);
}

CRect CTabCtrl::GetItemRect(int index) const
{
    CRect rect;
    Send(TCM_GETITEMRECT, index, &rect);
    return rect;
}

std::wstring CTabCtrl::GetItemText(int index) const
{
    // Holds at most 255 characters and the terminator; a longer text is cut.
    std::array<wchar_t, 256> text{};
    TCITEMW item{.mask = TCIF_TEXT, .pszText = text.data(), .cchTextMax = static_cast<int>(text.size())};
    // The control may point pszText at a buffer of its own, or at nothing.
    return Send(TCM_GETITEMW, index, &item) && item.pszText ? item.pszText : L"";
}

void CTabCtrl::SetItemText(int index, std::wstring text)
{
    TCITEMW item{.mask = TCIF_TEXT, .pszText = text.data()};
    Send(TCM_SETITEMW, index, &item);
}

int CTabCtrl::GetItemImage(int index) const
{
    TCITEMW item{.mask = TCIF_IMAGE};
    // A failed request gives -1, the value that also stands for a tab without an image.
    return Send(TCM_GETITEMW, index, &item) ? item.iImage : -1;
}

CRect CTabCtrl::GetDisplayArea() const
{
    CRect area = GetClientRect();
    // FALSE turns the window's rectangle into the area left for the pages; SizeAround passes TRUE
    // for the reverse.
    Send(TCM_ADJUSTRECT, FALSE, &area);
    return area;
}

CSize CTabCtrl::SizeAround(CSize display) const
{
    CRect window(CPoint(), display);
    // The result may start at negative coordinates, so only its size is of use.
    Send(TCM_ADJUSTRECT, TRUE, &window);
    return window.Size();
}

}  // namespace TeskLib::Platform
