/*
 * Puts the public list box interface on top of ListBoxImpl, which owns the behaviour; the methods
 * here mostly adapt arguments and pass the result back. The constructor creates the implementation
 * and the destructor releases it, so every call in between reaches it through Impl<ListBoxImpl>().
 * Simple overloads lead to fuller ones: additions become insertions at Count(), a call without a
 * column means column 0, and a picture path is read into bytes first. State lives in the
 * implementation, its window or the tree items, and nothing is cached here. Rows and columns count
 * from 0, and tree items are named by pointers that the caller does not own.
 */
#include <TeskLib/ListBox.h>

#include "MFC/core/ImageFile.h"
#include "MFC/views/ListBoxImplMFC.h"

namespace TeskLib {

namespace {

// Wraps the single value of a row in the list that InsertRow expects. It is pushed rather than put
// in a braced list, because the elements of an initializer list are const and would be copied
// instead of moved.
std::list<any> OneValue(any value)
{
    std::list<any> values;
    values.push_back(std::move(value));
    return values;
}

// Copies the elements in their order. For tree items these are the pointers alone, so the list
// still refers to the items of the tree and gives the caller no ownership.
template <typename T>
std::list<T> AsList(const std::vector<T>& values)
{
    return {values.begin(), values.end()};
}

// Reads column 0 of each row in the order given, so the texts match the rows place by place: rows
// {4, 1} give the text of row 4, then that of row 1.
std::list<std::wstring> FirstTexts(const ListBox& list, const std::list<int>& rows)
{
    std::list<std::wstring> texts;
    for (const int row : rows)
        texts.push_back(list.GetItem(row, 0));
    return texts;
}

}  // namespace

ListBox::ListBox() : BaseGUIObject(GuiType::ListBox, MakeImpl<ListBoxImpl>()) {}

// Gives back what the constructor made with MakeImpl. This runs before the destructor of
// BaseGUIObject, while the object is still a ListBox.
ListBox::~ListBox()
{
    ReleaseImpl();
}

// Rows count from 0, so Count() is the place behind the last row: with three rows the new one is
// inserted as row 3.
int ListBox::AddItem(const std::wstring& text, any data)
{
    return InsertItem(Count(), text, std::move(data));
}

// Several texts, but one data value for the row; AddRow takes a list of values instead.
int ListBox::AddItemEx(const std::list<std::wstring>& texts, any data)
{
    return InsertItemEx(Count(), texts, std::move(data));
}

int ListBox::AddRow(const std::list<std::wstring>& texts, std::list<any> datas)
{
    return InsertRow(Count(), texts, std::move(datas));
}

// The text becomes a list of one, and so does the data. An empty value is therefore still passed
// on as one value, not as an empty list.
int ListBox::InsertItem(int row, const std::wstring& text, any data)
{
    return Impl<ListBoxImpl>()->InsertRow(row, {text}, OneValue(std::move(data)));
}

int ListBox::InsertItemEx(int row, const std::list<std::wstring>& texts, any data)
{
    return Impl<ListBoxImpl>()->InsertRow(row, texts, OneValue(std::move(data)));
}

int ListBox::InsertRow(int row, const std::list<std::wstring>& texts, std::list<any> datas)
{
    return Impl<ListBoxImpl>()->InsertRow(row, texts, std::move(datas));
}

// A range of one row, so that it takes the same path as DeleteItems.
bool ListBox::DeleteItem(int row)
{
    return Impl<ListBoxImpl>()->DeleteRows(row, 1);
}

bool ListBox::DeleteItem(ListBoxTreeItem* item)
{
    return Impl<ListBoxImpl>()->DeleteTreeItem(item);
}

bool ListBox::DeleteItems(int first, int count)
{
    return Impl<ListBoxImpl>()->DeleteRows(first, count);
}

bool ListBox::DeleteSelItems()
{
    return Impl<ListBoxImpl>()->DeleteSelectedRows();
}

void ListBox::Clear()
{
    Impl<ListBoxImpl>()->Clear();
}

// Asked of the window each time, so it is right after any insertion or deletion. It counts rows: a
// tree item hidden under a collapsed parent has none and is not included.
int ListBox::Count() const
{
    return Impl<ListBoxImpl>()->Window().GetItemCount();
}

// The row is checked first, so an invalid one gives false without reaching the window. The true
// accepts a row that is only partly in view, as in MFC's EnsureVisible, and does not scroll for
// it.
bool ListBox::EnsureVisible(int row)
{
    const auto list = Impl<ListBoxImpl>();
    return list->IsRow(row) && list->Window().EnsureVisible(row, true);
}

// Either pointer may be null when the caller does not need that answer. The others are written
// even if no row was hit; the list view marks that case with -1 in iItem, so test the result
// before using the column.
int ListBox::HitTest(Point point, unsigned int* flags, int* column)
{
    const LVHITTESTINFO hit = Impl<ListBoxImpl>()->HitTest({point.x, point.y});
    if (flags)
        *flags = hit.flags;
    if (column)
        *column = hit.iSubItem;
    return hit.iItem;
}

std::wstring ListBox::GetItem(int row, int column) const
{
    return Impl<ListBoxImpl>()->GetItemText(row, column);
}

std::list<std::wstring> ListBox::GetItemEx(int row) const
{
    return Impl<ListBoxImpl>()->GetRowTexts(row);
}

bool ListBox::SetItemText(int row, int column, const std::wstring& text)
{
    return Impl<ListBoxImpl>()->SetItemText(row, column, text);
}

bool ListBox::SetItemText(int row, const std::wstring& text)
{
    return SetItemText(row, 0, text);
}

bool ListBox::SetItemTextEx(int row, const std::list<std::wstring>& texts)
{
    return Impl<ListBoxImpl>()->SetRowTexts(row, texts);
}

// Has no start row and leaves the search to the window, while FindString goes through the
// implementation and takes the row to start from.
int ListBox::GetItemIndex(const std::wstring& text) const
{
    return Impl<ListBoxImpl>()->Window().FindItem(text);
}

int ListBox::FindString(const std::wstring& text, int start) const
{
    return Impl<ListBoxImpl>()->FindString(text, start);
}

any ListBox::GetItemData(int row) const
{
    return Impl<ListBoxImpl>()->GetItemData(row);
}

any ListBox::GetItemDataEx(int row, int column) const
{
    return Impl<ListBoxImpl>()->GetItemDataEx(row, column);
}

// The same as SetItemDataEx for column 0: both end in one method of the implementation.
bool ListBox::SetItemData(int row, any data)
{
    return Impl<ListBoxImpl>()->SetItemData(row, 0, std::move(data));
}

bool ListBox::SetItemDataEx(int row, int column, any data)
{
    return Impl<ListBoxImpl>()->SetItemData(row, column, std::move(data));
}

bool ListBox::RemoveItemData(int row)
{
    return Impl<ListBoxImpl>()->RemoveItemData(row);
}

void ListBox::SetSel(int row, bool select, bool setMark)
{
    Impl<ListBoxImpl>()->SetSel(row, select, setMark);
}

// No row has the index -1, so nothing is excepted and the whole selection goes.
void ListBox::ClearSel()
{
    Impl<ListBoxImpl>()->ClearSelectionExcept(-1);
}

// The texts come in the order of SelectedItemsIndexes, so the two lists can be walked together as
// long as the selection does not change between the calls.
std::list<std::wstring> ListBox::SelectedItems() const
{
    return FirstTexts(*this, SelectedItemsIndexes());
}

// A snapshot: later changes of the selection do not reach the returned list. Take it before
// deleting rows in a loop, and go from the highest row down, since a deletion shifts the rows
// after it.
std::list<int> ListBox::SelectedItemsIndexes() const
{
    return AsList(Impl<ListBoxImpl>()->Window().GetSelectedRows());
}

// The window style is the only record of this setting; there is no flag beside it that could
// disagree.
bool ListBox::IsSingleSelection() const
{
    return (Impl<ListBoxImpl>()->Window().GetStyle() & LVS_SINGLESEL) != 0;
}

// ModifyStyle first removes the bits of its first argument, then adds those of the second.
// LVS_SINGLESEL is 0x04, so a style of 0x0D becomes 0x09 for false, and 0x09 becomes 0x0D for
// true. The other bits stay.
void ListBox::SetSingleSelection(bool single)
{
    Impl<ListBoxImpl>()->Window().ModifyStyle(LVS_SINGLESEL, single ? LVS_SINGLESEL : 0);
}

// Only sets a flag in the window; the present selection is not touched by this call.
void ListBox::SelectItemOnSetFocus(bool select)
{
    Impl<ListBoxImpl>()->Window().selectItemOnSetFocus = select;
}

void ListBox::SetAutomaticSearch(bool enable)
{
    Impl<ListBoxImpl>()->Window().automaticSearch = enable;
}

void ListBox::SetCheckMode(CheckMode mode)
{
    Impl<ListBoxImpl>()->SetCheckMode(mode);
}

ListBox::CheckMode ListBox::GetCheckMode() const
{
    return Impl<ListBoxImpl>()->GetCheckMode();
}

void ListBox::SetCheck(int row, bool checked)
{
    Impl<ListBoxImpl>()->Window().SetHostCheck(row, checked);
}

bool ListBox::GetCheck(int row) const
{
    return Impl<ListBoxImpl>()->Window().GetCheck(row);
}

std::list<std::wstring> ListBox::CheckedItems() const
{
    return FirstTexts(*this, CheckedItemsIndexes());
}

std::list<int> ListBox::CheckedItemsIndexes() const
{
    return Impl<ListBoxImpl>()->GetCheckedRows();
}

void ListBox::SetColumnsCount(int count)
{
    Impl<ListBoxImpl>()->SetColumnsCount(count);
}

int ListBox::GetColumnsCount() const
{
    return Impl<ListBoxImpl>()->ColumnCount();
}

bool ListBox::SetColumnName(int column, const std::wstring& name)
{
    return Impl<ListBoxImpl>()->SetColumnName(column, name);
}

void ListBox::EnableColumnNames(bool show)
{
    Impl<ListBoxImpl>()->Window().ShowHeader(show);
}

void ListBox::SetColumnWidth(int column, int width)
{
    Impl<ListBoxImpl>()->SetColumnWidth(column, width);
}

// An entry may be the marker kResizeToContent instead of a width, so check for it before adding
// widths up.
std::vector<int> ListBox::GetColumnsWidth() const
{
    return Impl<ListBoxImpl>()->ColumnWidths();
}

void ListBox::ResizeColumnToContent(int column, bool resize)
{
    Impl<ListBoxImpl>()->ResizeColumnToContent(column, resize);
}

// The setting is kept as a special value in place of the column's width. The column must be
// checked first, because indexing the widths out of range would be undefined behaviour.
bool ListBox::IsSetResizeColumnToContent(int column) const
{
    const auto list = Impl<ListBoxImpl>();
    return list->IsColumn(column) && list->ColumnWidths()[column] == kResizeToContent;
}

void ListBox::AddPictureToHeader(int column, const unsigned char* bytes, int length, ImageTypes type, int size,
                                 BitmapType)
{
    Impl<ListBoxImpl>()->Window().Header().SetPicture(column, bytes, length, type, size);
}

// The format comes from the file that was read, not from the caller. If reading fails, the header
// stays as it is and no error is reported. The bytes belong to file, which lives until the end of
// the if statement and so outlasts the call.
void ListBox::AddPictureToHeader(int column, const std::wstring& path, int size, BitmapType depth)
{
    if (const auto file = ImageFile::Read(path))
        AddPictureToHeader(column, file->Data(), file->Size(), file->type, size, depth);
}

void ListBox::SetHeaderPictureAlign(int column, HeaderStyle style)
{
    Impl<ListBoxImpl>()->Window().Header().SetPictureAlign(column, style);
}

ListBox::HeaderStyle ListBox::GetHeaderPictureAlign(int column) const
{
    return Impl<ListBoxImpl>()->Window().Header().GetPictureAlign(column);
}

void ListBox::SetHeaderTooltip(int column, const std::wstring& text)
{
    Impl<ListBoxImpl>()->Window().Header().SetTooltip(column, text);
}

void ListBox::AddPictureEx(int row, int column, const unsigned char* bytes, int length, ImageTypes type, int size,
                           BitmapType depth)
{
    Impl<ListBoxImpl>()->SetPicture(row, column, bytes, length, type, size, depth);
}

// Works like the header overload: a file that cannot be read leaves the cell unchanged, and the
// bytes are valid only during the call.
void ListBox::AddPictureEx(int row, int column, const std::wstring& path, int size, BitmapType depth)
{
    if (const auto file = ImageFile::Read(path))
        AddPictureEx(row, column, file->Data(), file->Size(), file->type, size, depth);
}

void ListBox::AddPicture(int row, const unsigned char* bytes, int length, ImageTypes type, int size, BitmapType depth)
{
    AddPictureEx(row, 0, bytes, length, type, size, depth);
}

void ListBox::AddPicture(int row, const std::wstring& path, int size, BitmapType depth)
{
    AddPictureEx(row, 0, path, size, depth);
}

void ListBox::AddPictureSysIcon(int row, const std::wstring& path)
{
    AddPictureSysIconEx(row, 0, path);
}

void ListBox::AddPictureSysIconEx(int row, int column, const std::wstring& path)
{
    Impl<ListBoxImpl>()->SetShellIcon(row, column, path);
}

// Takes no row, since the button is a setting of the list as a whole.
void ListBox::AddRowButton(const unsigned char* bytes, int length, ImageTypes type)
{
    Impl<ListBoxImpl>()->SetRowButton(bytes, length, type);
}

void ListBox::AddRowButton(const std::wstring& path)
{
    if (const auto file = ImageFile::Read(path))
        AddRowButton(file->Data(), file->Size(), file->type);
}

// The position is a row, not a number among the root items: one root item with two shown children
// makes Count() 3, and the new root item goes behind all of them.
ListBoxTreeItem* ListBox::AddRootItem(const std::list<std::wstring>& texts, std::list<any> datas)
{
    return InsertRootItem(Count(), texts, std::move(datas));
}

ListBoxTreeItem* ListBox::InsertRootItem(int row, const std::list<std::wstring>& texts, std::list<any> datas)
{
    return Impl<ListBoxImpl>()->InsertRootItem(row, texts, std::move(datas));
}

// No child has the index -1; it asks for the place behind the last child, so that the caller need
// not count the children.
ListBoxTreeItem* ListBox::AddSubitem(ListBoxTreeItem* parent, const std::list<std::wstring>& texts,
                                     std::list<any> datas)
{
    return InsertSubitem(parent, -1, texts, std::move(datas));
}

ListBoxTreeItem* ListBox::InsertSubitem(ListBoxTreeItem* parent, int index, const std::list<std::wstring>& texts,
                                        std::list<any> datas)
{
    return Impl<ListBoxImpl>()->InsertSubitem(parent, index, texts, std::move(datas));
}

// The tree owns the item. The pointer is good only until the item or one of its ancestors is
// deleted, or the list is cleared.
ListBoxTreeItem* ListBox::GetTreeItem(int row) const
{
    return Impl<ListBoxImpl>()->GetTreeItem(row);
}

int ListBox::GetTreeItemIndex(ListBoxTreeItem* item) const
{
    return Impl<ListBoxImpl>()->GetTreeItemIndex(item);
}

std::list<ListBoxTreeItem*> ListBox::GetRootItems() const
{
    return AsList(Impl<ListBoxImpl>()->GetRootItems());
}

// The direct children, also when the item is collapsed. A null item gives an empty list, not the
// root items; those come from GetRootItems.
std::list<ListBoxTreeItem*> ListBox::GetChildItems(ListBoxTreeItem* item) const
{
    return item ? AsList(item->Children()) : std::list<ListBoxTreeItem*>();
}

// Null for a root item as well as for a null one: Parent() does not reveal the invisible item
// above the roots.
ListBoxTreeItem* ListBox::GetParentItem(ListBoxTreeItem* item) const
{
    return item ? item->Parent() : nullptr;
}

// Read from the item itself, so no row is needed and a hidden item can be asked too.
std::list<std::wstring> ListBox::GetItemTexts(ListBoxTreeItem* item) const
{
    return item ? item->texts : std::list<std::wstring>();
}

// Needs the implementation, because the item holds only a dataId and not the values.
std::list<any> ListBox::GetItemDatas(ListBoxTreeItem* item) const
{
    return Impl<ListBoxImpl>()->GetItemDatas(item);
}

std::list<int> ListBox::GetItemImageIndexes(ListBoxTreeItem* item) const
{
    return Impl<ListBoxImpl>()->GetItemImageIndexes(item);
}

int ListBox::SetExpanded(ListBoxTreeItem* item, bool expand)
{
    return Impl<ListBoxImpl>()->SetExpanded(item, expand);
}

// The flag is set on the parent alone and not copied to its children. A null item changes nothing,
// but the index is looked up all the same.
int ListBox::DisableChildItem(ListBoxTreeItem* item, bool disable)
{
    if (item)
        item->childItemsDisabled = disable;
    return GetTreeItemIndex(item);
}

bool ListBox::IsDisabledChildItem(ListBoxTreeItem* item) const
{
    return item && item->childItemsDisabled;
}

bool ListBox::IsSortingEnabled() const
{
    return Impl<ListBoxImpl>()->IsSortingEnabled();
}

void ListBox::SortingEnable(bool enable)
{
    Impl<ListBoxImpl>()->EnableSorting(enable);
}

bool ListBox::SortColumn(int column, SortMode mode, bool caseSensitive)
{
    return Impl<ListBoxImpl>()->SortColumn(column, mode, caseSensitive);
}

// NextSortMode is not told the column, so the mode it picks does not depend on which column is to
// be sorted.
bool ListBox::SortColumn(int column, bool caseSensitive)
{
    return SortColumn(column, Impl<ListBoxImpl>()->NextSortMode(), caseSensitive);
}

// An empty function is stored as a null pointer. Wrapped like the others, it would look like a
// usable comparison until somebody called it. The shared pointer lets a holder of the old
// comparison finish with it after it has been replaced.
void ListBox::SetColumnSortFunc(int column, const SortFunction& compare)
{
    Impl<ListBoxImpl>()->columnSortFuncs[column] = compare ? std::make_shared<SortFunction>(compare) : nullptr;
}

void ListBox::DisableSortingForRow(int row)
{
    Impl<ListBoxImpl>()->PinRow(row);
}

void ListBox::SetEditItems(Editable value)
{
    Impl<ListBoxImpl>()->editable = value;
}

ListBox::Editable ListBox::IsSetEditItems() const
{
    return Impl<ListBoxImpl>()->editable;
}

void ListBox::SetItemEditMode(int row, int column, EditMode mode)
{
    Impl<ListBoxImpl>()->SetItemEditMode(row, column, mode);
}

void ListBox::SetColumnEditMode(int column, EditMode mode)
{
    Impl<ListBoxImpl>()->SetColumnEditMode(column, mode);
}

void ListBox::EnableRowsDragAndDrop(bool enable)
{
    Impl<ListBoxImpl>()->EnableDragAndDrop(enable);
}

bool ListBox::IsEnableRowsDragAndDrop() const
{
    return Impl<ListBoxImpl>()->IsDragAndDropEnabled();
}

void ListBox::SetBackgroundColor(int color)
{
    Impl<ListBoxImpl>()->SetBackgroundColor(color);
}

// Read from the stored look, where the other colour and display getters find their values too, and
// not from the window.
int ListBox::GetBackgroundColor() const
{
    return Impl<ListBoxImpl>()->GetLook().backgroundColor;
}

void ListBox::SetTextColor(int color)
{
    Impl<ListBoxImpl>()->SetTextColor(color);
}

int ListBox::GetTextColor() const
{
    return Impl<ListBoxImpl>()->GetLook().textColor;
}

// An RGBColor has to be converted to the platform's colour number here; SetTextColor and
// SetBackgroundColor pass their int on as it is.
void ListBox::SetItemTextColor(int row, RGBColor color)
{
    Impl<ListBoxImpl>()->SetItemTextColor(row, color.GetPlatformColor());
}

void ListBox::SetShowGridlines(bool show)
{
    Impl<ListBoxImpl>()->ShowGridlines(show);
}

// The member pointer tells SetLookFlag which flag of the look to change, so one method serves this
// setting and ShowSelection.
void ListBox::UnderlineItems(bool underline)
{
    Impl<ListBoxImpl>()->SetLookFlag(&ListBoxImpl::Look::underlineItems, underline);
}

void ListBox::ShowSelection(bool show)
{
    Impl<ListBoxImpl>()->SetLookFlag(&ListBoxImpl::Look::showSelection, show);
}

void ListBox::SetItemsHeight(int height)
{
    Impl<ListBoxImpl>()->SetItemsHeight(height);
}

void ListBox::EnableWordWrapText(bool enable)
{
    Impl<ListBoxImpl>()->EnableWordWrap(enable);
}

bool ListBox::IsEnableWordWrapText() const
{
    return Impl<ListBoxImpl>()->GetLook().wordWrap;
}

void ListBox::EnableItemsAutoTooltip(bool enable, int maxLength)
{
    Impl<ListBoxImpl>()->Window().CellTips().Enable(enable, maxLength);
}

}  // namespace TeskLib
