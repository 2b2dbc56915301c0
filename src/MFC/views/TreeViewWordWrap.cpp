// The control shows one line of text, but lets an item be several rows high. The painter fills these.

#include "MFC/views/TreeViewImplMFC.h"

namespace TeskLib {

int TreeView::impl::IndentOf(HTREEITEM item)
{
    const DWORD style = Window().GetStyle();
    const bool rootIndented = (style & TVS_LINESATROOT) && (style & (TVS_HASLINES | TVS_HASBUTTONS));
    return (Window().items.DepthOf(item) + (rootIndented ? 1 : 0)) * Window().GetIndent();
}

int TreeView::impl::TextInset(HTREEITEM item)
{
    return Window().items.StyleOf(item) ? 4 : 2;
}

CSize TreeView::impl::MeasureItemText(HTREEITEM item)
{
    TreeViewMFC& tree = Window();
    const CFont font = MakeItemFont(item);
    CClientDC dc(&tree);
    const SelectObjectGuard selected(dc, font ? static_cast<HFONT>(font) : tree.GetFont());
    const std::wstring text = tree.GetItemText(item);
    if (!wordWrap_)
        return dc.CalcTextRect(text, CRect(), DT_SINGLELINE | DT_NOPREFIX).Size();

    // Worked out, because the control tells no rectangle for an item under a collapsed one.
    const int picture = pictureList_ ? tree.GetImageWidth(TVSIL_NORMAL) + kPictureGap : 0;
    const int left = IndentOf(item) + tree.GetImageWidth(TVSIL_STATE) + picture + TextInset(item);
    const int room = std::max(tree.GetClientRect().Width() - left, 1);
    return dc.CalcTextRect(text, CRect(0, 0, room, 1), DT_WORDBREAK | DT_NOPREFIX).Size();
}

void TreeView::impl::UpdateLineCount(HTREEITEM item)
{
    TreeViewMFC& tree = Window();
    if (!tree.IsValidItem(item))
        return;
    const int row = std::max(tree.GetItemHeight(), 1);
    const int lines = wordWrap_ ? std::max<int>((MeasureItemText(item).cy + row - 1) / row, 1) : 1;
    if (std::exchange(tree.items.Data(item)->lines, lines) != lines)
        tree.SetItemIntegral(item, lines);
}

void TreeView::impl::UpdateItemLines(HTREEITEM item)
{
    if (wordWrap_)
        UpdateLineCount(item);
}

void TreeView::impl::UpdateAllItemLines()
{
    if (!wordWrap_ || wrapping_)
        return;
    const ScopedValue wrapping(wrapping_, true);
    // New line counts can bring or take the vertical scroll bar, and with it some of the width.
    for (int pass = 0; pass < 2; ++pass) {
        wrappedWidth_ = Window().GetClientRect().Width();
        {
            const TreeViewMFC::RedrawPause paused(Window());
            for (const HTREEITEM item : Window().items.All())
                UpdateLineCount(item);
        }
        if (wrappedWidth_ == Window().GetClientRect().Width())
            break;
    }
    Window().Invalidate();
}

void TreeView::impl::OnWidthChanged()
{
    if (wordWrap_ && wrappedWidth_ != Window().GetClientRect().Width())
        UpdateAllItemLines();
}

void TreeView::impl::EnableWordWrapText(bool wrap)
{
    TreeViewMFC& tree = Window();
    if (std::exchange(wordWrap_, wrap) == wrap || !Handle())
        return;
    if (wrap) {
        // Scrolled back first, while the control still has a bar to do it with.
        tree.Send(WM_HSCROLL, SB_LEFT);
        tree.ModifyStyle(0, TVS_NOHSCROLL);
        ShowScrollBar(Handle(), SB_HORZ, FALSE);
        UpdateAllItemLines();
        return;
    }

    tree.ModifyStyle(TVS_NOHSCROLL, 0);
    {
        const TreeViewMFC::RedrawPause paused(tree);
        for (const HTREEITEM item : tree.items.All())
            UpdateLineCount(item);
    }
    LONG widest = 0;
    for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextItem(item, TVGN_NEXTVISIBLE))
        widest = std::max(widest, tree.GetItemRect(item, true).right);
    ShowScrollBar(Handle(), SB_HORZ, GetScrollPos(Handle(), SB_HORZ) + widest > tree.GetClientRect().Width());
    tree.Invalidate();
}

}  // namespace TeskLib
