#pragma once

#include <TeskLib/Any.h>
#include <TeskLib/BaseGUIObject.h>
#include <TeskLib/FontData.h>
#include <TeskLib/RGBColor.h>

namespace TeskLib {

/// A drop-down list of items, with or without an edit part to type in; "QComboBox" in a .ui file.
///
/// Without a window there are no items: the operations on them do nothing, and the queries answer 0, -1, false or
/// nothing. The same holds for an index that names no item. The user cannot choose a separator or a disabled item.
/// Without an edit part, a typed letter chooses the next item that begins with it, and letters typed less than a
/// second apart make a beginning together; each choice emits currentIndexChanged as one from the list does.
class TESKLIB_API ComboBox : public BaseGUIObject {
public:
    class impl;

    Signal<int> currentIndexChanged;  ///< By the user or by code; -1 for no item.
    /// The text of the edit part, with ASCII digits: once for each change of the user's (an undo too), none for a key
    /// that only selects, as Ctrl+A, and for each SetCurrentText, even of the same text.
    Signal<std::wstring> textChanged;
    Signal<std::wstring> textEdited;                  ///< Before textChanged, unless SetCurrentText made the change.
    Signal<std::wstring, std::wstring> textReplaced;  ///< After textChanged, with the previous and the new text.
    Signal<std::wstring> textPasted;                  ///< After a paste that is not refused, with the whole text.
    Signal<int> selectionAdjusted;  ///< After currentIndexChanged, when the user's step has skipped some item.
    Signal<int> listItemPressed;    ///< The left button has gone down on an item of the open list that can be chosen.
    Signal<int> itemButtonClicked;  ///< The same on an item's button; the item is not chosen.

    ComboBox();
    ~ComboBox() override;

    /// Each returns the new item's index, or -1. An index outside the list means its nearer end. A separator is a line,
    /// or a heading when it has a text.
    virtual int AddItem(const std::wstring& text, any data = {});
    virtual int AddSeparator(const std::wstring& text = {}, any data = {});
    virtual int InsertItem(int index, const std::wstring& text, any data = {});
    virtual int InsertSeparator(int index, const std::wstring& text = {}, any data = {});

    /// Deleting the last item makes the one before it current. Deleting another one at or before the current item makes
    /// its successor current.
    void DeleteString(int index);
    /// Removes all items, with their pictures, and the text.
    virtual void Clear();
    /// Separators count as items.
    virtual int Count();

    virtual std::wstring GetItemText(int index);
    /// The first item after start, wrapping round, that has this text in any letter case; -1 when there is none.
    virtual int FindString(const std::wstring& text, int start = -1);

    /// An index that names no item removes the selection.
    virtual void SetCurSel(int index);
    /// -1 also while the edit part holds a text that no item has.
    virtual int GetCurSel();
    /// What the closed box shows; in a numbers-only box, with ASCII digits.
    virtual std::wstring CurrentText();
    /// Makes the item with this text current, in any letter case; item 0 is tried last. Any other text is shown with no
    /// item current, also in a box without an edit part, and currentIndexChanged is not emitted for it.
    virtual void SetCurrentText(const std::wstring& text);

    /// A copy of the host's value for the item.
    virtual any GetItemData(int index);
    virtual bool SetItemData(int index, any data);
    /// False for an item that has never had data, a state, a font or a button.
    virtual bool RemoveItemData(int index);

    /// Enabling a separator makes it an ordinary item.
    void DisableItem(int index, bool disable);
    bool IsItemDisabled(int index);

    /// The size is the font's height in device pixels. An item whose face holds symbols is shown in the box's own font.
    void SetItemFont(int index, const FontData& font);
    FontData GetItemFont(int index);
    /// Changes nothing: the box shows the dialog's font.
    void SetFont(FontData font);

    /// Puts a picture before an item's text. All pictures take the size and depth of the first, and the first mode
    /// other than ByScaleFactor holds from then on. The logical height of iconSize picks the image of an icon file.
    /// Bytes that cannot be decoded take the picture away; a file that cannot be read changes nothing. An item without
    /// a text gets one blank.
    virtual void AddPicture(int index, const unsigned char* bytes, int size, ImageTypes type,
                            ScalePicture mode = ScalePicture::ByScaleFactor, Size iconSize = Size(16, 16),
                            BitmapType depth = BitmapType::Color32);
    virtual void AddPicture(int index, const std::wstring& path, ScalePicture mode = ScalePicture::ByScaleFactor,
                            Size iconSize = Size(16, 16), BitmapType depth = BitmapType::Color32);
    /// The same for a button at the item's end in the open list. A box has pictures or buttons: the first of one kind
    /// removes all of the other.
    virtual void AddButton(int index, const unsigned char* bytes, int size, ImageTypes type);
    virtual void AddButton(int index, const std::wstring& path);

    /// Adds or removes the edit part. That replaces the window, which keeps its items and its state.
    void SetEditable(bool editable);
    /// Hides the arrow and leaves it to the host to open the list, in which Up, Down, Enter and Escape then work.
    void EnableEditListMode(bool enable);
    /// Has Enter append the typed text, unless an item has exactly that text. Ignored while there is no edit part.
    void SetAddToListOnEnterKey(bool add);
    /// Lets only an integer stand in the edit part, by the rules of Edit::OnlyNumbers.
    virtual void OnlyNumbers(bool enable, int minimum, int maximum);
    /// Completes what the user types to an item that begins with it, which becomes current. The text signals report
    /// what was typed, and not the completed text.
    virtual void SetAutoComplete(bool enable);
    virtual bool IsAutoComplete();

    /// Positions count UTF-16 units. Setting one gives the edit part the focus; without that part the queries answer
    /// -1.
    virtual void SetEditSel(int start, int length);
    virtual int SelectionStart();
    virtual int SelectionLength();
    virtual void SetCaretPosition(int position);
    virtual int GetCaretPosition();

    /// The system's own balloon at the caret; false without an edit part, and when the control declines.
    bool ShowBalloonTip(const std::wstring& title, const std::wstring& text, BalloonTipIconType icon);
    bool HideBalloonTip();

    /// How many items the open list shows without scrolling; 10 at first.
    virtual void SetMaxVisibleItems(int count);
    virtual int GetMaxVisibleItems();
    /// Makes the open list wide enough for the items that it has now, each in its own font.
    virtual void AdjustItemWidth();
    virtual void ShowDropDown(bool show);
    bool GetDroppedState();

    /// The colour operations leave a locked palette entry alone.
    virtual void SetTextColor(SkinManagerColor color);
    virtual void SetSeparatorColor(RGBColor color);
    virtual void SetSelectedItemTextColor(SkinManagerColor color);
    /// Also the colour of the frame while the box has the focus.
    virtual void SetSelectedItemBgColor(RGBColor color);
    /// kUnsetColor leaves the edit part's colour as it is.
    virtual void SetBackgroundColor(SkinManagerColor normal, SkinManagerColor disabled,
                                    SkinManagerColor editPart = kUnsetColor);
    /// The button of a box with an edit part, under the mouse. Resetting gives it the colour of the frame there.
    virtual void SetDropDownButtonBackgroundColor(SkinManagerColor color);
    virtual void ResetDropDownButtonBackgroundColor();
    /// In device pixels; a negative radius is ignored.
    void SetBorderRadius(int radius);

    /// The window object, which stays the same when SetEditable replaces its window.
    Platform::CWnd* GetWndPtr();
};

}  // namespace TeskLib
