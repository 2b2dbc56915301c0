#include "MFC/platform/TreeCtrl.h"

#include <cwchar>

namespace TeskLib::Platform {

HTREEITEM CTreeCtrl::InsertItem(const std::wstring& text, int image, HTREEITEM parent, HTREEITEM after)
{
    TVINSERTSTRUCTW insertion{parent, after};
    insertion.item = {.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE,
                      .pszText = const_cast<wchar_t*>(text.c_str()),
                      .iImage = image,
                      .iSelectedImage = image};
    return reinterpret_cast<HTREEITEM>(Call(TVM_INSERTITEMW, 0, &insertion));
}

bool CTreeCtrl::DeleteItem(HTREEITEM item)
{
    return IsValidItem(item) && Call(TVM_DELETEITEM, 0, item) != 0;
}

void CTreeCtrl::ReorderChildren(HTREEITEM parent, const std::vector<HTREEITEM>& children)
{
    if (parent != TVI_ROOT && !IsValidItem(parent))
        return;
    LPARAM rank = 0;
    for (const HTREEITEM child : children)
        SetItem({.mask = TVIF_PARAM, .hItem = child, .lParam = ++rank});
    const PFNTVCOMPARE byRank = [](LPARAM first, LPARAM second, LPARAM) { return (first > second) - (first < second); };
    TVSORTCB sort{parent, byRank};
    Call(TVM_SORTCHILDRENCB, 0, &sort);
}

void CTreeCtrl::SetCaretItem(HTREEITEM item)
{
    if (!item || IsValidItem(item))
        Call(TVM_SELECTITEM, TVGN_CARET, item);
}

void CTreeCtrl::Expand(HTREEITEM item, bool expand)
{
    if (IsValidItem(item))
        Call(TVM_EXPAND, expand ? TVE_EXPAND : TVE_COLLAPSE, item);
}

void CTreeCtrl::EnsureVisible(HTREEITEM item)
{
    if (IsValidItem(item))
        Call(TVM_ENSUREVISIBLE, 0, item);
}

CTreeCtrl::Hit CTreeCtrl::HitTest(CPoint point)
{
    TVHITTESTINFO hit{point};
    Call(TVM_HITTEST, 0, &hit);
    return {hit.hItem, hit.flags};
}

std::wstring CTreeCtrl::GetItemText(HTREEITEM item)
{
    if (!IsValidItem(item))
        return {};
    // The control does not tell the length, only fills what it is given.
    for (int room = 128;; room *= 4) {
        std::wstring text(room, L'\0');
        TVITEMW query{.mask = TVIF_TEXT, .hItem = item, .pszText = text.data(), .cchTextMax = room};
        Call(TVM_GETITEMW, 0, &query);
        text.resize(std::wcslen(text.c_str()));
        if (std::ssize(text) < room - 1)
            return text;
    }
}

bool CTreeCtrl::SetItemText(HTREEITEM item, const std::wstring& text)
{
    return SetItem({.mask = TVIF_TEXT, .hItem = item, .pszText = const_cast<wchar_t*>(text.c_str())});
}

bool CTreeCtrl::SetItemImage(HTREEITEM item, int image)
{
    return SetItem({.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE, .hItem = item, .iImage = image, .iSelectedImage = image});
}

void CTreeCtrl::SetItemIntegral(HTREEITEM item, int rows)
{
    SetItem({.mask = TVIF_INTEGRAL, .hItem = item, .iIntegral = rows});
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask)
{
    if (!IsValidItem(item))
        return 0;
    return static_cast<UINT>(Call(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), mask)) & mask;
}

void CTreeCtrl::SetItemStateBits(HTREEITEM item, UINT mask, UINT state)
{
    SetItem({.mask = TVIF_STATE, .hItem = item, .state = state, .stateMask = mask});
}

CRect CTreeCtrl::GetItemRect(HTREEITEM item, bool textOnly)
{
    union {
        HTREEITEM item;
        RECT rect;
    } query{item};
    return IsValidItem(item) && Call(TVM_GETITEMRECT, textOnly, &query) ? CRect(query.rect) : CRect();
}

std::optional<CRect> CTreeCtrl::GetButtonRect(HTREEITEM item)
{
    CRect rect;
    TVGETITEMPARTRECTINFO query{item, &rect, TVGIPR_BUTTON};
    if (!IsValidItem(item) || !Call(TVM_GETITEMPARTRECT, 0, &query) || rect.IsRectEmpty())
        return std::nullopt;
    return rect;
}

int CTreeCtrl::GetImageWidth(int kind)
{
    int width = 0;
    int height = 0;
    if (const auto images = reinterpret_cast<HIMAGELIST>(Call(TVM_GETIMAGELIST, kind)))
        ImageList_GetIconSize(images, &width, &height);
    return width;
}

}  // namespace TeskLib::Platform
