#pragma once

#include <TeskLib/Any.h>
#include <TeskLib/BaseGUIObject.h>
#include <TeskLib/RGBColor.h>

#include <list>
#include <vector>

namespace TeskLib {

class Edit;

/// An item of a list box's tree. The pointer is good until the item is deleted or its list is cleared or destroyed.
class ListBoxTreeItem;

/// A list or table: rows and columns of texts, with check boxes, pictures, tree rows, editors in the cells, sorting,
/// and rows that can be dragged. It starts with one column, no header and single selection.
///
/// In the dark, palette-map and custom skins it draws its own scroll bars, and a switch of skin keeps its top row. A
/// list that the host makes inside an open dialog takes the dialog's font and skin, as one from the dialog's file does.
/// Mirrored, the texts of the cells lie at their right edges, a few pixels in, and show whole in every skin.
///
/// Rows and columns count from 0. An operation on a row or column that does not exist, or on a list without a window,
/// does nothing and answers false, -1, null or an empty value. To fill a long list quickly, send its window
/// WM_SETREDRAW before and after.
class TESKLIB_API ListBox : public BaseGUIObject {
public:
    /// What a double click edits.
    enum class Editable {
        No = 0,
        FirstColumn = 1,           ///< Column 0, whichever cell was clicked.
        FirstColumnFrameless = 2,  ///< The same; the text editor has no frame and its caret after the text.
        ClickedCell = 3,           ///< onEditBegin and onEditEnd are not emitted.
    };

    /// The editor of a cell or a column. A cell's own mode comes first, except in a column that is NotEditable.
    enum class EditMode { NotEditable = 0, Text = 1, ComboBox = 2, Date = 3, NotSet = 4 };

    enum class CheckMode {
        None = 0,
        Independent = 1,
        CheckSelects = 2,  ///< A click on a row's check box also selects the row.
        /// Selecting a row checks it, and deselecting it unchecks it, by any means. A check that the host sets with
        /// SetCheck stands until the row's selection next changes.
        FollowsSelection = 3,
    };

    enum class SortMode { Ascending = 0, Descending = 1, AsBefore = 2 };

    enum class HeaderStyle { PictureBeforeText = 0, PictureAfterText = 1 };

    /// Given the text and the data of two cells, tells whether the first comes before the second in ascending order.
    /// An exception counts as false, and is written to the log.
    using SortFunction = std::function<bool(std::wstring, any, std::wstring, any)>;

    /// The column widths that are no lengths.
    enum : int { kStretch = -1, kResizeToContent = -2 };

    /// The flags of HitTest that are not the system's.
    enum : unsigned { kHitRowButton = 16, kHitExpandButton = 32 };

    Signal<int> onRowClick;              ///< The row that the left button has clicked.
    Signal<int> onRowDoubleClick;        ///< Before an edit starts, which a slot that changes the rows calls off.
    Signal<int, int> onCellClick;        ///< Row and column; follows onRowClick.
    Signal<int, int> onCellDoubleClick;  ///< Row and column; follows onRowDoubleClick.
    Signal<int> onRowCheckToggle;        ///< The check box of a row that is not selected has changed.
    Signal<> onSelectionChange;          ///< Once for each row that is selected or deselected.
    Signal<int> onRowSelectionChange;    ///< Follows onSelectionChange.
    Signal<int> onHeaderClick;           ///< The column; after the sort, when the click starts one.
    /// With multiple selection, these enclose ClearSel, Ctrl+A and a press of the left button.
    Signal<> onSelectionBatchBegin;
    Signal<> onSelectionBatchEnd;
    Signal<int, Edit*> onEditBegin;  ///< A text editor has been made for the row.
    /// An Edit, a ComboBox or a DateEdit has been made for the cell and is about to be placed. This is where a combo
    /// box is filled. The editor lives until the next one of its kind is made.
    Signal<int, int, BaseGUIObject*> onEditorShow;
    Signal<int> onEditEnd;
    /// Row, column, old text and new text, at the end of every edit. The texts are equal when it was cancelled or
    /// changed nothing.
    Signal<int, int, std::wstring, std::wstring> onCellTextEdit;
    /// Before and after tree rows are moved by a drop: the item dropped on, the items dragged, and true.
    Signal<ListBoxTreeItem*, std::list<ListBoxTreeItem*>&, bool> onTreeRowsMoving;
    Signal<ListBoxTreeItem*, std::list<ListBoxTreeItem*>&, bool> onTreeRowsMoved;

    ListBox();
    ~ListBox() override;

    // Rows. A running edit is saved before a change above its row, and cancelled when its own row goes.

    /// Each returns the new row, which while sorting is enabled is the place of its first text. Texts and data beyond
    /// the columns are dropped; no text at all is a failure. A row's data is that of its first cell.
    virtual int AddItem(const std::wstring& text, any data = {});
    virtual int AddItemEx(const std::list<std::wstring>& texts, any data = {});
    virtual int AddRow(const std::list<std::wstring>& texts, std::list<any> datas = {});
    virtual int InsertItem(int row, const std::wstring& text, any data = {});
    virtual int InsertItemEx(int row, const std::list<std::wstring>& texts, any data = {});
    virtual int InsertRow(int row, const std::list<std::wstring>& texts, std::list<any> datas = {});

    /// A tree row takes all its descendants along.
    virtual bool DeleteItem(int row);
    virtual bool DeleteItem(ListBoxTreeItem* item);
    /// False, with nothing deleted, unless all the rows exist.
    virtual bool DeleteItems(int first, int count);
    virtual bool DeleteSelItems();
    /// Deletes all rows, tree items, data and cell pictures.
    virtual void Clear();
    /// Hidden tree items have no row.
    virtual int Count() const;

    /// Scrolls until at least a part of the row shows.
    virtual bool EnsureVisible(int row);
    /// The row at a point of the client area. flags, unless null, gets the system's LVHT_ flags, kHitRowButton (with
    /// the last column) or kHitExpandButton.
    virtual int HitTest(Point point, unsigned int* flags, int* column);

    // Texts and data

    /// The text of one cell, or those of a whole row. Without a column, the first is meant; texts beyond the columns
    /// are dropped.
    virtual std::wstring GetItem(int row, int column) const;
    /// One text for each column.
    virtual std::list<std::wstring> GetItemEx(int row) const;
    /// The row keeps its place, also in a sorted list. Without a column, it is the first.
    virtual bool SetItemText(int row, int column, const std::wstring& text);
    virtual bool SetItemText(int row, const std::wstring& text);
    /// From the first column on; the cells beyond the texts keep theirs.
    virtual bool SetItemTextEx(int row, const std::list<std::wstring>& texts);

    /// The first row whose first text is text, in any letter case.
    virtual int GetItemIndex(const std::wstring& text) const;
    /// The first row, from start on, whose first text contains text in the same letter case.
    virtual int FindString(const std::wstring& text, int start) const;

    /// The host's own value for a row or a cell. Data goes in and comes out as a copy, and moves with its row. The
    /// list's copy is destroyed with the row.
    virtual any GetItemData(int row) const;
    /// A cell that SetItemText writes before it has data of its own takes a copy of the row's.
    virtual any GetItemDataEx(int row, int column) const;
    virtual bool SetItemData(int row, any data);
    virtual bool SetItemDataEx(int row, int column, any data);
    /// Removes the data of all the row's cells; a plain row also loses its colour and edit modes. False when that has
    /// been done already.
    virtual bool RemoveItemData(int row);

    // Selection and check boxes

    /// Also scrolls the row into view. With setMark, a selected row becomes the start of a Shift+click.
    virtual void SetSel(int row, bool select = true, bool setMark = true);
    virtual void ClearSel();
    /// The first texts, or the numbers, of the selected rows from the top down.
    virtual std::list<std::wstring> SelectedItems() const;
    virtual std::list<int> SelectedItemsIndexes() const;
    /// Both concern the window; a .ui file asks for multiple selection with ExtendedSelection.
    virtual bool IsSingleSelection() const;
    virtual void SetSingleSelection(bool single);
    /// Has the list select a row when it gets the focus with none selected.
    void SelectItemOnSetFocus(bool select);
    /// Whether typing goes to the row that begins so. Off, the list swallows the characters typed on it, and its other
    /// keys work as ever: the arrows, Space for a check box, Ctrl+A, and Tab, Enter and Escape for the dialog.
    void SetAutomaticSearch(bool enable);

    /// Any mode but None gives every row a check box.
    virtual void SetCheckMode(CheckMode mode);
    virtual CheckMode GetCheckMode() const;
    virtual void SetCheck(int row, bool checked);
    virtual bool GetCheck(int row) const;
    /// Both are empty while the check mode is None.
    virtual std::list<std::wstring> CheckedItems() const;
    virtual std::list<int> CheckedItemsIndexes() const;

    // Columns and the header

    /// A new count empties the list and names the columns "0", "1", ...; they all stretch.
    void SetColumnsCount(int count);
    int GetColumnsCount() const;
    /// Also shows the header.
    bool SetColumnName(int column, const std::wstring& name);
    /// Shows or hides the header.
    void EnableColumnNames(bool show);
    /// In logical pixels. The stretch columns share equally what the other columns and the row button leave of the
    /// width. Where columns that follow their content leave them next to nothing, each keeps what its own text needs,
    /// up to an even share, and the list scrolls sideways.
    void SetColumnWidth(int column, int width);
    /// For each column a width in logical pixels, kStretch or kResizeToContent.
    std::vector<int> GetColumnsWidth() const;
    /// True keeps the column as wide as its widest text, and turns word wrap off; false makes it stretch.
    void ResizeColumnToContent(int column, bool resize);
    bool IsSetResizeColumnToContent(int column) const;

    /// The first picture fixes the size, in logical pixels, of them all. depth is not used.
    virtual void AddPictureToHeader(int column, const unsigned char* bytes, int length, ImageTypes type, int size,
                                    BitmapType depth);
    virtual void AddPictureToHeader(int column, const std::wstring& path, int size, BitmapType depth);
    void SetHeaderPictureAlign(int column, HeaderStyle style);
    HeaderStyle GetHeaderPictureAlign(int column) const;
    void SetHeaderTooltip(int column, const std::wstring& text);

    // Pictures. The first picture, or the first tree row, fixes the size (in logical pixels) and depth of them all.

    /// Null bytes remove the cell's picture; bytes that are no picture leave a blank.
    virtual void AddPictureEx(int row, int column, const unsigned char* bytes, int length, ImageTypes type, int size,
                              BitmapType depth);
    virtual void AddPictureEx(int row, int column, const std::wstring& path, int size, BitmapType depth);
    virtual void AddPicture(int row, const unsigned char* bytes, int length, ImageTypes type, int size,
                            BitmapType depth);
    virtual void AddPicture(int row, const std::wstring& path, int size, BitmapType depth);
    /// Shows the shell's icon of a file or folder.
    virtual void AddPictureSysIcon(int row, const std::wstring& path);
    virtual void AddPictureSysIconEx(int row, int column, const std::wstring& path);

    /// Shows a picture at the end of every row, in place of an earlier one; null bytes remove it. HitTest tells when a
    /// click is on it.
    virtual void AddRowButton(const unsigned char* bytes, int length, ImageTypes type);
    void AddRowButton(const std::wstring& path);

    // Tree rows. The row numbers that these operations return do not count plain rows.

    /// Appends a top-level item. Each adding operation takes a text and a data for each column, and returns null
    /// without any text.
    ListBoxTreeItem* AddRootItem(const std::list<std::wstring>& texts, std::list<any> datas = {});
    /// Inserts before the root item whose tree the row belongs to.
    ListBoxTreeItem* InsertRootItem(int row, const std::list<std::wstring>& texts, std::list<any> datas = {});
    /// Both expand a collapsed parent, and its ancestors with it. Under a parent that is hidden but not collapsed, the
    /// item gets no row until the branch above is expanded. An index that no child has appends. Null under a parent
    /// whose children are disabled.
    ListBoxTreeItem* AddSubitem(ListBoxTreeItem* parent, const std::list<std::wstring>& texts,
                                std::list<any> datas = {});
    ListBoxTreeItem* InsertSubitem(ListBoxTreeItem* parent, int index, const std::list<std::wstring>& texts,
                                   std::list<any> datas = {});

    /// Null for a plain row.
    ListBoxTreeItem* GetTreeItem(int row) const;
    /// The item's row; -1 while it is hidden.
    int GetTreeItemIndex(ListBoxTreeItem* item) const;
    /// In the order of their rows, hidden children included. A root item's parent is null.
    std::list<ListBoxTreeItem*> GetRootItems() const;
    std::list<ListBoxTreeItem*> GetChildItems(ListBoxTreeItem* item) const;
    ListBoxTreeItem* GetParentItem(ListBoxTreeItem* item) const;

    /// These also answer for a hidden item. The data end at the first cell that never had any; a cell without a
    /// picture has the image index -1.
    std::list<std::wstring> GetItemTexts(ListBoxTreeItem* item) const;
    std::list<any> GetItemDatas(ListBoxTreeItem* item) const;
    std::list<int> GetItemImageIndexes(ListBoxTreeItem* item) const;

    /// Expanding also expands the ancestors; collapsing also collapses the descendants, which lose their selection and
    /// keep their check marks. Returns the item's row.
    int SetExpanded(ListBoxTreeItem* item, bool expand);
    /// Keeps children from being added to the item or dropped into it. Returns the item's row.
    int DisableChildItem(ListBoxTreeItem* item, bool disable);
    bool IsDisabledChildItem(ListBoxTreeItem* item) const;

    // Sorting

    /// While sorting is enabled, a click on the header sorts, and new plain rows go to the place of their first text.
    virtual bool IsSortingEnabled() const;
    virtual void SortingEnable(bool enable);
    /// Sorts by the column's function, or else by the code units of its texts, and enables sorting. Of a tree, the
    /// shown siblings are sorted. Without caseSensitive, A to Z count as a to z.
    bool SortColumn(int column, SortMode mode, bool caseSensitive);
    /// In the direction opposite to that of the last sort, whichever column that was by; ascending at first.
    bool SortColumn(int column, bool caseSensitive);
    /// An empty function removes the column's.
    void SetColumnSortFunc(int column, const SortFunction& compare);
    /// From now on, a sort in either direction puts the rows that have this row's text in the sorted column on top.
    void DisableSortingForRow(int row);

    // Editing and dragging

    /// The text editor opens with its text selected, in a dialog or not, so that typing replaces it. Return, a click,
    /// scrolling and loss of the focus save an edit; Escape cancels it, except that in a combo box's open list it only
    /// closes the list. Return and Escape go to the dialog only while no edit runs. A click on a button saves a running
    /// edit, as the editor loses the focus; a dialog ended otherwise, by Done from code or its close button, ends the
    /// edit before it ends: any state but Cancel saves it before FilterDone, Cancel discards it after. A click or
    /// double click that ends an edit goes to the row it was made on, wherever the edit's slots move that row, and to
    /// none once the row has gone.
    void SetEditItems(Editable value);
    Editable IsSetEditItems() const;
    /// These choose the editor only; SetEditItems turns editing on. Where neither is set, it is a text editor.
    ///
    /// A combo box opens with the entry equal to the cell's text as its current one, unless the host makes another
    /// one current in onEditorShow; it saves the current entry, and changes nothing when there is none. One that the
    /// host makes editable there saves the text of its edit part, typed or picked, unless it is left as it opened. A
    /// date editor saves a date that the user changed, by the keys or in its calendar; its calendar is part of the
    /// editor, so the edit goes on while it opens and closes, and ends with it when the focus goes elsewhere. A cell
    /// whose text is no date of the user's pattern keeps it unless the date is changed; such a cell, and an empty one,
    /// opens at the present day, which Return writes into an empty cell, while the other endings leave it empty. Each
    /// editor lies across its cell and, where the row is too low for the text inside the editor's frame, over the rows
    /// beside it, as far as the area of the rows allows; the frameless editor of the first column keeps to its cell.
    void SetItemEditMode(int row, int column, EditMode mode);
    void SetColumnEditMode(int column, EditMode mode);

    /// Lets the user drag the selected rows to another place. Tree rows become the first children of the item on whose
    /// label they are dropped, and otherwise its next siblings. It keeps OLE initialised on the thread.
    void EnableRowsDragAndDrop(bool enable);
    bool IsEnableRowsDragAndDrop() const;

    // Look

    /// COLORREF values, which hold in every skin; -1 until they are set.
    virtual void SetBackgroundColor(int color);
    virtual int GetBackgroundColor() const;
    virtual void SetTextColor(int color);
    virtual int GetTextColor() const;
    /// Shows in the light and the high-contrast skin only.
    void SetItemTextColor(int row, RGBColor color);

    /// Lines round every cell, or below every row.
    virtual void SetShowGridlines(bool show);
    /// Draws a line under every row.
    void UnderlineItems(bool underline);
    /// Off, selected rows look like the others.
    void ShowSelection(bool show);
    /// In logical pixels, above 0.
    void SetItemsHeight(int height);
    /// Wraps the texts and makes all rows as tall as the tallest. Turning it on makes every column stretch.
    void EnableWordWrapText(bool enable);
    bool IsEnableWordWrapText() const;
    /// Shows the text of a cell that is too narrow for it in a tooltip over the cell, which the mouse passes through to
    /// the rows. The tip stays on its monitor with its text whole: near an edge it moves back onto it, and a long text
    /// wraps to the room that it has there. With a maxLength above 0, a text of that many characters or more is cut to
    /// one less and gets "...".
    void EnableItemsAutoTooltip(bool enable, int maxLength = 0);
};

}  // namespace TeskLib
