/*
 * Puts the public tree view interface on top of its nested impl class, which is made in the
 * constructor and released in the destructor. Methods that need more than the native control go to
 * the implementation, while plain queries go straight to its window or to the window's record of
 * items. Items are passed as _TREEITEM pointers, the handles of the Windows tree view, and the
 * tree owns what they stand for. The overloads for VirtTreeItem at the end create no items and
 * answer with fixed values or the virtual mode flag.
 */
#include <TeskLib/TreeView.h>

#include "MFC/views/TreeViewImplMFC.h"
#include "core/Dpi.h"

namespace TeskLib {

namespace {

/// Of the known formats, only an icon begins with a zero.
bool LooksLikePicture(const unsigned char* bytes, int size, ImageTypes type)
{
    // The pointer and size are tested before the first byte is read. Data that begins with 0x89,
    // as a PNG does, passes with any known type; data that begins with 0x00 passes only if the
    // caller calls it an icon.
    return bytes && size > 0 && type != ImageTypes::Unknown && (bytes[0] != 0 || type == ImageTypes::Ico);
}

}  // namespace

TreeView::TreeView() : BaseGUIObject(GuiType::TreeView, MakeImpl<impl>()) {}

// Gives back what MakeImpl created. This runs before the base class's destructor, so the
// implementation goes while the object is still a TreeView.
TreeView::~TreeView()
{
    ReleaseImpl();
}

void TreeView::SetHeaderLabel(const std::wstring& text)
{
    Impl<impl>()->SetHeaderLabel(text);
}

void TreeView::SetHeaderVisible(bool visible)
{
    Impl<impl>()->ShowHeader(visible);
}

bool TreeView::IsHeaderVisible()
{
    return Impl<impl>()->IsHeaderVisible();
}

_TREEITEM* TreeView::AddItem(const std::wstring& text, any data)
{
    return Impl<impl>()->AddItem(text, std::move(data));
}

// The list is handed on by reference, here and in the other methods that take an ItemList, so the
// implementation works on the caller's own list and not on a copy.
int TreeView::AddItems(ItemList& items)
{
    return Impl<impl>()->AddItems(items);
}

_TREEITEM* TreeView::InsertItem(const std::wstring& text, _TREEITEM* parent, _TREEITEM* insertAfter, any data)
{
    return Impl<impl>()->InsertItem(text, parent, insertAfter, std::move(data));
}

int TreeView::InsertItems(ItemList& items, _TREEITEM* parent, _TREEITEM* insertAfter)
{
    return Impl<impl>()->InsertItems(items, parent, insertAfter);
}

_TREEITEM* TreeView::AddSubItem(const std::wstring& text, any data, _TREEITEM* parent)
{
    return Impl<impl>()->AddSubItem(text, std::move(data), parent);
}

int TreeView::AddSubItems(ItemList& items, _TREEITEM* parent)
{
    return Impl<impl>()->AddSubItems(items, parent);
}

bool TreeView::RemoveItem(_TREEITEM* item)
{
    return Impl<impl>()->RemoveItem(item);
}

bool TreeView::RemoveAllItems(bool removePictures)
{
    return Impl<impl>()->RemoveAllItems(removePictures);
}

// Only stores the setting. Items that are in the tree already are not changed by this call.
void TreeView::SetSingleRoot(bool single)
{
    Impl<impl>()->singleRoot = single;
}

bool TreeView::IsSingleRoot()
{
    return Impl<impl>()->singleRoot;
}

void TreeView::SetUpdatesEnabled(bool enable)
{
    Impl<impl>()->SetUpdatesEnabled(enable);
}

// The native control counts all its items, including those under collapsed parents, so this is not
// the number of rows in view.
int TreeView::Count()
{
    return Impl<impl>()->Window().GetCount();
}

int TreeView::ChildCount(_TREEITEM* item, bool recursive)
{
    return Impl<impl>()->ChildCount(item, recursive);
}

// Answered by the window's record of items, as are the parent and the top-level item. The steps to
// a first child or a sibling ask the control itself.
bool TreeView::ItemHasChildren(_TREEITEM* item)
{
    return Impl<impl>()->Window().items.HasChildren(item);
}

_TREEITEM* TreeView::GetRootItem()
{
    return Impl<impl>()->Window().GetRootItem();
}

_TREEITEM* TreeView::GetParentItem(_TREEITEM* item)
{
    return Impl<impl>()->Window().items.ParentOf(item);
}

// The start of a walk over the direct children: take this item, then NextSibling until it gives
// null. Fetch the next sibling before removing an item, because a removed handle can no longer be
// asked for its neighbour.
_TREEITEM* TreeView::GetFirstChild(_TREEITEM* item)
{
    return Impl<impl>()->Window().GetNextItem(item, TVGN_CHILD);
}

_TREEITEM* TreeView::NextSibling(_TREEITEM* item)
{
    return Impl<impl>()->Window().GetNextItem(item, TVGN_NEXT);
}

_TREEITEM* TreeView::PrevSibling(_TREEITEM* item)
{
    return Impl<impl>()->Window().GetNextItem(item, TVGN_PREVIOUS);
}

_TREEITEM* TreeView::GetTopLevelItem(_TREEITEM* item)
{
    return Impl<impl>()->Window().items.TopLevelOf(item);
}

_TREEITEM* TreeView::VisibleTopLevelItem(_TREEITEM* item)
{
    return Impl<impl>()->VisibleTopLevelItem(item);
}

void TreeView::SetExpanded(_TREEITEM* item, bool expand)
{
    Impl<impl>()->Window().Expand(item, expand);
}

// Expansion, selection and bold type are bits in the item's state in the control, so these queries
// read the present state and no copy of it.
bool TreeView::IsExpanded(_TREEITEM* item)
{
    return Impl<impl>()->Window().HasItemState(item, TVIS_EXPANDED);
}

_TREEITEM* TreeView::HitTest(Point point, unsigned int* flags)
{
    return Impl<impl>()->HitTest(point, flags);
}

Rect TreeView::GetItemRect(_TREEITEM* item, bool textOnly)
{
    return Impl<impl>()->Window().GetItemRect(item, textOnly);
}

std::wstring TreeView::GetItemText(_TREEITEM* item)
{
    return Impl<impl>()->GetItemText(item);
}

// Reads the text from the window directly, without the step through the implementation that
// GetItemText takes.
std::wstring TreeView::GetItemTextRaw(_TREEITEM* item)
{
    return Impl<impl>()->Window().GetItemText(item);
}

bool TreeView::SetItemText(_TREEITEM* item, const std::wstring& text)
{
    return Impl<impl>()->SetItemText(item, text);
}

any TreeView::GetItemData(_TREEITEM* item)
{
    return Impl<impl>()->GetItemData(item);
}

// An empty value is refused with false before anything is stored, because storing an empty value
// is how RemoveItemData removes one. Callers who want to clear the data must use that method.
bool TreeView::SetItemData(_TREEITEM* item, any data)
{
    return !data.empty() && Impl<impl>()->StoreItemData(item, std::move(data));
}

// Shares StoreItemData with SetItemData; the empty value stands for no data.
bool TreeView::RemoveItemData(_TREEITEM* item)
{
    return Impl<impl>()->StoreItemData(item, {});
}

void TreeView::SetItemTooltip(_TREEITEM* item, const std::wstring& text)
{
    Impl<impl>()->SetItemTooltip(item, text);
}

std::wstring TreeView::GetItemToolTip(_TREEITEM* item)
{
    return Impl<impl>()->GetItemToolTip(item);
}

void TreeView::SetItemToolTipMaxWidth(int width)
{
    Impl<impl>()->SetItemToolTipMaxWidth(width);
}

// The style bit has the negative sense, so disabling the tooltips sets it. ModifyStyle removes the
// bit first and then adds it if asked: with TVS_NOTOOLTIPS as 0x80, a style of 0x87 becomes 0x07
// for false and stays 0x87 for true.
void TreeView::DisableAutomaticTooltips(bool disable)
{
    Impl<impl>()->Window().ModifyStyle(TVS_NOTOOLTIPS, disable ? TVS_NOTOOLTIPS : 0);
}

// The caret is on one item at most, even with multiple selection; use SelectedItems for all that
// are selected.
_TREEITEM* TreeView::CurrentItem()
{
    return Impl<impl>()->Window().GetCaretItem();
}

void TreeView::SetCurrentItem(_TREEITEM* item)
{
    Impl<impl>()->SetCurrentItem(item);
}

void TreeView::SelectItem(_TREEITEM* item, bool select)
{
    Impl<impl>()->SelectItem(item, select);
}

// Tests the item's own state bit instead of comparing it with the caret item, so it also holds for
// each item of a multiple selection.
bool TreeView::IsSelectedItem(_TREEITEM* item)
{
    return Impl<impl>()->Window().HasItemState(item, TVIS_SELECTED);
}

std::list<_TREEITEM*> TreeView::SelectedItems()
{
    return Impl<impl>()->Window().Selection();
}

void TreeView::SetMultiSelection(bool multiple)
{
    Impl<impl>()->Window().SetMultiSelection(multiple);
}

bool TreeView::IsSetMultiSelection()
{
    return Impl<impl>()->Window().IsMultiSelection();
}

void TreeView::SetCheckMode(CheckMode mode)
{
    Impl<impl>()->SetCheckMode(mode);
}

TreeView::CheckMode TreeView::GetCheckMode()
{
    return Impl<impl>()->GetCheckMode();
}

void TreeView::SetCheck(_TREEITEM* item, bool checked)
{
    Impl<impl>()->Window().SetCheck(item, checked);
}

bool TreeView::GetCheck(_TREEITEM* item)
{
    return Impl<impl>()->Window().GetCheck(item);
}

std::list<_TREEITEM*> TreeView::CheckedItems()
{
    return Impl<impl>()->CheckedItems();
}

// A switch for the tree as a whole; DisableEditLabel makes the choice for a single item.
void TreeView::EnableEditItems(bool enable)
{
    Impl<impl>()->editItemsEnabled = enable;
}

bool TreeView::IsEnabledEditItems()
{
    return Impl<impl>()->editItemsEnabled;
}

Edit* TreeView::EditLabel(_TREEITEM* item)
{
    return Impl<impl>()->EditLabel(item);
}

// Needs no item, since a tree view edits one label at a time. The flag decides whether the typed
// text is kept or dropped.
void TreeView::EndEditLabel(bool save)
{
    Impl<impl>()->EndEditLabel(save);
}

void TreeView::DisableEditLabel(_TREEITEM* item, bool disable)
{
    Impl<impl>()->DisableEditLabel(item, disable);
}

bool TreeView::IsDisabledEditLabel(_TREEITEM* item)
{
    return Impl<impl>()->IsDisabledEditLabel(item);
}

bool TreeView::EnableRowsDragAndDrop(bool enable)
{
    return Impl<impl>()->EnableRowsDragAndDrop(enable);
}

bool TreeView::IsEnableRowsDragAndDrop()
{
    return Impl<impl>()->IsRowsDragAndDrop();
}

// The function is copied into a new shared pointer. Code that holds the old pointer can finish its
// call even if the function is replaced meanwhile, for instance from within that call.
void TreeView::SetDragAndDropCanMove(const CanMoveFunction& canMove)
{
    Impl<impl>()->Window().canMove = std::make_shared<CanMoveFunction>(canMove);
}

bool TreeView::SetSortFunc(const SortFunction& before)
{
    return Impl<impl>()->SetSortFunc(before);
}

void TreeView::SortChildren(_TREEITEM* item, bool recursive)
{
    Impl<impl>()->SortChildren(item, recursive);
}

// Bytes that cannot be a picture give -1, which is no picture index, and never reach the
// implementation. This is a cheap test of the first byte, so passing it does not mean that the
// picture can be decoded.
int TreeView::AddPicture(_TREEITEM* item, const unsigned char* bytes, int size, ImageTypes type, int pictureSize,
                         BitmapType depth)
{
    return LooksLikePicture(bytes, size, type)
               ? Impl<impl>()->AddPictureFromBytes(item, bytes, size, type, pictureSize, depth, {})
               : -1;
}

// No check of the bytes here, as only the path is known at this point; reading the file is left to
// the implementation.
int TreeView::AddPicture(_TREEITEM* item, const std::wstring& path, int pictureSize, BitmapType depth)
{
    return Impl<impl>()->AddPictureFromFile(item, path, pictureSize, depth);
}

bool TreeView::SetPicture(_TREEITEM* item, int index)
{
    return Impl<impl>()->SetPicture(item, index);
}

std::wstring TreeView::GetItemPicturePath(_TREEITEM* item)
{
    return Impl<impl>()->GetItemPicturePath(item);
}

// The flags to remove come first and those to add second, the same order as in ModifyStyle.
// Swapping them would turn a style off instead of on.
void TreeView::SetStyle(StyleFlag remove, StyleFlag add)
{
    Impl<impl>()->SetStyle(remove, add);
}

void TreeView::SetFont(const FontData& font, bool applyToItems)
{
    Impl<impl>()->SetFont(font, applyToItems);
}

FontData TreeView::GetFont()
{
    return Impl<impl>()->GetFont();
}

void TreeView::SetItemFont(_TREEITEM* item, const FontData& font)
{
    Impl<impl>()->SetItemFont(item, font);
}

FontData TreeView::GetItemFont(_TREEITEM* item)
{
    return Impl<impl>()->GetItemFont(item);
}

void TreeView::SetItemBold(_TREEITEM* item, bool bold)
{
    Impl<impl>()->SetItemBold(item, bold);
}

// The setter goes through the implementation, but the answer comes from the item's state bit in
// the window.
bool TreeView::IsItemBold(_TREEITEM* item)
{
    return Impl<impl>()->Window().HasItemState(item, TVIS_BOLD);
}

void TreeView::SetBackgroundColor(RGBColor color)
{
    Impl<impl>()->SetBackgroundColor(color);
}

void TreeView::SetTextColor(int color, bool applyToItems)
{
    Impl<impl>()->SetTextColor(color, applyToItems);
}

int TreeView::GetTextColor()
{
    return Impl<impl>()->GetTextColor();
}

void TreeView::SetItemTextColor(_TREEITEM* item, int color)
{
    Impl<impl>()->SetItemTextColor(item, color);
}

int TreeView::GetItemTextColor(_TREEITEM* item)
{
    return Impl<impl>()->GetItemTextColor(item);
}

void TreeView::SetSelectionColors(int text, int back)
{
    Impl<impl>()->SetSelectionColors(text, back);
}

// Heights in this interface do not depend on the screen's scaling, and the window works in real
// pixels. At 150 percent a height of 20 is set as 30, and GetItemHeight turns 30 back into 20.
void TreeView::SetItemHeight(int height)
{
    Impl<impl>()->SetItemHeight(Scaled(height));
}

// May differ a little from the height that was set: scaling rounds, and a Windows tree view makes
// an odd height even unless it has the style TVS_NONEVENHEIGHT.
int TreeView::GetItemHeight()
{
    return Unscaled(Impl<impl>()->Window().GetItemHeight());
}

void TreeView::EnableWordWrapText(bool wrap)
{
    Impl<impl>()->EnableWordWrapText(wrap);
}

bool TreeView::IsEnabledWordWrapText()
{
    return Impl<impl>()->IsWordWrap();
}

// Virtual items.

void TreeView::SetVirtualMode(bool enable)
{
    // The flag is what IsVirtualModeEnabled and the SetSortFunc for virtual items report. Setting
    // it neither adds nor removes items here.
    Impl<impl>()->virtualMode = enable;
}

bool TreeView::IsVirtualModeEnabled()
{
    return Impl<impl>()->virtualMode;
}

// The result depends on the mode alone: true after SetVirtualMode(true), whatever function is
// passed.
bool TreeView::SetSortFunc(const std::function<bool(VirtTreeItem*, VirtTreeItem*)>&)
{
    return Impl<impl>()->virtualMode;
}

// The result is null, so a caller must test it before using it as a parent or reading from it.
VirtTreeItem* TreeView::AddVirtualTreeItem(const std::wstring&, VirtTreeItem*, any)
{
    return nullptr;
}

void TreeView::RemoveAllVirtualItems() {}

void TreeView::UpdateVirtualView() {}

VirtTreeItem* TreeView::RootItem()
{
    return nullptr;
}

VirtTreeItem* TreeView::GetParentItem(VirtTreeItem*)
{
    return nullptr;
}

VirtTreeItem* TreeView::GetChildItem(VirtTreeItem*, int)
{
    return nullptr;
}

// Agrees with GetChildItem, which has no child to give: a loop from 0 up to this count does not
// run at all.
int TreeView::ChildCount(VirtTreeItem*)
{
    return 0;
}

int TreeView::GetLevel(VirtTreeItem*)
{
    return -1;
}

VirtTreeItem* TreeView::CurrentVirtualItem()
{
    return nullptr;
}

void TreeView::SetCurrentVirtualItem(VirtTreeItem*) {}

void TreeView::SortVirtChildren(VirtTreeItem*, bool) {}

void TreeView::SetExpanded(VirtTreeItem*, bool) {}

bool TreeView::IsExpanded(VirtTreeItem*)
{
    return false;
}

std::wstring TreeView::GetItemText(VirtTreeItem*)
{
    return {};
}

bool TreeView::SetItemText(VirtTreeItem*, const std::wstring&)
{
    return false;
}

void TreeView::SetBoldTextPosition(VirtTreeItem*, int, int) {}

// The empty value is the same answer as for an item without data, so callers should test for it
// before converting.
any TreeView::GetItemData(VirtTreeItem*)
{
    return {};
}

bool TreeView::SetItemData(VirtTreeItem*, any)
{
    return true;
}

bool TreeView::SetItemTooltip(VirtTreeItem*, const std::wstring&)
{
    return false;
}

void TreeView::EnableVirtualItemCheckboxes(bool) {}

void TreeView::SetCheck(VirtTreeItem*, bool, bool) {}

bool TreeView::GetCheck(VirtTreeItem*)
{
    return false;
}

void TreeView::SetCheckAllVirtualItems(bool) {}

bool TreeView::IsCheckedAllVirtualItems()
{
    return false;
}

// Applies the same test as the overload for real items, so unusable bytes give -1 in both.
// Accepted bytes give 0.
int TreeView::AddPicture(VirtTreeItem*, const unsigned char* bytes, int size, ImageTypes type, int, BitmapType)
{
    return LooksLikePicture(bytes, size, type) ? 0 : -1;
}

int TreeView::AddPicture(VirtTreeItem*, const std::wstring&, int, BitmapType)
{
    return 0;
}

bool TreeView::SetPicture(VirtTreeItem*, int)
{
    return false;
}

std::wstring TreeView::GetItemPicturePath(VirtTreeItem*)
{
    return {};
}

}  // namespace TeskLib
