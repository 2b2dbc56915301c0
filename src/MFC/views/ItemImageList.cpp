/*
 * Keeps the pictures of items in an image list whose first image is a blank one in the fill
 * colour. AddPicture looks the bytes up among those already added, decodes new ones to the list's
 * size and passes them to Add. In lists of fewer than 32 bits, Add blends pictures with
 * transparency onto the fill colour and keeps their original pixels, from which RecolourBlank
 * blends them again for another colour. ShellIcon::Of is separate: it gets the shell's small icon
 * for an existing path as BMP data.
 */
#include "MFC/views/ItemImageList.h"

#include "core/Dpi.h"

#include <TeskLib/TeskLibUtils.h>

#include <shlwapi.h>

#include <algorithm>

namespace TeskLib {

namespace {

constexpr int kInitialImages = 10;
constexpr int kImageGrowth = 100;

/// The picture as it looks on this background.
CBitmap FlattenedOnto(Pixels pixels, COLORREF background)
{
    const std::uint32_t back = Pixels::FromColor(background);
    for (std::uint32_t& pixel : pixels.values) {
        const std::uint32_t alpha = pixel >> 24;
        std::uint32_t mixed = 0;
        // The three colour bytes are blended one by one: 200 at alpha 128 over 100 gives (25600 +
        // 12700) / 255 = 150. The top byte of the result stays 0.
        for (const int shift : {0, 8, 16})
            mixed |= ((pixel >> shift & 0xFF) * alpha + (back >> shift & 0xFF) * (255 - alpha)) / 255 << shift;
        pixel = mixed;
    }
    return pixels.ToBitmap();
}

}  // namespace

ItemImageList::ItemImageList(int size, BitmapType depth, COLORREF fill) : depth_(depth), fill_(fill)
{
    // The ILC_COLOR flags are the numbers of bits.
    if (images_.Create(Scaled(size), Scaled(size), static_cast<UINT>(depth), kInitialImages, kImageGrowth))
        images_.Add(MakeBlank());
}

int ItemImageList::AddPicture(const unsigned char* bytes, int length, ImageTypes type, int size, CWnd* window,
                              std::wstring name, bool mirror)
{
    if (!bytes || length <= 0)
        return kBlank;
    auto& indexByBytes = indexBySizeAndBytes_[size];
    std::string key(reinterpret_cast<const char*>(bytes), length);
    // The same bytes at the same size get the index of the first call, whose name stays in force.
    if (const auto known = indexByBytes.find(key); known != indexByBytes.end())
        return known->second;

    const CBitmap picture = Decode(bytes, length, type, window, mirror);
    if (!picture)
        return kBlank;
    const int index = Add(picture);
    // A failed addition is not remembered, so the next call with these bytes tries again.
    if (index >= 0) {
        indexByBytes.emplace(std::move(key), index);
        if (!name.empty())
            names_.emplace(index, std::move(name));
    }
    return index;
}

int ItemImageList::Add(const CBitmap& picture)
{
    // An image list of fewer than 32 bits would show black for transparent.
    Pixels pixels = depth_ == BitmapType::Color32 ? Pixels() : Pixels::Of(picture);
    // For a 32-bit list the pixels are empty, which also satisfies none_of, so the picture goes in
    // as it is. So does one whose alpha is 0 throughout, which counts as having no alpha channel.
    if (std::ranges::none_of(pixels.values, [](std::uint32_t pixel) { return pixel >> 24 != 0; }))
        return images_.Add(picture);
    const int index = images_.Add(FlattenedOnto(pixels, fill_));
    if (index >= 0)
        unflattened_.emplace(index, std::move(pixels));
    return index;
}

std::wstring ItemImageList::NameOf(int index) const
{
    const auto name = names_.find(index);
    return name == names_.end() ? std::wstring() : name->second;
}

void ItemImageList::ClearPictures()
{
    // These maps hold indices into the image list and must be emptied with it, or AddPicture would
    // return indices of removed images.
    indexBySizeAndBytes_.clear();
    names_.clear();
    unflattened_.clear();
    // Remove(-1) takes out the blank too, so it has to go back in before any picture can take its
    // index.
    if (images_.GetImageCount() > 1 && images_.Remove(-1))
        images_.Add(MakeBlank());
}

void ItemImageList::RecolourBlank(COLORREF color)
{
    // The colour is stored even while the list has no images.
    if (std::exchange(fill_, color) == color || images_.GetImageCount() == 0)
        return;
    images_.Replace(kBlank, MakeBlank());
    // Replacing keeps the indices already handed out valid, and starting from the original pixels
    // keeps the former colour from showing through.
    for (const auto& [index, pixels] : unflattened_)
        images_.Replace(index, FlattenedOnto(pixels, fill_));
}

CBitmap ItemImageList::MakeBlank() const
{
    const CSize size = images_.GetIconSize();
    Pixels pixels{size.cx, size.cy};
    pixels.values.assign(static_cast<size_t>(size.cx) * size.cy, Pixels::FromColor(fill_));
    return pixels.ToBitmap();
}

CBitmap ItemImageList::Decode(const unsigned char* bytes, int length, ImageTypes type, CWnd* window, bool mirror) const
{
    const int side = images_.GetIconSize().cx;
    CBitmap picture(TeskLibUtils::GetBitmap(bytes, length, type, side));
    if (picture && mirror)
        picture.Reset(TeskLibUtils::MirrorBitmap(picture));
    // Below a picture that is too low, whatever the image list held before would show.
    if (picture && (GetBitmapInfo(picture).bmWidth != side || GetBitmapInfo(picture).bmHeight < side))
        picture.Reset(TeskLibUtils::ScaleBitmap(picture, ScalePicture::Stretch, {0, 0, side, side}, window, true));
    return picture;
}

std::optional<ShellIcon> ShellIcon::Of(const std::wstring& path)
{
    // With SHGFI_USEFILEATTRIBUTES the shell goes by the name and the given attributes without
    // looking at the file, so a missing path would get an icon as well.
    if (!::PathFileExistsW(path.c_str()))
        return std::nullopt;
    SHFILEINFOW info{};
    const DWORD attributes = ::PathIsDirectoryW(path.c_str()) ? FILE_ATTRIBUTE_DIRECTORY : 0;
    ::SHGetFileInfoW(path.c_str(), attributes, &info, sizeof info,
                     SHGFI_ICON | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES | SHGFI_ICONLOCATION | SHGFI_SYSICONINDEX);
    const UniqueIcon icon(info.hIcon);
    if (!icon)
        return std::nullopt;

    bool hasAlpha = false;
    CImage image;
    image.Attach(TeskLibUtils::HIconToHBitmapAlpha(icon, hasAlpha));
    if (image.IsNull())
        return std::nullopt;
    return ShellIcon{image.SaveAsBmp(), image.GetHeight()};
}

}  // namespace TeskLib
