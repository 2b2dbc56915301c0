#include "MFC/views/TreeViewMFC.h"

#include "MFC/views/TreeViewImplMFC.h"

namespace TeskLib {

TreeViewMFC::RedrawPause::RedrawPause(TreeViewMFC& tree) : tree_(tree)
{
    if (tree_.IsRedrawOn())
        tree_.Call(WM_SETREDRAW, FALSE);
    ++tree_.redrawPauses_;
}

TreeViewMFC::RedrawPause::~RedrawPause()
{
    --tree_.redrawPauses_;
    if (tree_.IsRedrawOn())
        tree_.Call(WM_SETREDRAW, TRUE);
}

void TreeViewMFC::SetUpdatesEnabled(bool enable)
{
    updatesEnabled_ = enable;
    Call(WM_SETREDRAW, IsRedrawOn());
}

HTREEITEM TreeViewMFC::AddItem(const std::wstring& text, HTREEITEM parent, HTREEITEM after, TreeItemData data)
{
    const HTREEITEM item = InsertItem(text, data.picture, parent ? parent : TVI_ROOT, after);
    if (!item)
        return nullptr;
    items.Add(item, parent, std::move(data));
    // The parent has a button to show now.
    if (IsRedrawOn() && items.ChildCount(parent) == 1)
        InvalidateRow(parent);
    if (updatesEnabled_)
        Impl().UpdateItemLines(item);
    return item;
}

bool TreeViewMFC::RemoveItem(HTREEITEM item)
{
    if (items.IsInSubtree(item, Impl().EditedItem()))
        Impl().EndEditLabel(false);
    LeaveSelection(item);
    return CTreeCtrl::DeleteItem(item);
}

void TreeViewMFC::Forget(HTREEITEM item)
{
    if (item == editCandidate_)
        CancelPendingEdit();
    for (HTREEITEM* known : {&caret_, &lastClicked_, &rangeAnchor_, &checkWatch_.item, &dropMark_.target, &hotItem_}) {
        if (*known == item)
            *known = nullptr;
    }
    for (PostponedSignal& postponed : postponed_) {
        if (postponed.item == item)
            postponed.item = nullptr;
    }
    checkedInRange_.erase(item);
    Impl().OnItemDeleted(item);
    items.Remove(item);
}

std::vector<HTREEITEM> TreeViewMFC::Children(HTREEITEM parent)
{
    std::vector<HTREEITEM> children;
    if (parent != TVI_ROOT && !items.HasChildren(parent))
        return children;
    HTREEITEM child = parent == TVI_ROOT ? GetRootItem() : GetNextItem(parent, TVGN_CHILD);
    for (; child; child = GetNextItem(child, TVGN_NEXT))
        children.push_back(child);
    return children;
}

std::vector<HTREEITEM> TreeViewMFC::Descendants(HTREEITEM root)
{
    std::vector<HTREEITEM> found;
    std::vector<HTREEITEM> waiting;
    for (HTREEITEM item = root;;) {
        const std::vector<HTREEITEM> children = Children(item);
        waiting.insert(waiting.end(), children.rbegin(), children.rend());
        if (waiting.empty())
            return found;
        item = found.emplace_back(waiting.back());
        waiting.pop_back();
    }
}

void TreeViewMFC::RemoveCheckBoxes()
{
    if (!ModifyStyle(TVS_CHECKBOXES, 0))
        return;
    const RedrawPause paused(*this);
    for (const HTREEITEM item : items.All())
        SetItemState(item, TVIS_STATEIMAGEMASK, false);
    const UniqueImageList boxes(SetImageList(TVSIL_STATE, nullptr));
}

void TreeViewMFC::Report(ItemSignal signal, HTREEITEM item)
{
    if (postponing_)
        postponed_.push_back({signal, item});
    else if (IsValidItem(item))
        Notify(signal, item);
}

void TreeViewMFC::EmitPostponed(std::size_t earlier)
{
    if (postponing_ || postponed_.size() <= earlier)
        return;
    // They stay in the list meanwhile, where Forget finds those whose item a slot deletes.
    const auto dropEmitted = [&] { postponed_.resize(earlier); };
    try {
        for (std::size_t next = earlier; next < postponed_.size(); ++next) {
            const auto [signal, item] = std::exchange(postponed_[next], {});
            if (signal == &TreeView::itemCheckChanged)
                ToggleCheck(item);
            else
                Report(signal, item);
        }
    } catch (...) {
        dropEmitted();
        throw;
    }
    dropEmitted();
}

LRESULT TreeViewMFC::Call(UINT message, WPARAM wParam, LPARAM lParam)
{
    const std::size_t earlier = postponed_.size();
    const LRESULT result = CTreeCtrl::Call(message, wParam, lParam);
    EmitPostponed(earlier);
    return result;
}

LRESULT TreeViewMFC::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETREDRAW) {
        Impl().SetUpdatesEnabled(wParam != 0);
        return 0;
    }
    if (message == WM_NOTIFYFORMAT && Impl().IsLabelTip(reinterpret_cast<HWND>(wParam)))
        return NFR_UNICODE;
    // The tree uses no system key, and Wine's control keeps them from the default processing, where Alt+F4 closes the
    // dialog and F10 and Alt alone enter its menu.
    if (message == WM_SYSKEYDOWN || message == WM_SYSKEYUP)
        return ::DefWindowProcW(GetSafeHwnd(), message, wParam, lParam);
    // The editor would not scroll along with its item.
    if (message == WM_VSCROLL || message == WM_HSCROLL || message == WM_MOUSEWHEEL)
        Impl().EndEditLabel(true);
    else if (message == WM_CAPTURECHANGED && captured_ && reinterpret_cast<HWND>(lParam) != GetSafeHwnd())
        EndPress();

    const std::size_t earlier = postponed_.size();
    const LRESULT result = WidgetWindow::WindowProc(message, wParam, lParam);
    EmitPostponed(earlier);
    return result;
}

bool TreeViewMFC::PreTranslateMessage(MSG& message)
{
    // The label editor's keys pass here too. Without an edit, Enter and Escape belong to the dialog.
    if (message.message != WM_KEYDOWN || (message.wParam != VK_RETURN && message.wParam != VK_ESCAPE) ||
        !Impl().IsEditingLabel())
        return false;
    Impl().EndEditLabel(message.wParam == VK_RETURN);
    return true;
}

bool TreeViewMFC::OnNotify(NMHDR& header, LRESULT& result)
{
    // The control would take these for the questions of its own tooltip.
    return Impl().IsLabelTip(header.hwndFrom) || WidgetWindow::OnNotify(header, result);
}

bool TreeViewMFC::OnReflectedNotify(NMHDR& header, LRESULT& result)
{
    const ScopedValue postponing(postponing_, true);
    const auto change = [&header]() -> const NMTREEVIEWW& { return reinterpret_cast<const NMTREEVIEWW&>(header); };
    switch (header.code) {
    case TVN_DELETEITEMA:
    case TVN_DELETEITEMW:
        Forget(change().itemOld.hItem);
        return true;
    case TVN_SELCHANGEDA:
    case TVN_SELCHANGEDW:
        FollowCaret();
        if (!std::exchange(suppressSelSignal_, false))
            Report(&TreeView::selectionChanged, change().itemNew.hItem);
        return true;
    case TVN_ITEMEXPANDEDA:
    case TVN_ITEMEXPANDEDW: {
        // A collapse takes the caret out of the hidden items.
        FollowCaret();
        const HTREEITEM item = change().itemNew.hItem;
        Report(HasItemState(item, TVIS_EXPANDED) ? &TreeView::itemExpanded : &TreeView::itemCollapsed, item);
        return true;
    }
    case TVN_GETDISPINFOA:
    case TVN_GETDISPINFOW: {
        // The control takes "no picture" for a request to ask.
        TVITEMW& asked = reinterpret_cast<NMTVDISPINFOW&>(header).item;
        asked.iImage = asked.iSelectedImage = I_IMAGECALLBACK;
        return true;
    }
    case NM_DBLCLK:
        result = HitTest(pressPoint_).item == nullptr;
        return true;
    case NM_CLICK:
        OnClick();
        return false;
    case NM_SETFOCUS:
    case NM_KILLFOCUS:
        // The control repaints only the caret's label in the other selection colour.
        if (!items.Selection().empty())
            Invalidate();
        return false;
    default:
        return false;
    }
}

void TreeViewMFC::OnDestroy()
{
    Impl().OnWindowDestroyed();
    const UniqueImageList boxes(SetImageList(TVSIL_STATE, nullptr));
    for (const HTREEITEM item : items.All())
        Forget(item);
    updatesEnabled_ = true;
    captured_ = autoScrolling_ = false;
    Default();
}

void TreeViewMFC::OnSize(UINT, int, int)
{
    Default();
    // The lines are counted at the next paint: the control may be laying out its items, and have just shown a bar.
    if (Impl().IsWordWrap())
        Invalidate();
}

void TreeViewMFC::OnTimer(UINT_PTR id)
{
    if (id == kEditTimer) {
        const HTREEITEM item = editCandidate_;
        CancelPendingEdit();
        Impl().EditLabel(item);
    } else if (id == kAutoScrollTimer) {
        AutoScroll();
    } else {
        Default();
    }
}

}  // namespace TeskLib
