/*
 * Gives cells their pictures and rows their button. The picture list is created by the first
 * picture that is set, with that picture's size and depth, and later ones are added to it. The row
 * button lives in an extra column behind the real ones, whose width is taken from the last real
 * column.
 */
#include "MFC/views/ListBoxImplMFC.h"

#include "core/Dpi.h"
#include "core/ReadingDirection.h"

#include <algorithm>

namespace TeskLib {

namespace {

constexpr int kRowButtonSide = 16;

}  // namespace

void ListBoxImpl::CreatePictureList(int size, BitmapType depth)
{
    pictureList_.emplace(size, depth, Window().GetBkColor());
    // Without images the object is dropped again, so that pictureList_ being set means that there
    // is a usable list.
    if (!pictureList_->Images()) {
        pictureList_.reset();
        return;
    }
    Window().SetSmallImageList(pictureList_->Images());
    UpdateTreeIndents();
    MeasureAllRows();
}

void ListBoxImpl::SetPicture(int row, int column, const unsigned char* bytes, int length, ImageTypes type, int size,
                             BitmapType depth)
{
    if (bytes && !pictureList_ && IsCell(row, column))
        CreatePictureList(size, depth);
    if (!pictureList_ || !IsCell(row, column))
        return;

    // Null bytes give the index -1, which takes the picture away. A picture that cannot be added
    // leaves the old one in place.
    const int index = bytes ? pictureList_->AddPicture(bytes, length, type, size, &Window(), {}, IsRightToLeft()) : -1;
    if (bytes && index < 0)
        return;
    SetCellImage(row, column, index);
    // The item keeps the index as well, because the painter takes the picture beside an expand
    // button from there.
    if (ListBoxTreeItem* item = GetTreeItem(row))
        item->columnImages[column] = index;
    UpdateTreeIndents();
}

void ListBoxImpl::SetCellImage(int row, int column, int index)
{
    if (ColumnCount() > 1 && !Window().HasExtendedStyle(LVS_EX_SUBITEMIMAGES))
        Window().SetExtendedStyle(LVS_EX_SUBITEMIMAGES, true);
    Window().SetItemImage(row, column, index);
}

void ListBoxImpl::SetShellIcon(int row, int column, const std::wstring& path)
{
    // The icon comes in device pixels already.
    if (const auto icon = ShellIcon::Of(path)) {
        SetPicture(row, column, icon->bmp.data(), static_cast<int>(icon->bmp.size()), ImageTypes::Bmp,
                   Unscaled(icon->height), BitmapType::Color24);
    }
}

int ListBoxImpl::RowButtonWidth() const
{
    return rowButtonIcon_ ? Scaled(kRowButtonSide) : 0;
}

void ListBoxImpl::SetRowButton(const unsigned char* bytes, int length, ImageTypes type)
{
    if (!Handle())
        return;
    UniqueIcon icon;
    if (bytes) {
        const CBitmap picture(TeskLibUtils::GetBitmap(bytes, length, type, Scaled(kRowButtonSide)));
        icon.Reset(picture ? TeskLibUtils::HBitmatToHIcon(picture) : nullptr);
        if (!icon)
            return;
    }

    const int oldWidth = RowButtonWidth();
    rowButtonIcon_ = std::move(icon);
    // Showing a button 16 pixels wide gives a growth of 16, which the last column loses; removing
    // it gives -16 and the column gets them back. Exchanging one icon for another gives 0 and
    // leaves the columns alone.
    if (const int growth = RowButtonWidth() - oldWidth; growth != 0) {
        if (rowButtonIcon_)
            Window().InsertColumn(ColumnCount(), {}, RowButtonWidth());
        else
            Window().DeleteColumn(ColumnCount());
        const int last = ColumnCount() - 1;
        Window().SetColumnWidth(last, std::max(Window().GetColumnWidth(last) - growth, 0));
    }
    Window().Invalidate();
}

}  // namespace TeskLib
