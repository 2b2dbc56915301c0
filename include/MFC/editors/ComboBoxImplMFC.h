#pragma once

#include "MFC/editors/ComboBoxMFC.h"
#include "MFC/editors/OnlyNumbersSettings.h"
#include "core/ItemDataStore.h"

#include <TeskLib/platform/ImageList.h>

namespace TeskLib {

/// What the native control cannot hold of an item. An ordinary item without any of it has no record.
struct ComboBoxInternalItemData {
    enum class State { Separator = 1, Disabled = 2, Ordinary = 3 };

    /// The font that the item is shown in, made from the box's own; null when it is that one.
    CFont MakeFont(HFONT boxFont) const;

    State state = State::Ordinary;
    any data;
    FontData font;
    int buttonImage = -1;
};

class ComboBox::impl : public WidgetImpl<ComboBoxMFC> {
public:
    using Record = ComboBoxInternalItemData;

    impl();

    bool Create(HWND parent) override;
    Size IdealSize() override;
    Size MinimumIdealSize() override;
    void PlaceInLayout(const Rect& rect) override;
    void UpdateColors() override;
    void ApplyUiSettings(const UiSettings& settings) override;
    bool IsTextInput() const override { return true; }
    void BeforeFocusOutEvent() override { NormalizeEditText(); }
    void OnPasted() override;

    /// An index outside the list means its nearer end. Returns the new item's index, or a negative error.
    int InsertItem(int index, const std::wstring& text, any data, Record::State state);
    int AppendItem(const std::wstring& text, any data, Record::State state);
    void DeleteString(int index);
    void Clear();

    int GetCurSel() const;
    void SetCurSel(int index);
    std::wstring CurrentText() const;
    void SetCurrentText(const std::wstring& text);

    /// Null for an item without a record.
    std::shared_ptr<Record> GetItemRecord(int index) const;
    /// Null only when there is no such item.
    std::shared_ptr<Record> EnsureItemRecord(int index);
    Record::State StateOf(int index) const;
    bool IsSelectable(int index) const { return StateOf(index) == Record::State::Ordinary; }
    void DisableItem(int index, bool disable);
    void SetItemFont(int index, const FontData& font);

    void AddPicture(int index, const unsigned char* bytes, int size, ImageTypes type, ScalePicture mode, Size iconSize,
                    BitmapType depth);
    void AddButton(int index, const unsigned char* bytes, int size, ImageTypes type);
    /// The pictures, or the buttons; null while there are none.
    const CImageList& Images() const { return images_; }

    void SetEditable(bool editable);
    bool IsEditable() const { return editable_; }
    void SetEditSel(int start, int end);
    /// Shows the beginning of the text, and in a numbers-only box turns its digits into ASCII.
    void NormalizeEditText();

    void AdjustItemWidth();
    void AssignColor(Palette entry, const SkinManagerColor& color);

    OnlyNumbersSettings numbersOnly;
    bool autoComplete = false;
    int maxVisibleItems = 10;
    /// What a box without an edit part shows while no item is current.
    std::wstring pendingText;

private:
    enum class ImageUse { Pictures, Buttons };

    bool CreateWithItemsOf(const OldWindow& old, bool editable);
    int InsertWithRecord(int index, const std::wstring& text, any data, Record::State state);

    void UseImagesFor(ImageUse use);
    /// Stores the image in place of the one at index, or as a new one when that is negative. Returns its index.
    int StoreImage(CBitmap image, int index, BitmapType depth);
    void DropImages();
    void GiveImagesToWindow(HIMAGELIST images);

    bool editable_ = false;
    int minimumContentsLength_ = 0;
    ItemDataStore itemData_;
    CImageList images_;
    ImageUse imageUse_ = ImageUse::Pictures;
    CSize imageSize_;
    ScalePicture pictureScaleMode_ = ScalePicture::ByScaleFactor;
};

}  // namespace TeskLib
