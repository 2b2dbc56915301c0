/*
 * Carries out the tree widget's operations on its TreeViewMFC window, adding checks, signals and
 * per-item data. AddItem, InsertItem and AddSubItem all end in Insert, and the list versions call
 * them through InsertEach. An item's value and flags sit in a TreeItemData record, looked up by
 * handle and null for an unknown one. Slots and host functions may change the tree while they run,
 * so handles are tested again after a signal before further use. Settings such as the check mode
 * and the picture list outlast the window, and Create applies them to each new one.
 */
#include "MFC/views/TreeViewImplMFC.h"

#include "MFC/views/CustomScrollWnd.h"
#include "MFC/views/ViewSupport.h"
#include "core/HostCalls.h"
#include "core/ReadingDirection.h"
#include "loader/UiSettings.h"

namespace TeskLib {

namespace {

constexpr int kNoTreePicture = -1;

}  // namespace

// The style is only recorded here; Create uses it. TVS_DISABLEDRAGDROP keeps the control from
// starting drags of its own, and TVS_SHOWSELALWAYS keeps the selection visible without the focus.
TreeView::impl::impl()
{
    GetCreateInfo().style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                            TVS_LINESATROOT | TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS;
    BaseImplMFC::SetSizePolicy({SizePolicy::Policy::Expanding, SizePolicy::Policy::Expanding});
}

void TreeView::impl::ApplyUiSettings(const UiSettings& settings)
{
    headerVisible_ = settings.headerVisible;
}

bool TreeView::impl::Create(HWND parent)
{
    TreeViewMFC& tree = Window();
    const WidgetCreateInfo& info = GetCreateInfo();
    if (!tree.Create(info.style | (wordWrap_ ? TVS_NOHSCROLL : 0), info.rect, parent, info.id))
        return false;
    if (IsRightToLeft()) {
        tree.ModifyStyleEx(0, WS_EX_RTLREADING);
        tree.ModifyStyle(0, TVS_RTLREADING);
    } else {
        // A child window inherits mirrored layout from a right-to-left parent, so it is removed
        // explicitly.
        tree.ModifyStyleEx(WS_EX_LAYOUTRTL | WS_EX_RTLREADING, 0);
    }
    // A dialog that runs again makes a new window for the same widget.
    if (pictureList_)
        tree.SetImageList(TVSIL_NORMAL, *Pictures());
    // SetCheckMode does nothing without a window, so it has to follow the creation.
    SetCheckMode(checkMode_);

    ShowHeader(headerVisible_);
    UpdateColors();
    ShowScrollBar(Handle(), SB_HORZ, FALSE);
    return true;
}

// Drops what belonged to the old window. The remembered tip text and tool are cleared too, or
// tracking in a new window would find them unchanged and set up no tip.
void TreeView::impl::OnWindowDestroyed()
{
    edit_.reset();
    header_.reset();
    toolTip_->DestroyWindow();
    toolTipText_.clear();
    labelTip_.DestroyWindow();
    labelTool_ = {};
}

void TreeView::impl::OnOutlivingOwner()
{
    header_.reset();
    OuterWindow()->ShowWindow(SW_HIDE);
}

CWnd* TreeView::impl::OuterWindow()
{
    return CCustomScrollWnd::Outer(Window());
}

Size TreeView::impl::IdealSize()
{
    return IdealViewSize(*this);
}

Size TreeView::impl::MinimumIdealSize()
{
    return MinimumIdealViewSize(*this);
}

HTREEITEM TreeView::impl::Insert(const std::wstring& text, HTREEITEM parent, HTREEITEM after, any data, int picture)
{
    TreeViewMFC& tree = Window();
    // A given parent must be valid. Without one the item goes to the top level, where a
    // single-root tree takes it only while it is empty.
    if (parent ? !tree.IsValidItem(parent) : singleRoot && !tree.items.IsEmpty())
        return nullptr;
    TreeItemData record{.value = std::move(data), .picture = picture};
    // The marks that WrapRtl adds are taken off again by GetItemText.
    return IsRightToLeft() ? tree.AddItem(TeskLibUtils::WrapRtl(text), parent, after, std::move(record))
                           : tree.AddItem(text, parent, after, std::move(record));
}

// Appends the item as a sibling of the caret item, behind the last child of their parent.
HTREEITEM TreeView::impl::AddItem(const std::wstring& text, any data)
{
    const HTREEITEM parent = Window().items.ParentOf(Window().GetCaretItem());
    return Insert(text, parent, TVI_LAST, std::move(data), ItemImageList::kBlank);
}

HTREEITEM TreeView::impl::InsertItem(const std::wstring& text, HTREEITEM parent, HTREEITEM insertAfter, any data)
{
    // Null puts the item first and TVI_ROOT puts it last. Any other handle must be a valid item,
    // or nothing is inserted.
    HTREEITEM after = insertAfter ? insertAfter : TVI_FIRST;
    if (after == TVI_ROOT)
        after = TVI_LAST;
    if (after != TVI_FIRST && after != TVI_LAST && !Window().IsValidItem(after))
        return nullptr;
    return Insert(text, parent == TVI_ROOT ? nullptr : parent, after, std::move(data), kNoTreePicture);
}

HTREEITEM TreeView::impl::AddSubItem(const std::wstring& text, any data, HTREEITEM parent)
{
    // Without a parent the caret item takes the new child; with no caret either, the result is
    // null.
    if (!parent)
        parent = Window().GetCaretItem();
    return parent ? Insert(text, parent, TVI_LAST, std::move(data), kNoTreePicture) : nullptr;
}

// An entry that is refused is skipped and the rest go on, so the result can be smaller than the
// list.
int TreeView::impl::InsertEach(const ItemList& list,
                               const std::function<HTREEITEM(const std::wstring&, const any&)>& insert)
{
    if (list.empty())
        return 0;
    const TreeViewMFC::RedrawPause paused(Window());
    int count = 0;
    for (const auto& [text, data, picture] : list) {
        if (const HTREEITEM item = insert(text, data)) {
            ++count;
            SetPicture(item, picture);
        }
    }
    return count;
}

int TreeView::impl::AddItems(const ItemList& list)
{
    return InsertEach(list, [this](const std::wstring& text, const any& data) { return AddItem(text, data); });
}

int TreeView::impl::InsertItems(const ItemList& list, HTREEITEM parent, HTREEITEM insertAfter)
{
    return InsertEach(list, [&](const std::wstring& text, const any& data) {
        const HTREEITEM item = InsertItem(text, parent, insertAfter, data);
        // Each item follows the one before it: a, b, c inserted after X give X, a, b, c, where a
        // fixed position would give X, c, b, a. A refused entry leaves the position alone.
        insertAfter = item ? item : insertAfter;
        return item;
    });
}

int TreeView::impl::AddSubItems(const ItemList& list, HTREEITEM parent)
{
    return InsertEach(list, [&](const std::wstring& text, const any& data) { return AddSubItem(text, data, parent); });
}

// Deselects and announces the item while it still exists, then deletes it. The mark in its record
// makes a nested call for the same item return false.
bool TreeView::impl::RemoveItem(HTREEITEM item)
{
    TreeViewMFC& tree = Window();
    // A slot that removes the item which it is told about would otherwise be told again, without end.
    TreeItemData* record = tree.items.Data(item);
    if (!record || std::exchange(record->beingRemoved, true))
        return false;

    try {
        SelectItem(item, false);
        if (tree.IsValidItem(item))
            tree.Notify(&TreeView::itemRemoved, item);
    } catch (...) {
        // The item stays when a slot throws, so the mark is taken back to let a later call remove
        // it. The record is looked up anew, since the slot may have deleted it.
        if (TreeItemData* staying = tree.items.Data(item))
            staying->beingRemoved = false;
        throw;
    }
    // A slot may have removed the item already, which counts as success.
    return !tree.IsValidItem(item) || tree.RemoveItem(item);
}

bool TreeView::impl::RemoveAllItems(bool removePictures)
{
    TreeViewMFC& tree = Window();
    if (removePictures && pictureList_)
        pictureList_->ClearPictures();
    // Sent while the items are still there, so slots can look at them. An open label edit is then
    // ended without saving, before its item goes.
    tree.Notify(&TreeView::allItemsRemoved);
    EndEditLabel(false);

    const TreeViewMFC::RedrawPause paused(tree);
    // Otherwise the control hands the caret on from each item that it deletes to the next.
    tree.SelectItemEx(nullptr);
    const bool removed = tree.DeleteAllItems();
    tree.Invalidate();
    return removed;
}

void TreeView::impl::SetUpdatesEnabled(bool enable)
{
    // Lines are brought up to date before painting resumes, and only if it was off.
    if (enable && !Window().IsRedrawOn())
        UpdateAllItemLines();
    Window().SetUpdatesEnabled(enable);
}

// For an item with two children, one of which has three of its own, the result is 2, or 5 when
// recursive.
int TreeView::impl::ChildCount(HTREEITEM item, bool recursive)
{
    const int children = Window().items.ChildCount(item);
    return recursive && children > 0 ? static_cast<int>(Window().Descendants(item).size()) : children;
}

// Null once the top-level item's row has scrolled above the window's upper edge, even if only
// partly.
HTREEITEM TreeView::impl::VisibleTopLevelItem(HTREEITEM item)
{
    const HTREEITEM top = Window().items.TopLevelOf(item);
    const CRect row = Window().GetItemRect(top, false);
    return !row.IsRectEmpty() && row.top >= 0 ? top : nullptr;
}

HTREEITEM TreeView::impl::HitTest(Point point, unsigned* flags)
{
    const CTreeCtrl::Hit hit = Window().HitTest({point.x, point.y});
    if (flags)
        *flags = hit.flags;
    return hit.item;
}

std::wstring TreeView::impl::GetItemText(HTREEITEM item)
{
    return TeskLibUtils::RemoveBidiControlChars(Window().GetItemText(item));
}

bool TreeView::impl::SetItemText(HTREEITEM item, const std::wstring& text)
{
    TreeViewMFC& tree = Window();
    const std::wstring oldText = GetItemText(item);
    const std::wstring newText = TeskLibUtils::WrapRtl(text);
    // Compares character counts, not widths in pixels.
    const bool shorter = text.size() < oldText.size();
    if (!tree.SetItemText(item, newText))
        return false;
    UpdateItemLines(item);
    tree.Notify(&TreeView::itemTextSet, item, newText);
    // A slot of the first signal may have removed the item.
    if (tree.IsValidItem(item))
        tree.Notify(&TreeView::itemTextChanged, item, oldText, newText);

    // The control narrows its horizontal scroll range only when it loses its widest item.
    if (shorter) {
        const TreeViewMFC::RedrawPause paused(tree);
        // An item with the old text is added and removed at once, so that the control loses an
        // item as wide as the old one and measures again.
        RemoveItem(InsertItem(oldText, tree.items.ParentOf(item), item, {}));
    }
    return true;
}

any TreeView::impl::GetItemData(HTREEITEM item)
{
    const TreeItemData* record = Window().items.Data(item);
    return record ? record->value : any();
}

bool TreeView::impl::StoreItemData(HTREEITEM item, any data)
{
    TreeItemData* record = Window().items.Data(item);
    if (record)
        record->value.swap(data);
    return record != nullptr;
}

// Null clears the selection and the caret; an invalid handle changes nothing.
void TreeView::impl::SetCurrentItem(HTREEITEM item)
{
    TreeViewMFC& tree = Window();
    if (item && !tree.IsValidItem(item))
        return;
    tree.ClearSelection();
    tree.SelectItemEx(item);
    if (item)
        tree.FocusTree();
}

void TreeView::impl::SelectItem(HTREEITEM item, bool select)
{
    TreeViewMFC& tree = Window();
    if (!tree.IsValidItem(item))
        return;
    // With multiple selection, a selected item stands for its whole subtree. Selecting below a
    // selected ancestor is therefore ignored, and selecting an ancestor first drops its selected
    // descendants.
    if (tree.IsMultiSelection()) {
        if (select && tree.items.IsAncestorSelected(item))
            return;
        tree.DeselectDescendants(item);
    }
    if (!select)
        tree.Deselect(item);
    else if (!tree.items.IsSelected(item))
        tree.SelectItemEx(item);
}

void TreeView::impl::SetCheckMode(CheckMode mode)
{
    if (!Handle())
        return;
    if (mode == CheckMode::CheckBoxes) {
        Window().ModifyStyle(0, TVS_CHECKBOXES);
        Window().SetMultiSelection(true);
        // Check boxes and dragging rows exclude each other. Leaving this mode does not turn
        // dragging on again.
        rowsDragAndDrop_ = false;
    } else {
        Window().RemoveCheckBoxes();
    }
    checkMode_ = mode;
    UpdateAllItemLines();
}

std::list<HTREEITEM> TreeView::impl::CheckedItems()
{
    std::list<HTREEITEM> checked;
    for (const HTREEITEM item : Window().Descendants(TVI_ROOT)) {
        if (Window().GetCheck(item))
            checked.push_back(item);
    }
    return checked;
}

// Tells whether dragging may be enabled, not whether it now is: disabling it in a tree without
// check boxes also returns true.
bool TreeView::impl::EnableRowsDragAndDrop(bool enable)
{
    const bool allowed = checkMode_ == CheckMode::None;
    rowsDragAndDrop_ = enable && allowed;
    return allowed;
}

// In virtual mode the function is refused and the earlier one stays.
bool TreeView::impl::SetSortFunc(const SortFunction& before)
{
    if (!virtualMode)
        sortFunc_ = before;
    return !virtualMode;
}

void TreeView::impl::SortChildren(HTREEITEM item, bool recursive)
{
    // A copy, since the function may replace itself.
    const SortFunction before = sortFunc_;
    if (!before)
        return;
    if (recursive) {
        // Parents come before their children in this list, so walking it backwards sorts the
        // deepest levels first and the given item's own children last.
        const std::vector<HTREEITEM> descendants = Window().Descendants(item);
        for (auto deepest = descendants.rbegin(); deepest != descendants.rend(); ++deepest)
            SortOneLevel(*deepest, before);
    }
    SortOneLevel(item, before);
}

// Copies texts and values out, sorts the copies, and then hands the control the finished order in
// one call.
void TreeView::impl::SortOneLevel(HTREEITEM parent, const SortFunction& before)
{
    struct Entry {
        HTREEITEM item;
        std::wstring text;
        any value;
    };
    // The host is asked outside the control, which it may change or destroy. A list's merge sort stays in bounds even
    // when the answers contradict each other.
    std::list<Entry> entries;
    for (const HTREEITEM child : Window().Children(parent))
        entries.push_back({child, GetItemText(child), GetItemData(child)});
    if (entries.size() < 2)
        return;
    // The host's function is never shown an item without data; such items go first, in the order that they had.
    entries.sort([&](const Entry& first, const Entry& second) {
        // With one empty value the item without data comes first; with two, neither precedes the
        // other, and the stable sort keeps their order.
        if (first.value.empty() || second.value.empty())
            return first.value.empty() && !second.value.empty();
        // The host may destroy the widget during a comparison. Owner() is then null, and the
        // remaining comparisons answer false without calling the host.
        return Owner() && CallHost(false, [&] { return before(first.text, first.value, second.text, second.value); });
    });

    std::vector<HTREEITEM> order;
    for (const Entry& entry : entries)
        order.push_back(entry.item);
    Window().ReorderChildren(parent, order);
}

}  // namespace TeskLib
