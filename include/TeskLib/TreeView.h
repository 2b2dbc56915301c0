#pragma once

#include <TeskLib/Any.h>
#include <TeskLib/BaseGUIObject.h>
#include <TeskLib/Event.h>
#include <TeskLib/FontData.h>
#include <TeskLib/RGBColor.h>
#include <TeskLib/VirtTreeItem.h>

#include <list>
#include <tuple>
#include <vector>

namespace TeskLib {

class Edit;

/// A tree of items with texts, pictures, check boxes and data; "QTreeView" in a .ui file. In the dark, palette-map and
/// custom skins it draws its own scroll bars, as a list box does.
///
/// Items are the handles of the system's tree control, and last as long as its window. Given a handle that is null,
/// deleted or another tree's, an operation does nothing and answers null, false, zero or empty, unless it says
/// otherwise. A slot may change the tree or destroy it.
class TESKLIB_API TreeView : public BaseGUIObject {
public:
    class impl;

    enum class CheckMode { None = 0, CheckBoxes = 1 };

    /// The control's TVS_ styles, to be joined with |.
    enum class StyleFlag : unsigned long {
        None = 0,
        HasButtons = TVS_HASBUTTONS,
        HasLines = TVS_HASLINES,
        LinesAtRoot = TVS_LINESATROOT,
        ShowSelectionAlways = TVS_SHOWSELALWAYS,
        TrackSelect = TVS_TRACKSELECT,
        SingleExpand = TVS_SINGLEEXPAND,
        FullRowSelect = TVS_FULLROWSELECT,
        NoScroll = TVS_NOSCROLL,
        NoHorizontalScroll = TVS_NOHSCROLL,
    };
    friend constexpr StyleFlag operator|(StyleFlag first, StyleFlag second)
    {
        return static_cast<StyleFlag>(static_cast<unsigned long>(first) | static_cast<unsigned long>(second));
    }

    /// The text, data and picture index (negative for none) of each new item.
    using ItemList = std::list<std::tuple<const std::wstring, any, int>>;
    /// Whether the first text and data belong before the second.
    using SortFunction = std::function<bool(std::wstring, any, std::wstring, any)>;
    using CanMoveFunction = std::function<bool(_TREEITEM* target, std::vector<_TREEITEM*>& items, bool asSibling)>;

    Signal<_TREEITEM*> itemClicked;  ///< On its picture, label or check box, which has not toggled yet.
    Signal<_TREEITEM*> itemExpanded;
    Signal<_TREEITEM*> itemCollapsed;
    Signal<_TREEITEM*> itemCheckChanged;  ///< By the user; its descendants and its parent have followed.
    Signal<Event::Key> keyReleased;       ///< Any key, while the tree has the focus.
    Signal<_TREEITEM*> selectionChanged;  ///< For the new current item, and for items that leave the selection.
    Signal<_TREEITEM*> itemRightClicked;  ///< When the button is released on the item.
    Signal<_TREEITEM*> itemDoubleClicked;
    /// Before a drop: the target, the items, and whether they become its siblings.
    Signal<_TREEITEM*, std::vector<_TREEITEM*>&, bool> itemsMoving;
    /// After it, with the items' new handles.
    Signal<_TREEITEM*, std::vector<_TREEITEM*>&, bool> itemsMoved;
    Signal<_TREEITEM*, std::wstring> itemTextSet;                    ///< With the text as the control holds it.
    Signal<_TREEITEM*, std::wstring, std::wstring> itemTextChanged;  ///< Right after it, with the old and the new text.
    Signal<_TREEITEM*> labelEditStarted;
    Signal<_TREEITEM*, Edit*> labelEditorShown;
    Signal<_TREEITEM*> labelEditEnded;  ///< Saved or not.
    Signal<_TREEITEM*> itemRemoved;     ///< While the item still has its text and data.
    Signal<> allItemsRemoved;           ///< Before they go.
    Signal<> selectionChangeStarted;    ///< Before the user changes a multiple selection.
    Signal<> selectionChangeFinished;

    // Never emitted, since the tree shows no virtual items.
    Signal<VirtTreeItem*> virtualItemClicked;
    Signal<VirtTreeItem*> virtualItemDoubleClicked;
    Signal<VirtTreeItem*> virtualItemRightClicked;
    Signal<VirtTreeItem*> virtualItemCheckChanged;
    Signal<VirtTreeItem*> virtualSelectionChanged;

    TreeView();
    ~TreeView() override;

    // The header: a label above the tree, which takes its room from the widget's rectangle.

    /// An empty text is ignored. The header shows only once it has a text, and only while it is visible.
    virtual void SetHeaderLabel(const std::wstring& text);
    /// The header is visible at first. Showing it takes its height from the top of the widget's rectangle, which
    /// keeps its place and size, and hiding it gives that height back to the tree; in a layout or a splitter, that
    /// rectangle is the place they give the widget.
    virtual void SetHeaderVisible(bool visible);
    /// What SetHeaderVisible asked for, whether or not the header has a text to be shown.
    virtual bool IsHeaderVisible();

    // Adding and removing. An insertion answers null when it is refused; a bulk one, the number of new items.

    /// Appends a sibling of the current item; without one, a top-level item.
    virtual _TREEITEM* AddItem(const std::wstring& text, any data);
    virtual int AddItems(ItemList& items);
    /// A null parent or TVI_ROOT means the top level. insertAfter is an item, TVI_LAST, or TVI_FIRST or null for the
    /// front.
    virtual _TREEITEM* InsertItem(const std::wstring& text, _TREEITEM* parent, _TREEITEM* insertAfter, any data);
    virtual int InsertItems(ItemList& items, _TREEITEM* parent, _TREEITEM* insertAfter);
    /// Appends a child. A null parent means the current item.
    virtual _TREEITEM* AddSubItem(const std::wstring& text, any data, _TREEITEM* parent);
    virtual int AddSubItems(ItemList& items, _TREEITEM* parent);
    /// Removes the item with all below it. itemRemoved reports the item alone.
    virtual bool RemoveItem(_TREEITEM* item);
    virtual bool RemoveAllItems(bool removePictures);
    /// Refuses a second top-level item, whether it is inserted or dropped.
    void SetSingleRoot(bool single);
    bool IsSingleRoot();
    /// False holds back painting and measuring, which makes a large fill much faster.
    void SetUpdatesEnabled(bool enable);

    // The structure.

    /// All items, on every level.
    virtual int Count();
    /// With recursive, all descendants.
    int ChildCount(_TREEITEM* item, bool recursive);
    virtual bool ItemHasChildren(_TREEITEM* item);
    /// The first top-level item.
    virtual _TREEITEM* GetRootItem();
    virtual _TREEITEM* GetParentItem(_TREEITEM* item);
    // The parentheses keep a macro of windowsx.h away.
    virtual _TREEITEM*(GetFirstChild)(_TREEITEM* item);
    virtual _TREEITEM* NextSibling(_TREEITEM* item);
    virtual _TREEITEM* PrevSibling(_TREEITEM* item);
    /// The topmost ancestor, or the item itself.
    virtual _TREEITEM* GetTopLevelItem(_TREEITEM* item);
    /// The same, but null when that item has scrolled out at the top.
    virtual _TREEITEM* VisibleTopLevelItem(_TREEITEM* item);
    /// Emits itemExpanded only at an item's first expansion, as the control does.
    virtual void SetExpanded(_TREEITEM* item, bool expand);
    virtual bool IsExpanded(_TREEITEM* item);
    /// The item at a client point. flags, which may be null, receives the TVHT_ bits.
    virtual _TREEITEM* HitTest(Point point, unsigned int* flags);
    /// The row or the label, in client coordinates; all zero for an item under a collapsed one.
    virtual Rect GetItemRect(_TREEITEM* item, bool textOnly);

    // Texts, data and tooltips.

    /// Without bidirectional marks.
    virtual std::wstring GetItemText(_TREEITEM* item);
    /// Exactly as the control holds it.
    virtual std::wstring GetItemTextRaw(_TREEITEM* item);
    /// A text that is shorter than the old one also causes an itemRemoved, for a temporary item.
    virtual bool SetItemText(_TREEITEM* item, const std::wstring& text);
    /// A copy; empty when there is none.
    virtual any GetItemData(_TREEITEM* item);
    /// False, and no change, for an empty value.
    virtual bool SetItemData(_TREEITEM* item, any data);
    virtual bool RemoveItemData(_TREEITEM* item);
    /// Shown while the mouse rests on the item's label. An empty text removes it.
    void SetItemTooltip(_TREEITEM* item, const std::wstring& text);
    std::wstring GetItemToolTip(_TREEITEM* item);
    /// In device pixels, from 51 to 32766; any other width is ignored.
    void SetItemToolTipMaxWidth(int width);
    /// Switches off the control's own tips, which show a label that is cut off.
    void DisableAutomaticTooltips(bool disable);

    // The selection and the check boxes.

    /// The item that has the caret.
    virtual _TREEITEM* CurrentItem();
    /// Makes the item the only selected one and gives the tree the focus. Null leaves no item selected or current.
    virtual void SetCurrentItem(_TREEITEM* item);
    /// With multiple selection, an item under a selected one is not selected, and the item's descendants are
    /// deselected.
    virtual void SelectItem(_TREEITEM* item, bool select);
    virtual bool IsSelectedItem(_TREEITEM* item);
    /// In the order in which they were selected.
    virtual std::list<_TREEITEM*> SelectedItems();
    /// Lets Ctrl add items, and Shift runs of siblings. Switching it off leaves only the current item selected.
    void SetMultiSelection(bool multiple);
    bool IsSetMultiSelection();
    /// Check boxes also switch multiple selection on and drag and drop off. Does nothing without the window.
    virtual void SetCheckMode(CheckMode mode);
    virtual CheckMode GetCheckMode();
    /// Changes this item alone, and emits nothing.
    virtual void SetCheck(_TREEITEM* item, bool checked);
    virtual bool GetCheck(_TREEITEM* item);
    /// Parents before their children, collapsed ones included.
    virtual std::list<_TREEITEM*> CheckedItems();

    // Editing labels.

    /// Lets a click on the selected item, and EditLabel, start an edit. Off at first.
    virtual void EnableEditItems(bool enable);
    virtual bool IsEnabledEditItems();
    /// Saves a running edit and starts one. The editor is the tree's and lasts until the edit ends; null when refused.
    /// A click on a button saves a running edit, as the editor loses the focus; a dialog ended otherwise, by Done from
    /// code or its close button, ends the edit before it ends: any state but Cancel saves it before FilterDone, Cancel
    /// discards it after.
    Edit* EditLabel(_TREEITEM* item);
    void EndEditLabel(bool save);
    void DisableEditLabel(_TREEITEM* item, bool disable);
    bool IsDisabledEditLabel(_TREEITEM* item);

    // Moving and sorting.

    /// Lets the user drag the selected items onto a label, to become its first children, or just before it, to follow
    /// it. They are copied there, so their handles change. A press on the current item drags that one alone. False, and
    /// off, while there are check boxes.
    bool EnableRowsDragAndDrop(bool enable);
    bool IsEnableRowsDragAndDrop();
    /// A drop is refused when canMove answers false or throws; what it throws is written to the log.
    void SetDragAndDropCanMove(const CanMoveFunction& canMove);
    /// False in virtual mode. The function is asked only about items with data; those without go first, in the order
    /// that they had. A pair for which the function throws keeps its order, and the exception is written to the log.
    bool SetSortFunc(const SortFunction& before);
    /// TVI_ROOT sorts the top level. Does nothing without a sort function.
    void SortChildren(_TREEITEM* item, bool recursive);

    // Pictures. The first one fixes the size (in logical pixels) and the depth of all.

    /// Returns the picture's index, or -1 when it cannot be read. A null item only adds it, for SetPicture.
    virtual int AddPicture(_TREEITEM* item, const unsigned char* bytes, int size, ImageTypes type, int pictureSize,
                           BitmapType depth);
    virtual int AddPicture(_TREEITEM* item, const std::wstring& path, int pictureSize, BitmapType depth);
    /// Index 0 is a blank picture. False for a negative index, and before the first AddPicture.
    virtual bool SetPicture(_TREEITEM* item, int index);
    /// Empty unless the item's picture came from a file.
    virtual std::wstring GetItemPicturePath(_TREEITEM* item);

    // The look. Colours given as int are COLORREF values.

    /// Adding FullRowSelect adds nothing else, and removes HasLines.
    void SetStyle(StyleFlag remove, StyleFlag add);
    /// Applies the fields that are set; with applyToItems also to every item that has a font or colour of its own.
    void SetFont(const FontData& font, bool applyToItems);
    FontData GetFont();
    /// Applies the fields that are set. All rows grow to fit the largest font.
    void SetItemFont(_TREEITEM* item, const FontData& font);
    FontData GetItemFont(_TREEITEM* item);
    void SetItemBold(_TREEITEM* item, bool bold);
    bool IsItemBold(_TREEITEM* item);
    /// Until this is called, a tree has the colour of its dialog.
    void SetBackgroundColor(RGBColor color);
    /// With applyToItems, also for every item that has a font or colour of its own.
    void SetTextColor(int color, bool applyToItems);
    int GetTextColor();
    /// A negative colour means the tree's.
    void SetItemTextColor(_TREEITEM* item, int color);
    /// -1 for an invalid item.
    int GetItemTextColor(_TREEITEM* item);
    /// For a tree that has the focus. A negative text means the skin's; a back of -1 means none, and of -2 the skin's.
    void SetSelectionColors(int text, int back);
    /// In logical pixels. SetFont and SetItemFont work the height out anew.
    void SetItemHeight(int height);
    int GetItemHeight();
    /// Breaks long texts into lines, in place of a horizontal scroll bar.
    void EnableWordWrapText(bool wrap);
    bool IsEnabledWordWrapText();

    // Virtual items. The tree shows and stores none: the mode only decides which SetSortFunc succeeds, and the other
    // operations do nothing and answer null, false, zero or empty, unless they say otherwise.

    void SetVirtualMode(bool enable);
    bool IsVirtualModeEnabled();
    /// True in virtual mode.
    bool SetSortFunc(const std::function<bool(VirtTreeItem*, VirtTreeItem*)>& before);
    VirtTreeItem* AddVirtualTreeItem(const std::wstring& text, VirtTreeItem* parent, any data);
    virtual void RemoveAllVirtualItems();
    void UpdateVirtualView();
    VirtTreeItem* RootItem();
    VirtTreeItem* GetParentItem(VirtTreeItem* item);
    VirtTreeItem* GetChildItem(VirtTreeItem* item, int index);
    int ChildCount(VirtTreeItem* item);
    /// -1.
    int GetLevel(VirtTreeItem* item);
    VirtTreeItem* CurrentVirtualItem();
    void SetCurrentVirtualItem(VirtTreeItem* item);
    void SortVirtChildren(VirtTreeItem* item, bool recursive);
    virtual void SetExpanded(VirtTreeItem* item, bool expand);
    virtual bool IsExpanded(VirtTreeItem* item);
    virtual std::wstring GetItemText(VirtTreeItem* item);
    virtual bool SetItemText(VirtTreeItem* item, const std::wstring& text);
    void SetBoldTextPosition(VirtTreeItem* item, int start, int length);
    virtual any GetItemData(VirtTreeItem* item);
    /// True.
    virtual bool SetItemData(VirtTreeItem* item, any data);
    virtual bool SetItemTooltip(VirtTreeItem* item, const std::wstring& text);
    void EnableVirtualItemCheckboxes(bool enable);
    void SetCheck(VirtTreeItem* item, bool checked, bool recursive);
    virtual bool GetCheck(VirtTreeItem* item);
    void SetCheckAllVirtualItems(bool checked);
    bool IsCheckedAllVirtualItems();
    /// -1 for bytes that cannot be a picture.
    virtual int AddPicture(VirtTreeItem* item, const unsigned char* bytes, int size, ImageTypes type, int pictureSize,
                           BitmapType depth);
    virtual int AddPicture(VirtTreeItem* item, const std::wstring& path, int pictureSize, BitmapType depth);
    virtual bool SetPicture(VirtTreeItem* item, int index);
    virtual std::wstring GetItemPicturePath(VirtTreeItem* item);
};

}  // namespace TeskLib
