#include <TeskLib/TeskLibUtils.h>

#include "MFC/Platform.h"
#include "MFC/platform/IconInfo.h"
#include "core/Numbers.h"

#include <TeskLib/platform/Image.h>
#include <TeskLib/platform/ImageList.h>
#include <TeskLib/platform/Wnd.h>

#include <algorithm>

namespace TeskLib {

namespace {

constexpr std::uint32_t kAlphaMask = 0xFF000000;

HBITMAP CopyBitmap(HBITMAP bitmap)
{
    return bitmap ? static_cast<HBITMAP>(::CopyImage(bitmap, IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE)) : nullptr;
}

CSize SizeOf(HBITMAP bitmap)
{
    const BITMAP info = GetBitmapInfo(bitmap);
    return {info.bmWidth, info.bmHeight};
}

/// Draws the parts of an icon that flags name on transparent black.
Pixels RenderIcon(HICON icon, CSize size, UINT flags)
{
    CImage canvas;
    if (!canvas.Create(size.cx, size.cy, 32))
        return {};
    ::DrawIconEx(CMemoryDC(canvas), 0, 0, icon, size.cx, size.cy, 0, nullptr, flags | DI_NOMIRROR);
    return Pixels::Of(canvas);
}

CSize ScaledSize(CSize source, ScalePicture mode, const CRect& target, HWND window)
{
    const double scale = TeskLibUtils::GetScaleFactor();
    const auto inProportion = [](int length, int wanted, int present) {
        return SaturatingCast<int>(std::int64_t{length} * wanted / present);
    };

    CSize size = target.Size();
    if (mode == ScalePicture::FitWidth)
        size.cy = inProportion(source.cy, size.cx, source.cx);
    else if (mode == ScalePicture::FitHeight)
        size.cx = inProportion(source.cx, size.cy, source.cy);
    else if (mode != ScalePicture::Stretch)
        size = {SaturatingCast<int>(source.cx * scale), SaturatingCast<int>(source.cy * scale)};

    if (window && TeskLibUtils::GetWindowClassName(window) == WC_COMBOBOXEXW)
        size.cy = SaturatingCast<int>(source.cy * scale);
    return size;
}

HBITMAP StretchOpaqueBitmap(HBITMAP source, CSize size, HWND window)
{
    if (!window || size.cx < 1 || size.cy < 1)
        return nullptr;
    const CClientDC reference(window);
    CBitmap stretched(reference, size);
    if (stretched) {
        CMemoryDC dc(stretched, reference);
        ::SetStretchBltMode(dc, HALFTONE);
        ::SetBrushOrgEx(dc, 0, 0, nullptr);
        dc.StretchBlt({CPoint(), size}, CMemoryDC(source, reference), {CPoint(), SizeOf(source)},
                      SRCCOPY | NOMIRRORBITMAP);
    }
    return stretched.Detach();
}

/// Gives each pixel the colour that recolor makes of its red, green and blue, and leaves alpha alone.
template <typename Recolor>
Pixels Recolored(HBITMAP bitmap, Recolor recolor)
{
    Pixels pixels = Pixels::Of(bitmap);
    for (std::uint32_t& pixel : pixels.values) {
        const COLORREF color = recolor(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF);
        pixel = (pixel & kAlphaMask) | Pixels::FromColor(color);
    }
    return pixels;
}

constexpr COLORREF Gray(unsigned level)
{
    return RGB(level, level, level);
}

}  // namespace

HBITMAP TeskLibUtils::HIconToHBitmap(HICON icon)
{
    return CopyBitmap(IconInfo(icon).Picture());
}

HBITMAP TeskLibUtils::HIconToHBitmapAlpha(HICON icon, bool& hasAlpha)
{
    const IconInfo info(icon);
    if (!info.isIcon || !info.color)
        return nullptr;
    const CSize size = SizeOf(info.color);
    const Pixels mask = RenderIcon(icon, size, DI_MASK);
    Pixels picture = RenderIcon(icon, size, DI_NORMAL);
    CImage result;
    if (mask.values.size() != picture.values.size() || !result.Create(size.cx, size.cy, 32))
        return nullptr;

    hasAlpha = std::ranges::any_of(picture.values, [](std::uint32_t pixel) { return (pixel & kAlphaMask) != 0; });
    if (!hasAlpha) {
        std::ranges::transform(
            picture.values, mask.values, picture.values.begin(),
            [](std::uint32_t pixel, std::uint32_t masked) { return masked ? pixel : pixel | kAlphaMask; });
    }
    return picture.WriteTo(result) ? result.Detach() : nullptr;
}

HICON TeskLibUtils::HBitmatToHIcon(HBITMAP bitmap)
{
    if (!bitmap)
        return nullptr;
    const CSize size = SizeOf(bitmap);
    const CBitmap mask(::CreateBitmap(size.cx, size.cy, 1, 1, nullptr));
    ::PatBlt(CMemoryDC(mask), 0, 0, size.cx, size.cy, BLACKNESS);
    ICONINFO info{TRUE, 0, 0, mask, bitmap};
    return ::CreateIconIndirect(&info);
}

bool TeskLibUtils::DrawIconFromImageList(CDC* dc, CImageList* list, int index, POINT at)
{
    return dc && list &&
           ::ImageList_DrawEx(*list, index, *dc, at.x, at.y, 0, 0, CLR_DEFAULT, CLR_DEFAULT, ILD_TRANSPARENT);
}

bool TeskLibUtils::DrawIconFromImageListNoMirror(CDC* dc, CImageList* list, int index, POINT at)
{
    if (!dc || !list || index < 0 || index >= list->GetImageCount())
        return false;
    const UniqueIcon icon = list->GetIcon(index);
    if (!icon)
        return false;
    dc->DrawIcon({at, list->GetIconSize()}, icon);
    return true;
}

HBITMAP TeskLibUtils::MirrorBitmap(HBITMAP bitmap)
{
    Pixels pixels = Pixels::Of(bitmap);
    for (auto row = pixels.values.begin(); row != pixels.values.end(); row += pixels.width)
        std::reverse(row, row + pixels.width);
    return pixels.ToBitmap().Detach();
}

HBITMAP TeskLibUtils::ScaleBitmap(HBITMAP source, ScalePicture mode, RECT target, CWnd* wnd, bool useSourceAlpha)
{
    const CSize sourceSize = SizeOf(source);
    if (sourceSize.cx < 1 || sourceSize.cy < 1)
        return nullptr;
    const HWND window = GetHandleFromWndPtr(wnd);
    const CSize size = mode == ScalePicture::None ? sourceSize : ScaledSize(sourceSize, mode, target, window);
    if (size == sourceSize)
        return CopyBitmap(source);
    if (ContainsTransparency(source))
        return StretchAlphaBitmap(source, size.cx, size.cy, useSourceAlpha);
    return StretchOpaqueBitmap(source, size, window);
}

HBITMAP TeskLibUtils::StretchAlphaBitmap(HBITMAP source, int width, int height, bool useSourceAlpha)
{
    CImage stretched;
    if (!source || width < 1 || height < 1 || !stretched.Create(width, -height, 32))
        return nullptr;
    const CSize sourceSize = SizeOf(source);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, static_cast<BYTE>(useSourceAlpha ? AC_SRC_ALPHA : 0)};
    ::AlphaBlend(CMemoryDC(stretched), 0, 0, width, height, CMemoryDC(source), 0, 0, sourceSize.cx, sourceSize.cy,
                 blend);
    return stretched.Detach();
}

bool TeskLibUtils::ContainsTransparency(HBITMAP bitmap)
{
    return GetBitmapInfo(bitmap).bmBitsPixel == 32 &&
           std::ranges::any_of(Pixels::Of(bitmap).values, [](std::uint32_t pixel) { return pixel < kAlphaMask; });
}

HBITMAP TeskLibUtils::ReplaceColor(CWnd* wnd, HBITMAP bitmap, COLORREF color)
{
    if (GetBitmapInfo(bitmap).bmBitsPixel < 24)
        return nullptr;
    if (GetHandleFromWndPtr(wnd)) {
        Recolored(bitmap, [color](unsigned red, unsigned green, unsigned blue) {
            return color != 0 ? color : Gray((3 * red + 6 * green + blue) / 10);
        }).WriteTo(bitmap);
    }
    return bitmap;
}

HBITMAP TeskLibUtils::ReplaceColorToGray(CWnd* wnd, HBITMAP bitmap)
{
    return ReplaceColor(wnd, bitmap, 0);
}

HBITMAP TeskLibUtils::MakeBitmapDisabled(HDC, HBITMAP bitmap)
{
    const BITMAP info = GetBitmapInfo(bitmap);
    CImage disabled;
    if (info.bmBitsPixel < 24 || !disabled.Create(info.bmWidth, -info.bmHeight, info.bmBitsPixel))
        return nullptr;
    const Pixels pixels = Recolored(bitmap, [](unsigned red, unsigned green, unsigned blue) {
        constexpr unsigned kPercentTowardWhite = 45;
        const unsigned luminance = (299 * red + 587 * green + 114 * blue) / 1000;
        return Gray(luminance + (255 - luminance) * kPercentTowardWhite / 100);
    });
    return pixels.WriteTo(disabled) ? disabled.Detach() : nullptr;
}

}  // namespace TeskLib
