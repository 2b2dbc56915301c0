#pragma once

#include "MFC/views/ItemImageList.h"
#include "MFC/views/ListBoxItemData.h"
#include "MFC/views/ListBoxMFC.h"
#include "core/ItemDataStore.h"
#include "views/ListTree.h"

#include <TeskLib/ZqDateTime.h>
#include <TeskLib/platform/ComPtr.h>

#include <map>

namespace TeskLib {

/// The state and the rules of a list box; each group of operations has a source file of its own.
///
/// The control holds the texts and, for each row, the id of its records in the store. Tree rows always stand in the
/// order of their tree. An operation that changes rows first lets the host hear what it must, since a slot may change
/// anything; it then looks again, and makes the change itself inside a BulkUpdate, where no signal is emitted.
class ListBoxImpl : public WidgetImpl<ListBoxMFC> {
public:
    using Texts = std::list<std::wstring>;

    struct Look {
        int backgroundColor = -1;
        int textColor = -1;
        bool showGridlines = false;
        bool underlineItems = false;
        bool showSelection = true;
        bool wordWrap = false;
    };

    ListBoxImpl();
    ~ListBoxImpl() override;

    // The window and its look: ListBoxImplMFC.cpp

    bool Create(HWND parent) override;
    void ApplyUiSettings(const UiSettings& settings) override;
    Size IdealSize() override;
    Size MinimumIdealSize() override;
    CWnd* OuterWindow() override;
    void OnColorChanged() override { Window().Invalidate(); }
    /// Typing finds a row by its text, so the space bar types a character here as well.
    bool IsTextInput() const override { return true; }
    void UpdateColors() override;

    const Look& GetLook() const { return look_; }
    void SetLookFlag(bool Look::*flag, bool value);
    void SetBackgroundColor(int color);
    void SetTextColor(int color);
    void ShowGridlines(bool show);
    bool HasSkin(SkinMode mode) { return GetSkinManager().GetSkinMode() == mode; }
    /// Whether the cells and scroll bars are the list's own work rather than the control's.
    bool IsSkinned() { return !HasSkin(SkinMode::Default) && !HasSkin(SkinMode::HCMDark); }

    // Rows, texts and data: ListBoxRows.cpp

    bool IsRow(int row) const { return row >= 0 && row < Window().GetItemCount(); }
    bool IsCell(int row, int column) const { return IsRow(row) && IsColumn(column); }
    bool IsChangingRows() const { return updateDepth_ > 0; }
    /// Changes whenever a row comes, goes or moves.
    unsigned RowsVersion() const { return rowsVersion_; }

    int InsertRow(int row, const Texts& texts, std::list<any> datas);
    bool DeleteRows(int first, int count);
    bool DeleteSelectedRows();
    void Clear();

    std::wstring GetItemText(int row, int column) const;
    Texts GetRowTexts(int row) const;
    bool SetItemText(int row, int column, const std::wstring& text);
    bool SetRowTexts(int row, const Texts& texts);
    int FindString(const std::wstring& text, int start) const;
    LVHITTESTINFO HitTest(CPoint point);

    any GetItemData(int row) const;
    any GetItemDataEx(int row, int column) const;
    bool SetItemData(int row, int column, any data);
    bool RemoveItemData(int row);
    /// What the control is to draw the row's texts in, unless it is selected.
    COLORREF RowTextColor(int row) const;
    void SetItemTextColor(int row, COLORREF color);

    // Columns and row heights: ListBoxSizes.cpp

    int ColumnCount() const { return static_cast<int>(columnWidths_.size()); }
    bool IsColumn(int column) const { return column >= 0 && column < ColumnCount(); }
    const std::vector<int>& ColumnWidths() const { return columnWidths_; }
    void SetColumnsCount(int count);
    bool SetColumnName(int column, const std::wstring& name);
    void SetColumnWidth(int column, int width);
    void ResizeColumnToContent(int column, bool resize);
    void OnColumnDragged(int column, int pixels);
    /// Has FitColumns run from the message queue, once however often it is asked.
    void RequestFit();
    /// Shares the client width out, if that has been requested and anything has changed since the last time.
    void FitColumns();
    /// For the control's drawing again after a pause, while it does not draw yet: fits the columns to the room that
    /// the scroll bar of its rows will leave.
    void FitColumnsBeforeRedraw();

    void SetItemsHeight(int height);
    void EnableWordWrap(bool enable);
    /// 0 leaves it to the control.
    int WantedRowHeight() const;
    /// force is for after a change that makes the control choose a height again.
    void ApplyRowHeight(bool force);
    void MeasureAllRows();
    CSize CheckBoxSize();

    // Selection and check boxes: ListBoxSelection.cpp

    void SetSel(int row, bool select, bool setMark);
    void ClearSelectionExcept(int row);
    /// Does nothing for a row that is in that state already.
    void SelectWithCheck(int row, bool select);
    ListBox::CheckMode GetCheckMode() const { return checkMode_; }
    bool HasCheckBoxes() const { return checkMode_ != ListBox::CheckMode::None; }
    void SetCheckMode(ListBox::CheckMode mode);
    std::list<int> GetCheckedRows() const;

    // Editing: ListBoxEditing.cpp

    void SetItemEditMode(int row, int column, ListBox::EditMode mode);
    void SetColumnEditMode(int column, ListBox::EditMode mode);
    /// How an edit ends. Leaving the editor saves what the user changed; Return also accepts what an editor shows
    /// in an empty cell, as the date that a date editor opens at.
    enum class EditEnd { Cancel, Leave, Accept };

    void BeginEditItem(int row, int column);
    void EndEditItem(EditEnd how);
    void CommitEditItem() { EndEditItem(EditEnd::Leave); }
    void OnEditorLostFocus(BaseGUIObject& editor) override;
    void EndEditing(bool save) override { EndEditItem(save ? EditEnd::Leave : EditEnd::Cancel); }
    bool IsEditing() const { return edit_.has_value(); }
    /// Whether the editor takes the key for itself, as a combo box with an open list takes Escape to close it.
    bool EditorTakesKey(WPARAM key);
    /// Destroys the editors, and ends an edit without a word.
    void DropEditors();

    // Tree rows: ListBoxTreeRows.cpp

    ListBoxTreeItem* InsertRootItem(int row, const Texts& texts, std::list<any> datas);
    ListBoxTreeItem* InsertSubitem(ListBoxTreeItem* parent, int index, const Texts& texts, std::list<any> datas);
    bool DeleteTreeItem(ListBoxTreeItem* item);
    int SetExpanded(ListBoxTreeItem* item, bool expand);
    ListBoxTreeItem* GetTreeItem(int row) const;
    int GetTreeItemIndex(ListBoxTreeItem* item) { return tree_.Contains(item) ? tree_.RowOf(*item) : -1; }
    std::vector<ListBoxTreeItem*> GetRootItems() { return tree_.Top().Children(); }
    std::list<any> GetItemDatas(const ListBoxTreeItem* item) const;
    std::list<int> GetItemImageIndexes(const ListBoxTreeItem* item) const;
    /// Empty for a plain row.
    CRect GetExpandButtonRect(int row);

    // Pictures and the row button: ListBoxPictures.cpp

    void SetPicture(int row, int column, const unsigned char* bytes, int length, ImageTypes type, int size,
                    BitmapType depth);
    void SetShellIcon(int row, int column, const std::wstring& path);
    CImageList* Pictures() { return pictureList_ ? &pictureList_->Images() : nullptr; }
    void SetRowButton(const unsigned char* bytes, int length, ImageTypes type);
    HICON RowButtonIcon() const { return rowButtonIcon_; }
    /// 0 without a button.
    int RowButtonWidth() const;

    // Sorting and moving rows: ListBoxOrder.cpp

    bool IsSortingEnabled() const { return (Window().GetStyle() & kSortStyles) != 0; }
    void EnableSorting(bool enable);
    bool SortColumn(int column, ListBox::SortMode mode, bool caseSensitive);
    ListBox::SortMode NextSortMode() const;
    void PinRow(int row);

    void EnableDragAndDrop(bool enable);
    bool IsDragAndDropEnabled() const { return ole_.has_value(); }
    bool CanDropOn(int row);
    /// Moves the selected rows to the target row. asChild is for a tree row.
    void DropRows(int target, bool asChild);

    ListBox::Editable editable = ListBox::Editable::No;
    /// Shared, since a function may replace itself while it runs.
    std::map<int, std::shared_ptr<ListBox::SortFunction>> columnSortFuncs;

private:
    static constexpr DWORD kSortStyles = LVS_SORTASCENDING | LVS_SORTDESCENDING;

    /// Keeps the control from drawing for a scope, if wanted, and has it drawn whole afterwards.
    class RedrawPause {
    public:
        RedrawPause(ListBoxMFC& window, bool wanted);
        RedrawPause(const RedrawPause&) = delete;
        RedrawPause& operator=(const RedrawPause&) = delete;
        ~RedrawPause() { End(); }

        void End();

    private:
        ListBoxMFC& window_;
        bool paused_;
    };

    /// Encloses a change of rows or texts. Row heights and column widths follow when the outermost one ends.
    class BulkUpdate {
    public:
        /// A change of many rows is not drawn until it is complete.
        explicit BulkUpdate(ListBoxImpl& list, bool manyRows = false);
        BulkUpdate(const BulkUpdate&) = delete;
        BulkUpdate& operator=(const BulkUpdate&) = delete;
        ~BulkUpdate();

    private:
        ListBoxImpl& list_;
        RedrawPause pause_;
    };

    struct CellEdit {
        int row;
        int column;
        ListBox::EditMode kind;
        std::shared_ptr<BaseGUIObject> editor;
        bool placed = false;  ///< Until then the editor need not hold the cell's text.
        bool ending = false;
        std::optional<ZqDateTime> shownDate;    ///< What a date editor showed when it was placed.
        std::optional<std::wstring> shownText;  ///< What a combo box's edit part, if any, showed when it was placed.
    };

    void ApplyColors();
    void ApplyScrollBars();

    int IdOf(int row) const { return static_cast<int>(Window().GetItemData(row)); }
    /// Null when there is none, which writes trace, if given, to the debugger.
    const ListBoxItemData* FindRecord(int id, int column, const wchar_t* trace = nullptr) const;
    /// The record of an existing cell. One that is missing starts as a copy of the row's.
    ListBoxItemData& Record(int row, int column);
    /// The same for a setter of the host's, after which RemoveItemData has something to remove again.
    ListBoxItemData& RecordToSet(int row, int column);
    int AddRecords(std::list<any> datas, ListBoxTreeItem* item);
    bool WriteText(int row, int column, const std::wstring& text);

    /// These two change the control and leave the records.
    int PutRow(int row, const Texts& texts, int id, int indent);
    void TakeRowOut(int row);
    void OnRowsChanged();
    /// Ends what would not survive the going of these rows: an edit, and their selection. Returns where the rows are
    /// after the slots have run. Rows are in ascending order, here and below.
    std::vector<int> ReleaseRows(std::vector<int> rows);
    void DeleteWithDescendants(const std::vector<int>& rows);
    void ForgetRows();

    /// scrolls is whether the rows reach beyond the client area.
    void ApplyColumnWidths(const CRect& client, bool scrolls);
    std::vector<int> PixelWidths() const;
    void FollowContent();
    int WrappedHeight(CDC& dc, const std::wstring& text, int column);
    int SingleLineHeight();
    void MeasureRows(int first, int count);
    void SetTextHeight(ListBoxItemData& rowRecord, int height);
    int TallestText() const { return rowsByTextHeight_.empty() ? 0 : rowsByTextHeight_.rbegin()->first; }

    ListBox::EditMode EditorKind(int row, int column) const;
    std::shared_ptr<BaseGUIObject> MakeEditor(ListBox::EditMode kind);
    /// What an edit that is saved writes into the cell: the editor's text where the user changed it.
    static std::wstring EditedText(const CellEdit& edit, const std::wstring& cellText, EditEnd how);
    void SaveEditedText(int row, int column, const std::wstring& text);
    bool EditsFrom(int row) const { return edit_ && !edit_->ending && edit_->row >= row; }

    /// Where the item's row really is, plain rows included; -1 when it has none.
    int ShownRow(ListBoxTreeItem& item);
    int LastRowOf(ListBoxTreeItem& item);
    std::vector<int> WithDescendants(const std::vector<int>& rows);
    ListBoxTreeItem* InsertTreeItem(ListBoxTreeItem& parent, int index, int row, const Texts& texts,
                                    std::list<any> datas);
    int PutTreeRow(int row, ListBoxTreeItem& item, int level);
    void FreeTreeItem(ListBoxTreeItem& item);
    void Expand(ListBoxTreeItem& item);
    void Collapse(ListBoxTreeItem& item);
    void IndentRow(int row);
    void UpdateTreeIndents();

    void CreatePictureList(int size, BitmapType depth);
    void SetCellImage(int row, int column, int index);

    void Unpin(Texts texts);
    /// rowsByParent holds every row, under null where it has no parent.
    bool ReorderSiblings(const std::unordered_map<ListBoxTreeItem*, std::vector<int>>& rowsByParent);
    /// order holds the present numbers of all rows, from the new top down.
    bool ReorderRows(const std::vector<int>& order);
    /// Gathers the rows after the row anchor, which may be -1 or one of them.
    void MoveRowsAfter(const std::vector<int>& rows, int anchor);
    void DropTreeItems(ListBoxTreeItem& target, bool asChild);
    void MoveTreeItems(const std::list<ListBoxTreeItem*>& items, ListBoxTreeItem& target, bool asChild);
    void FocusRow(int row);

    bool createSingleSelection_ = true;
    bool applyingScrollBars_ = false;
    Look look_;
    ListBox::CheckMode checkMode_ = ListBox::CheckMode::None;

    ItemDataStore store_;
    int updateDepth_ = 0;
    unsigned rowsVersion_ = 0;

    std::vector<int> columnWidths_;
    bool fitRequested_ = false;
    bool fitting_ = false;
    std::optional<CRect> fittedClient_;

    int itemsHeight_ = 0;
    int rowTextHeight_ = 0;
    int appliedRowHeight_ = 0;
    std::map<int, int> rowsByTextHeight_;  ///< How many rows have each height, so that a deletion need not search.

    std::optional<CellEdit> edit_;
    std::map<ListBox::EditMode, std::shared_ptr<BaseGUIObject>> editors_;
    std::map<int, ListBox::EditMode> columnEditModes_;

    ListTree tree_;
    int rootDepth_ = 0;  ///< 1 when the expand button needs room of its own, beside a picture or a check box.

    std::optional<ItemImageList> pictureList_;
    UniqueIcon rowButtonIcon_;

    bool sortAscending_ = false;
    std::vector<Texts> sortExcludedRows_;
    std::optional<ComScope> ole_;
};

}  // namespace TeskLib
