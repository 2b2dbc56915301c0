#include <TeskLib/TeskLibUtils.h>

#include "MFC/Platform.h"
#include "MFC/platform/IconInfo.h"

#include <TeskLib/platform/Image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <span>

namespace TeskLib {

namespace {

using Bytes = std::span<const unsigned char>;

Bytes AsBytes(const unsigned char* data, int size)
{
    return data && size > 0 ? Bytes(data, size) : Bytes();
}

/// The icon image that bytes start with: its header, and the colour table, colours and mask that it declares. Empty
/// when there is no such header or the rest is cut off.
Bytes LeadingIconImage(Bytes bytes)
{
    BITMAPINFOHEADER header{};
    if (bytes.size() < sizeof header)
        return {};
    std::memcpy(&header, bytes.data(), sizeof header);
    if (header.biSize != sizeof header || header.biWidth <= 0 || header.biHeight < 2 || header.biBitCount == 0 ||
        header.biBitCount > 32 || (header.biCompression != BI_RGB && header.biCompression != BI_BITFIELDS))
        return {};

    std::uint64_t tableEntries = header.biClrUsed;
    if (tableEntries == 0 && header.biBitCount <= 8)
        tableEntries = 1u << header.biBitCount;
    if (header.biCompression == BI_BITFIELDS)
        tableEntries += 3;
    const auto rowBytes = [&header](std::uint64_t bitsPerPixel) {
        return (header.biWidth * bitsPerPixel + 31) / 32 * 4;
    };
    // The height counts the rows of the colours and those of the mask.
    const std::uint64_t rows = header.biHeight / 2;
    const std::uint64_t size =
        sizeof header + tableEntries * sizeof(RGBQUAD) + rows * (rowBytes(header.biBitCount) + rowBytes(1));
    return size <= bytes.size() ? bytes.first(size) : Bytes();
}

UniqueIcon MakeIcon(Bytes image)
{
    constexpr DWORD kIconFormatVersion = 0x30000;
    // The system wants the image on a four-byte boundary, which those of an icon file are not.
    std::vector<BYTE> aligned(image.begin(), image.end());
    return UniqueIcon(::CreateIconFromResourceEx(aligned.data(), static_cast<DWORD>(aligned.size()), TRUE,
                                                 kIconFormatVersion, 0, 0, 0));
}

/// The images are found by their headers, so bare images and files with a damaged directory work too.
std::vector<UniqueIcon> GetIcons(Bytes bytes)
{
    std::vector<UniqueIcon> icons;
    for (; !bytes.empty(); bytes = bytes.subspan(1)) {
        const Bytes image = LeadingIconImage(bytes);
        if (image.empty())
            continue;
        if (UniqueIcon icon = MakeIcon(image))
            icons.push_back(std::move(icon));
    }
    return icons;
}

/// The icon of that width, else the widest narrower one, else the first.
HICON SelectIcon(const std::vector<UniqueIcon>& icons, int size)
{
    HICON best = icons.front();
    int bestWidth = 0;
    for (const UniqueIcon& icon : icons) {
        const int width = GetBitmapInfo(IconInfo(icon).Picture()).bmWidth;
        if (width == size)
            return icon;
        if (width < size && width >= bestWidth) {
            best = icon;
            bestWidth = width;
        }
    }
    return best;
}

}  // namespace

ImageTypes TeskLibUtils::WstrToImageType(std::wstring extension)
{
    static constexpr std::pair<std::wstring_view, ImageTypes> kExtensions[] = {
        {L"bmp", ImageTypes::Bmp}, {L"gif", ImageTypes::Gif}, {L"jpg", ImageTypes::Jpg}, {L"jpeg", ImageTypes::Jpg},
        {L"png", ImageTypes::Png}, {L"ico", ImageTypes::Ico}, {L"cur", ImageTypes::Cur}};

    if (extension.starts_with(L'.'))
        extension.erase(0, 1);
    for (wchar_t& character : extension) {
        if (character >= L'A' && character <= L'Z')
            character += L'a' - L'A';
    }
    for (const auto& [known, type] : kExtensions) {
        if (extension == known)
            return type;
    }
    return ImageTypes::Unknown;
}

std::string TeskLibUtils::ImageTypeToStr(ImageTypes type)
{
    switch (type) {
    case ImageTypes::Gif:
        return "GIF";
    case ImageTypes::Jpg:
        return "JPG";
    case ImageTypes::Png:
        return "PNG";
    case ImageTypes::Ico:
        return "ICO";
    default:
        return "BMP";
    }
}

unsigned char* TeskLibUtils::LoadImageBuffer(const std::wstring& path, int* size)
{
    if (!size)
        return nullptr;
    *size = 0;
    const UniqueKernelHandle file(
        ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    LARGE_INTEGER fileSize{};
    if (file == INVALID_HANDLE_VALUE || !::GetFileSizeEx(file, &fileSize) || fileSize.QuadPart > INT_MAX)
        return nullptr;

    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[fileSize.LowPart]);
    DWORD read = 0;
    if (!buffer || !::ReadFile(file, buffer.get(), fileSize.LowPart, &read, nullptr) || read != fileSize.LowPart)
        return nullptr;
    *size = static_cast<int>(read);
    return buffer.release();
}

HBITMAP TeskLibUtils::GetBitmap(const unsigned char* data, int size, ImageTypes type, int iconSize)
{
    const Bytes bytes = AsBytes(data, size);
    if (type == ImageTypes::Ico) {
        if (const auto icons = GetIcons(bytes); !icons.empty())
            return HIconToHBitmap(SelectIcon(icons, iconSize));
    }
    CImage image;
    image.Load(bytes);
    return image.Detach();
}

HICON TeskLibUtils::GetIconFromBuffer(const unsigned char* data, int size)
{
    auto icons = GetIcons(AsBytes(data, size));
    return icons.empty() ? nullptr : icons.front().Detach();
}

}  // namespace TeskLib
