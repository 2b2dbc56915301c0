// The pictures and the buttons of a combo box's items, which take turns in one image list.

#include "MFC/editors/ComboBoxImplMFC.h"
#include "core/Dpi.h"

namespace TeskLib {

void ComboBox::impl::AddPicture(int index, const unsigned char* bytes, int size, ImageTypes type, ScalePicture mode,
                                Size iconSize, BitmapType depth)
{
    ComboBoxMFC& box = Window();
    if (!box.HasItem(index))
        return;
    UseImagesFor(ImageUse::Pictures);
    if (pictureScaleMode_ == ScalePicture::ByScaleFactor)
        pictureScaleMode_ = mode;

    CBitmap picture(TeskLibUtils::GetBitmap(bytes, size, type, Scaled(iconSize.height)));
    if (picture) {
        const int buttonAndFrame = Scaled(1) * 20 + 8;
        const int width = std::max(box.GetClientRect().Width(), MinimumSize().width) - buttonAndFrame;
        const CRect target(0, 0, width, box.GetItemHeight(CComboBox::kField));
        picture.Reset(TeskLibUtils::ScaleBitmap(picture, pictureScaleMode_, target, &box, true));
    }
    const int image = StoreImage(std::move(picture), box.GetItemImage(index), depth);
    box.SetItemImage(index, image < 0 ? I_IMAGENONE : image);
    box.Redraw();
    if (image >= 0 && box.GetLBText(index).empty())
        box.SetItemText(index, L" ");
}

void ComboBox::impl::AddButton(int index, const unsigned char* bytes, int size, ImageTypes type)
{
    constexpr int kIconSize = 16;

    const auto record = EnsureItemRecord(index);
    if (!record)
        return;
    UseImagesFor(ImageUse::Buttons);
    CBitmap button(TeskLibUtils::GetBitmap(bytes, size, type, Scaled(kIconSize)));
    record->buttonImage = StoreImage(std::move(button), record->buttonImage, BitmapType::Color32);
    Window().Redraw();
}

void ComboBox::impl::UseImagesFor(ImageUse use)
{
    if (std::exchange(imageUse_, use) == use)
        return;
    DropImages();
    imageSize_ = {};
    // A button takes no room before the text of the edit part.
    Window().SetExtendedStyle(CBES_EX_NOEDITIMAGEINDENT, use == ImageUse::Buttons ? CBES_EX_NOEDITIMAGEINDENT : 0);
}

int ComboBox::impl::StoreImage(CBitmap image, int index, BitmapType depth)
{
    constexpr int kInitialImages = 10;
    constexpr int kGrowth = 100;

    if (!image)
        return -1;
    const BITMAP info = GetBitmapInfo(image);
    const CSize size(info.bmWidth, info.bmHeight);
    if (imageSize_ == CSize())
        imageSize_ = size;
    // The ILC_COLOR flags are the numbers of bits.
    if (!images_ && !images_.Create(imageSize_.cx, imageSize_.cy, static_cast<UINT>(depth), kInitialImages, kGrowth))
        return -1;

    // An image list refuses a narrower bitmap and cuts a wider one into several images. The box's own window would keep
    // the height from being stretched.
    if (size != imageSize_) {
        CWnd* parent = CWnd::FromHandle(Window().GetParent());
        image.Reset(TeskLibUtils::ScaleBitmap(image, ScalePicture::Stretch, CRect({}, imageSize_), parent, true));
    }
    if (!image)
        return -1;
    if (index >= 0 && images_.Replace(index, image.Get()))
        return index;

    // The control measures the list by its first image.
    index = images_.Add(image.Get());
    if (index == 0)
        GiveImagesToWindow(images_);
    return index;
}

void ComboBox::impl::DropImages()
{
    if (!images_)
        return;
    for (int index = 0, count = Window().GetCount(); index < count; ++index) {
        Window().SetItemImage(index, I_IMAGENONE);
        if (const auto record = GetItemRecord(index))
            record->buttonImage = -1;
    }
    GiveImagesToWindow(nullptr);
    images_.Reset();
}

void ComboBox::impl::GiveImagesToWindow(HIMAGELIST images)
{
    // The control works out its height afresh.
    const int height = Window().GetWindowRect().Height();
    Window().SetImageList(images);
    if (Window().GetWindowRect().Height() != height)
        UpdateGeometry();
}

}  // namespace TeskLib
