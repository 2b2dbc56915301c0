#pragma once

#include <TeskLib/platform/Gdi.h>

#include <cstdint>
#include <span>
#include <vector>

namespace TeskLib::Platform {

/// A picture in memory, which owns its bitmap and converts to it. To draw on it: CMemoryDC dc(image).
class TESKLIB_API CImage {
public:
    /// Replaces the picture by a black one of 16, 24 or 32 bits a pixel. A negative height stores the top row first.
    bool Create(int width, int height, int bitsPerPixel);

    /// Replaces the picture by a decoded file (BMP, GIF, JPEG, PNG, ...). One with transparency gets 32 bits a pixel,
    /// with colours that are not premultiplied; any other gets 24 bits, or 32 when the file has as many.
    bool Load(std::span<const unsigned char> file);

    /// The picture as a BMP file of 32 bits a pixel; empty when there is none.
    std::vector<unsigned char> SaveAsBmp() const;

    void Attach(HBITMAP bitmap) { bitmap_.Reset(bitmap); }
    [[nodiscard]] HBITMAP Detach() { return bitmap_.Detach(); }
    void Destroy() { bitmap_.Reset(); }

    operator HBITMAP() const { return bitmap_; }
    bool IsNull() const { return !bitmap_; }
    int GetWidth() const { return GetBitmapInfo(bitmap_).bmWidth; }
    int GetHeight() const { return GetBitmapInfo(bitmap_).bmHeight; }
    int GetBPP() const { return GetBitmapInfo(bitmap_).bmBitsPixel; }

    /// CLR_INVALID outside the picture.
    COLORREF GetPixel(int x, int y) const;

    /// Copies the picture, in its own size, to (x, y).
    bool Draw(HDC dc, int x, int y) const;

private:
    CBitmap bitmap_;
};

/// The pixels of a bitmap as 0xAARRGGBB, top row first, for work on each of them.
struct TESKLIB_API Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> values;

    /// Empty when the bitmap cannot be read. Alpha is 0 throughout for a bitmap of fewer than 32 bits.
    static Pixels Of(HBITMAP bitmap);

    /// The pixel of a colour, with alpha 0.
    static constexpr std::uint32_t FromColor(COLORREF color)
    {
        return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
    }

    /// A new top-down bitmap of 32 bits a pixel; null when there are no pixels.
    CBitmap ToBitmap() const;

    /// Overwrites a bitmap of the same size that no context has selected.
    bool WriteTo(HBITMAP bitmap) const;
};

}  // namespace TeskLib::Platform
