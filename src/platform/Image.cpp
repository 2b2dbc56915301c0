/*
 * Decodes image files with GDI+ into DIB sections and moves bitmaps to and from plain arrays of
 * 32-bit pixels. CImage::Load wraps the bytes in a stream, and CopyToDib chooses a depth and
 * copies the rows. Pixels keeps its rows from the top down, and SaveAsBmp builds its file from
 * them.
 */
#include <TeskLib/platform/Image.h>

#include "MFC/platform/GdiplusSession.h"

#include <TeskLib/platform/ComPtr.h>

#include <shlwapi.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace TeskLib::Platform {

namespace {

// A positive height describes rows stored from the bottom up, a negative one rows from the top
// down.
BITMAPINFO DescribeDib(int width, int height, int bitsPerPixel)
{
    return {{sizeof(BITMAPINFOHEADER), width, height, 1, static_cast<WORD>(bitsPerPixel), BI_RGB}};
}

/// Wine makes larger sections, but faults when it draws on them.
constexpr std::int64_t kLargestDibBytes = INT_MAX;

CBitmap CreateDib(int width, int height, int bitsPerPixel)
{
    // Rows are padded to whole DWORDs: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 * 4
    // makes 16 bytes. With 64 bits, 40000 by 40000 pixels of 32 bits come to 6.4 billion bytes
    // instead of wrapping around to a number below the limit.
    const std::int64_t rowBytes = (std::int64_t{width} * bitsPerPixel + 31) / 32 * 4;
    if (rowBytes * std::abs(std::int64_t{height}) > kLargestDibBytes)
        return {};
    const BITMAPINFO info = DescribeDib(width, height, bitsPerPixel);
    void* bits = nullptr;
    return CBitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
}

Gdiplus::PixelFormat DibFormatFor(Gdiplus::Bitmap& picture)
{
    const Gdiplus::PixelFormat format = picture.GetPixelFormat();
    if (Gdiplus::IsAlphaPixelFormat(format))
        return PixelFormat32bppARGB;
    // The format of a palette image never tells of alpha, even if palette entries are transparent,
    // so the flags of the image are asked.
    if (Gdiplus::IsIndexedPixelFormat(format) && (picture.GetFlags() & Gdiplus::ImageFlagsHasAlpha))
        return PixelFormat32bppARGB;
    return format == PixelFormat32bppRGB ? PixelFormat32bppRGB : PixelFormat24bppRGB;
}

CBitmap CopyToDib(Gdiplus::Bitmap& picture)
{
    const Gdiplus::PixelFormat format = DibFormatFor(picture);
    const Gdiplus::Rect all(0, 0, static_cast<INT>(picture.GetWidth()), static_cast<INT>(picture.GetHeight()));
    CBitmap dib = CreateDib(all.Width, all.Height, static_cast<int>(Gdiplus::GetPixelFormatSize(format)));
    Gdiplus::BitmapData source{};
    // Locking in the format of the DIB lets GDI+ do the conversion, and the rows can then be
    // copied byte by byte.
    if (!dib || picture.LockBits(&all, Gdiplus::ImageLockModeRead, format, &source) != Gdiplus::Ok)
        return {};

    const BITMAP target = GetBitmapInfo(dib);
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{all.Width} * target.bmBitsPixel / 8;
    const std::ptrdiff_t stride = (rowBytes + 3) / 4 * 4;
    for (std::ptrdiff_t y = 0; y < all.Height; ++y) {
        // The DIB was made with a positive height, so its rows are reversed: of ten rows, row 0
        // goes to place 9. The strides of both sides may differ, hence one copy for each row
        // without its padding.
        std::memcpy(static_cast<BYTE*>(target.bmBits) + (all.Height - 1 - y) * stride,
                    static_cast<const BYTE*>(source.Scan0) + y * source.Stride, rowBytes);
    }
    picture.UnlockBits(&source);
    return dib;
}

}  // namespace

bool CImage::Create(int width, int height, int bitsPerPixel)
{
    bitmap_ = CreateDib(width, height, bitsPerPixel);
    return !IsNull();
}

bool CImage::Load(std::span<const unsigned char> file)
{
    // The previous image is gone even if loading fails.
    Destroy();
    if (file.empty() || file.size() > INT_MAX)
        return false;
    CComPtr<IStream> stream;
    stream.Attach(::SHCreateMemStream(file.data(), static_cast<UINT>(file.size())));
    if (!stream)
        return false;

    // The session is declared before the picture so that it ends after it: GDI+ objects must be
    // destroyed before the shutdown.
    const GdiplusSession session;
    Gdiplus::Bitmap picture(stream);
    if (picture.GetLastStatus() == Gdiplus::Ok)
        bitmap_ = CopyToDib(picture);
    return !IsNull();
}

std::vector<unsigned char> CImage::SaveAsBmp() const
{
    const Pixels pixels = Pixels::Of(bitmap_);
    if (pixels.values.empty())
        return {};

    constexpr WORD kSignature = 'B' | 'M' << 8;
    constexpr DWORD kHeadersSize = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    const auto bits = std::as_bytes(std::span(pixels.values));
    // The headers take 14 + 40 = 54 bytes, so an image of 10 by 10 pixels makes a file of 454.
    const BITMAPFILEHEADER fileHeader{kSignature, static_cast<DWORD>(kHeadersSize + bits.size()), 0, 0, kHeadersSize};
    // The negative height lets the rows go into the file in their present order. Pixels of 32 bits
    // need no padding.
    const BITMAPINFOHEADER header = DescribeDib(pixels.width, -pixels.height, 32).bmiHeader;

    std::vector<unsigned char> file(fileHeader.bfSize);
    std::memcpy(file.data(), &fileHeader, sizeof fileHeader);
    std::memcpy(file.data() + sizeof fileHeader, &header, sizeof header);
    std::memcpy(file.data() + kHeadersSize, bits.data(), bits.size());
    return file;
}

COLORREF CImage::GetPixel(int x, int y) const
{
    return IsNull() ? CLR_INVALID : CMemoryDC(bitmap_).GetPixel(x, y);
}

bool CImage::Draw(HDC dc, int x, int y) const
{
    return !IsNull() && CDC(dc).BitBlt({x, y, x + GetWidth(), y + GetHeight()}, CMemoryDC(bitmap_));
}

Pixels Pixels::Of(HBITMAP bitmap)
{
    const BITMAP info = GetBitmapInfo(bitmap);
    if (info.bmWidth <= 0 || info.bmHeight <= 0)
        return {};
    Pixels pixels{info.bmWidth, info.bmHeight};
    pixels.values.resize(static_cast<size_t>(pixels.width) * pixels.height);
    BITMAPINFO wanted = DescribeDib(pixels.width, -pixels.height, 32);
    // GetDIBits converts from the depth of the bitmap to 32 bits. The bitmap must not be selected
    // into a device context meanwhile.
    if (!::GetDIBits(CClientDC(), bitmap, 0, pixels.height, pixels.values.data(), &wanted, DIB_RGB_COLORS))
        return {};
    return pixels;
}

CBitmap Pixels::ToBitmap() const
{
    CBitmap bitmap = CreateDib(width, -height, 32);
    // Inside a conditional expression the local would not be moved by itself.
    return WriteTo(bitmap) ? std::move(bitmap) : CBitmap();
}

bool Pixels::WriteTo(HBITMAP bitmap) const
{
    // SetDIBits reads width times height values whatever the vector holds, so a mismatch would
    // make it read past the end.
    if (!bitmap || values.empty() || values.size() != static_cast<size_t>(width) * height)
        return false;
    const BITMAPINFO given = DescribeDib(width, -height, 32);
    return ::SetDIBits(CClientDC(), bitmap, 0, height, values.data(), &given, DIB_RGB_COLORS) != 0;
}

}  // namespace TeskLib::Platform
