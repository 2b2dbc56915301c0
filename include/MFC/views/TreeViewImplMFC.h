#pragma once

#include "MFC/platform/ToolTipCtrl.h"
#include "MFC/views/ItemImageList.h"
#include "MFC/views/TreeViewMFC.h"

#include <TeskLib/Edit.h>
#include <TeskLib/Label.h>

namespace TeskLib {

class TreeView::impl : public WidgetImpl<TreeViewMFC> {
public:
    static constexpr int kSkinSelectionBack = -2;
    static constexpr int kNoSelectionBack = -1;

    impl();

    bool Create(HWND parent) override;
    CWnd* OuterWindow() override;
    Size IdealSize() override;
    Size MinimumIdealSize() override;
    void ApplyUiSettings(const UiSettings& settings) override;
    /// Lets go of the windows that belong to the tree's.
    void OnWindowDestroyed();

    HTREEITEM AddItem(const std::wstring& text, any data);
    HTREEITEM InsertItem(const std::wstring& text, HTREEITEM parent, HTREEITEM insertAfter, any data);
    HTREEITEM AddSubItem(const std::wstring& text, any data, HTREEITEM parent);
    int AddItems(const ItemList& list);
    int InsertItems(const ItemList& list, HTREEITEM parent, HTREEITEM insertAfter);
    int AddSubItems(const ItemList& list, HTREEITEM parent);
    bool RemoveItem(HTREEITEM item);
    bool RemoveAllItems(bool removePictures);
    void SetUpdatesEnabled(bool enable);

    int ChildCount(HTREEITEM item, bool recursive);
    HTREEITEM VisibleTopLevelItem(HTREEITEM item);
    HTREEITEM HitTest(Point point, unsigned* flags);
    std::wstring GetItemText(HTREEITEM item);
    bool SetItemText(HTREEITEM item, const std::wstring& text);
    any GetItemData(HTREEITEM item);
    bool StoreItemData(HTREEITEM item, any data);

    void SetCurrentItem(HTREEITEM item);
    void SelectItem(HTREEITEM item, bool select);
    void SetCheckMode(CheckMode mode);
    CheckMode GetCheckMode() const { return checkMode_; }
    std::list<HTREEITEM> CheckedItems();
    bool EnableRowsDragAndDrop(bool enable);
    bool IsRowsDragAndDrop() const { return rowsDragAndDrop_; }
    bool SetSortFunc(const SortFunction& before);
    void SortChildren(HTREEITEM item, bool recursive);

    bool singleRoot = false;
    bool virtualMode = false;
    bool editItemsEnabled = false;

    // TreeViewEditing.cpp

    Edit* EditLabel(HTREEITEM item);
    void EndEditLabel(bool save);
    void OnEditorLostFocus(BaseGUIObject& editor) override;
    void EndEditing(bool save) override { EndEditLabel(save); }
    void DisableEditLabel(HTREEITEM item, bool disable);
    bool IsDisabledEditLabel(HTREEITEM item);
    bool CanEdit(HTREEITEM item);
    HTREEITEM EditedItem() const { return edit_ ? edit_->item : nullptr; }
    /// Also while the item being edited has been removed.
    bool IsEditingLabel() const { return edit_ != nullptr; }
    void OnItemDeleted(HTREEITEM item);

    // TreeViewHeader.cpp: the header label and the tooltips.

    void SetHeaderLabel(const std::wstring& text);
    void ShowHeader(bool show);
    bool IsHeaderVisible() const { return headerVisible_; }
    void Show(bool show, bool updateLayout) override;
    void MoveWindow(int x, int y, int width, int height, bool repaint) override;
    /// A splitter has made the tree fill a pane, of which the header needs its share.
    void ArrangeContents() override;

    void SetItemTooltip(HTREEITEM item, const std::wstring& text);
    std::wstring GetItemToolTip(HTREEITEM item);
    void SetItemToolTipMaxWidth(int width);
    void TrackToolTips(CPoint point, const MSG& mouse);
    void HideToolTips();
    bool IsLabelTip(HWND window) const { return window && window == labelTip_.GetSafeHwnd(); }

    // TreeViewLook.cpp

    void SetStyle(StyleFlag remove, StyleFlag add);
    FontData GetFont();
    void SetFont(const FontData& font, bool applyToItems);
    FontData GetItemFont(HTREEITEM item);
    void SetItemFont(HTREEITEM item, const FontData& font);
    void SetItemBold(HTREEITEM item, bool bold);
    void SetItemHeight(int pixels);
    /// The font in which the item is drawn; none where that is the control's.
    CFont MakeItemFont(HTREEITEM item);
    /// The same, underlined when hot.
    CFont MakeItemFont(HTREEITEM item, bool hot);

    void UpdateColors() override;
    /// Puts the tree into the frame of skinned scroll bars, or takes it out, as its skin asks.
    void ApplyScrollBars();
    /// Gives the control its background colour, and returns that.
    COLORREF ApplyBackgroundColor();
    void SetBackgroundColor(const RGBColor& color);
    void SetTextColor(int color, bool applyToItems);
    int GetTextColor();
    void SetItemTextColor(HTREEITEM item, int color);
    int GetItemTextColor(HTREEITEM item);
    void SetSelectionColors(int text, int back);
    int SelectionTextColor() const { return selectionTextColor_; }
    int SelectionBackColor() const { return selectionBackColor_; }

    int AddPictureFromFile(HTREEITEM item, const std::wstring& path, int pictureSize, BitmapType depth);
    int AddPictureFromBytes(HTREEITEM item, const unsigned char* bytes, int size, ImageTypes type, int pictureSize,
                            BitmapType depth, const std::wstring& path);
    bool SetPicture(HTREEITEM item, int index);
    std::wstring GetItemPicturePath(HTREEITEM item);
    /// Null until a picture has been added.
    CImageList* Pictures() { return pictureList_ ? &pictureList_->Images() : nullptr; }

    // TreeViewWordWrap.cpp

    void EnableWordWrapText(bool wrap);
    bool IsWordWrap() const { return wordWrap_; }
    /// The size of the item's text in its font; with word wrap, broken at the window's edge.
    CSize MeasureItemText(HTREEITEM item);
    /// How far the item's text lies inside its label.
    int TextInset(HTREEITEM item);
    /// Where the item's lines and button end, in the unscrolled tree.
    int IndentOf(HTREEITEM item);
    void UpdateItemLines(HTREEITEM item);
    void UpdateAllItemLines();
    void OnWidthChanged();

    /// What the control leaves between a picture and the label.
    static constexpr int kPictureGap = 3;

protected:
    void OnOutlivingOwner() override;

private:
    struct LabelEdit {
        HTREEITEM item = nullptr;
        CFont font;
        Edit editor;
    };

    struct Header {
        CFont font;
        Label label;
        int height = 0;  ///< The room that it has taken from the tree; 0 while it is hidden.
        bool hasText = false;
    };

    HTREEITEM Insert(const std::wstring& text, HTREEITEM parent, HTREEITEM after, any data, int picture);
    int InsertEach(const ItemList& list, const std::function<HTREEITEM(const std::wstring&, const any&)>& insert);
    void SortOneLevel(HTREEITEM parent, const SortFunction& before);

    CRect EditorRect(HTREEITEM item);

    bool EnsureHeaderLabel();
    /// Shows the header while it is to be visible and has a text, and hides it otherwise.
    void UpdateHeaderRoom();
    void PlaceHeader(const CRect& whole);
    void UpdateHeaderColors();
    void TrackItemTip(HTREEITEM item, const MSG& mouse);
    void TrackLabelTip(const TTTOOLINFOW& tool, const MSG& mouse);

    LOGFONTW StyledFont(const FontData& font);
    int HeightOfFont(const LOGFONTW& font);
    void StoreItemFont(HTREEITEM item, const FontData& change);
    bool UpdateItemHeight();

    void UpdateLineCount(HTREEITEM item);

    CheckMode checkMode_ = CheckMode::None;
    bool rowsDragAndDrop_ = false;
    SortFunction sortFunc_;
    std::unique_ptr<LabelEdit> edit_;

    bool headerVisible_ = true;
    std::shared_ptr<Header> header_;
    const std::shared_ptr<CToolTipCtrl> toolTip_ = std::make_shared<CToolTipCtrl>();
    std::wstring toolTipText_;
    int toolTipMaxWidth_ = -1;
    CToolTipCtrl labelTip_;  ///< Asks the window for its texts, so it shows only what a host's subclass answers.
    TTTOOLINFOW labelTool_{};

    CFont treeFont_;
    int textColor_ = -1;
    int selectionTextColor_ = -1;
    int selectionBackColor_ = kSkinSelectionBack;
    std::unique_ptr<ItemImageList> pictureList_;

    bool wordWrap_ = false;
    bool wrapping_ = false;
    bool applyingScrollBars_ = false;
    int wrappedWidth_ = 0;
};

}  // namespace TeskLib
