/*
 * Feeds the image helpers with small pictures built in memory and compares the sizes or the exact
 * pixels that come back. Encoded bytes go through Decode or DecodeIcon, and plain pixel lists
 * through Picture; Pixels::Of then reads a result back as numbers with alpha in the top byte,
 * followed by red, green and blue. Bitmaps and icons that the helpers return belong to the caller,
 * so the tests wrap them at once in objects that delete them. The fixture adds one hidden window
 * for the helpers that want one.
 */
#include "support/Files.h"

#include <TeskLib/TeskLibUtils.h>
#include <TeskLib/platform/Image.h>
#include <TeskLib/platform/ImageList.h>
#include <TeskLib/platform/Wnd.h>

#include <gtest/gtest.h>
#include <winioctl.h>

#include <memory>

namespace TeskLib {
namespace {

using namespace Platform;
using Utils = TeskLibUtils;
using Bytes = std::vector<unsigned char>;
using Values = std::vector<std::uint32_t>;

/// Two pixels: opaque red, and blue with alpha 128.
const Bytes kPng = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
                    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xF4,
                    0x22, 0x7F, 0x8A, 0x00, 0x00, 0x00, 0x0E, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8,
                    0xCF, 0xC0, 0x00, 0x42, 0x0D, 0x00, 0x0F, 0x7A, 0x03, 0x7E, 0x77, 0xE9, 0x7F, 0x97, 0x00,
                    0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

/// The images of an icon file, filled with one pixel value; the mask hides the left half of the first 16 columns.
Bytes IconFile(std::initializer_list<int> sides, std::uint32_t pixel = 0xFF112233)
{
    // The six header bytes stay zero and no directory entries follow, so each image is described
    // by its own BITMAPINFOHEADER alone.
    Bytes file(6);
    const auto append = [&file](const auto& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        file.insert(file.end(), bytes, bytes + sizeof value);
    };
    for (int side : sides) {
        // An icon's header gives twice the real height, because it counts the colour rows and the
        // mask rows together.
        append(BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), side, 2 * side, 1, 32});
        for (int i = 0; i < side * side; ++i)
            append(pixel);
        // Mask rows are one bit per pixel, padded to 32 bits: a side of 16 takes one word per row
        // and a side of 48 takes two. The value is stored low byte first, so its set bits cover
        // columns 0 to 7.
        for (int i = 0; i < side * ((side + 31) / 32); ++i)
            append(std::uint32_t{0xFF});
    }
    return file;
}

CBitmap Decode(const Bytes& file, ImageTypes type, int iconSize = 16)
{
    return CBitmap(Utils::GetBitmap(file.data(), static_cast<int>(file.size()), type, iconSize));
}

UniqueIcon DecodeIcon(const Bytes& file)
{
    return UniqueIcon(Utils::GetIconFromBuffer(file.data(), static_cast<int>(file.size())));
}

CImage Picture(int bitsPerPixel, const Pixels& pixels)
{
    CImage image;
    image.Create(pixels.width, pixels.height, bitsPerPixel);
    pixels.WriteTo(image);
    return image;
}

CSize SizeOf(HBITMAP bitmap)
{
    return {GetBitmapInfo(bitmap).bmWidth, GetBitmapInfo(bitmap).bmHeight};
}

class ImageUtilsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(window.CreateEx(0, WC_STATICW, L"", WS_POPUP, CRect(), nullptr)); }

    CWnd window;
};

TEST_F(ImageUtilsTest, TypesFollowExtensions)
{
    using enum ImageTypes;
    // Case is ignored and a single leading dot is dropped, but a second dot makes the type
    // unknown. The low byte of U+4E50 is 0x50, a capital P, so code that narrowed the text to
    // bytes would take the last entry for "Png". Types without a name of their own, Cur among
    // them, are called BMP.
    const std::tuple<const wchar_t*, ImageTypes, const char*> cases[] = {
        {L".PNG", Png, "PNG"}, {L"JPEG", Jpg, "JPG"}, {L"gif", Gif, "GIF"},       {L"Ico", Ico, "ICO"},
        {L"cur", Cur, "BMP"},  {L"", Unknown, "BMP"}, {L"..png", Unknown, "BMP"}, {L"\u4E50ng", Unknown, "BMP"}};
    for (const auto& [extension, type, name] : cases) {
        EXPECT_EQ(Utils::WstrToImageType(extension), type) << extension;
        EXPECT_EQ(Utils::ImageTypeToStr(type), name);
    }
}

TEST_F(ImageUtilsTest, AFileIsLoadedWholeOrNotAtAll)
{
    const std::wstring path = Testing::WriteTempFile(L"picture\u4E00.bin", "abc");
    int size = 0;
    // The buffer comes from new[] and belongs to the caller.
    const std::unique_ptr<unsigned char[]> bytes(Utils::LoadImageBuffer(path, &size));
    EXPECT_EQ(Bytes(bytes.get(), bytes.get() + size), (Bytes{'a', 'b', 'c'}));

    {
        // A size whose low 32 bits are still 3, in a file that takes no room.
        const UniqueKernelHandle file(
            ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        DWORD returned = 0;
        ::DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
        // The handle was opened without sharing and closes with this block. Were it still open
        // below, loading would fail for that reason and not because of the size.
        ASSERT_TRUE(::SetFilePointerEx(file, {.QuadPart = 0x1'0000'0003}, nullptr, FILE_BEGIN) && ::SetEndOfFile(file));
    }
    for (const std::wstring& unreadable : {path, path + L".missing", Testing::TempDir()}) {
        // Starts at a wrong value, so the zero below must have been written by the call.
        size = 1;
        EXPECT_EQ(Utils::LoadImageBuffer(unreadable, &size), nullptr) << unreadable;
        EXPECT_EQ(size, 0);
    }
}

TEST_F(ImageUtilsTest, AnIconFileGivesTheBestFittingImage)
{
    const Bytes file = IconFile({32, 16, 48});
    // The largest image that does not exceed the wanted size wins, so 40 gives 32 and 64 gives 48.
    // For 8 every image is too large, and the first one in the file is taken, not the smallest.
    for (auto [wanted, side] : {std::pair{16, 16}, {20, 16}, {40, 32}, {48, 48}, {64, 48}, {8, 32}})
        EXPECT_EQ(SizeOf(Decode(file, ImageTypes::Ico, wanted)), CSize(side, side)) << wanted;
    // PNG data is accepted under the icon type as well, with its alpha kept.
    EXPECT_EQ(Pixels::Of(Decode(kPng, ImageTypes::Ico)).values, (Values{0xFFFF0000, 0x800000FF}));
}

TEST_F(ImageUtilsTest, DamagedPicturesGiveNothing)
{
    Bytes cut = IconFile({16});
    // Only the last byte of the mask is missing; the colour rows are complete.
    cut.pop_back();
    Bytes huge = IconFile({16});
    // Sets the top byte of the width, which turns 16 into 0x7F000010. The byte count worked out
    // from that no longer fits in 32 bits.
    huge[6 + offsetof(BITMAPINFOHEADER, biWidth) + 3] = 0x7F;
    for (const Bytes& file : {cut, huge, Bytes{1, 40, 0, 0, 0, 1}, Bytes(kPng.begin(), kPng.begin() + 20), Bytes{}}) {
        EXPECT_FALSE(Decode(file, ImageTypes::Ico));
        EXPECT_FALSE(DecodeIcon(file));
    }
    EXPECT_EQ(Utils::GetBitmap(kPng.data(), -1, ImageTypes::Png, 0), nullptr);
}

TEST_F(ImageUtilsTest, AnIconKeepsItsAlphaOrTakesItFromTheMask)
{
    bool hasAlpha = false;
    Pixels pixels = Pixels::Of(CBitmap(Utils::HIconToHBitmapAlpha(DecodeIcon(IconFile({16}, 0x80000000)), hasAlpha)));
    EXPECT_TRUE(hasAlpha);
    // Index 15 is the last column of a row, outside the masked columns, so the half transparent
    // pixel comes back unchanged.
    EXPECT_EQ(pixels.values.at(15), 0x80000000);

    pixels = Pixels::Of(CBitmap(Utils::HIconToHBitmapAlpha(DecodeIcon(IconFile({16}, 0x112233)), hasAlpha)));
    // The flag tells whether the icon had alpha of its own. Here it had none, so the mask decides:
    // column 0 becomes transparent and column 15 opaque.
    EXPECT_FALSE(hasAlpha);
    EXPECT_EQ(pixels.values.at(0) >> 24, 0u);
    EXPECT_EQ(pixels.values.at(15), 0xFF112233);

    // A cursor is not accepted as an icon.
    EXPECT_EQ(Utils::HIconToHBitmapAlpha(::LoadCursorW(nullptr, IDC_ARROW), hasAlpha), nullptr);
}

TEST_F(ImageUtilsTest, IconsFromBitmapsAreOpaqueAndCanBeDrawnUnmirrored)
{
    const UniqueIcon icon(Utils::HBitmatToHIcon(Picture(24, {2, 1, {0xFF0000, 0x0000FF}})));
    CImageList list;
    list.Create(2, 1, ILC_COLOR24 | ILC_MASK, 1, 1);
    ASSERT_EQ(list.Add(icon), 0);

    for (auto [draw, layout] :
         {std::pair{&Utils::DrawIconFromImageList, 0}, {&Utils::DrawIconFromImageListNoMirror, LAYOUT_RTL}}) {
        // Starts out green, so a pixel that was not drawn would show.
        const CImage canvas = Picture(24, {2, 1, {0x00FF00, 0x00FF00}});
        {
            // The device context lives in its own block because a bitmap should not be selected
            // into one while its pixels are read back.
            CMemoryDC dc(canvas);
            dc.SetLayout(layout);
            EXPECT_TRUE(draw(&dc, &list, 0, {0, 0}));
            // The list holds one image, so index 1 is just past the end.
            EXPECT_FALSE(draw(&dc, &list, 1, {0, 0}));
            EXPECT_FALSE(draw(&dc, nullptr, 0, {0, 0}));
        }
        // A mirrored context would normally swap the two pixels. Red must stay on the left in both
        // rounds.
        EXPECT_EQ(Pixels::Of(canvas).values, (Values{0xFF0000, 0x0000FF})) << layout;
    }
}

TEST_F(ImageUtilsTest, ScalingGivesTheSizeOfEachModeAt144Dpi)
{
    // Registers the extended combo box class; creating the window below would fail without it.
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_USEREX_CLASSES};
    ::InitCommonControlsEx(&controls);
    CWnd combo;
    ASSERT_TRUE(combo.CreateChild(WC_COMBOBOXEXW, L"", CBS_DROPDOWNLIST, CRect(0, 0, 90, 90), window.GetSafeHwnd(), 1));

    using enum ScalePicture;
    // The target is 64 by 10 and the source 32 by 16. At 144 dpi the factor is 1.5, giving 48 by
    // 24. Fitting the width doubles both sides to 64 by 32, and fitting the height gives 32 * 10 /
    // 16 = 20. For the combo box the fitted height is 24 instead, the source height times 1.5.
    // Without a window, stretching gives no bitmap.
    const std::tuple<ScalePicture, CWnd*, CSize> cases[] = {
        {None, &combo, {32, 16}},       {ByScaleFactor, &window, {48, 24}}, {FitWidth, &window, {64, 32}},
        {FitHeight, &window, {20, 10}}, {Stretch, &window, {64, 10}},       {FitWidth, &combo, {64, 24}},
        {FitHeight, &combo, {20, 24}},  {Stretch, nullptr, {0, 0}}};
    const CImage source = Picture(24, {32, 16, Values(32 * 16, 0xFF0000)});
    for (const auto& [mode, wnd, size] : cases) {
        const CBitmap scaled(Utils::ScaleBitmap(source, mode, CRect(5, 5, 69, 15), wnd, false));
        EXPECT_EQ(SizeOf(scaled), size) << static_cast<int>(mode);
        // Even the mode that changes nothing returns a new bitmap, so source and result can be
        // deleted separately.
        EXPECT_NE(scaled.Get(), HBITMAP{source});
        if (scaled) {
            EXPECT_EQ(Pixels::Of(scaled).values.back() & 0xFFFFFF, 0xFF0000u);
        }
    }
}

TEST_F(ImageUtilsTest, AlphaSurvivesCopyingStretchingAndMirroring)
{
    const CImage source = Picture(32, {2, 1, {0xFFFF0000, 0x80000040}});
    const auto scaled = [&](ScalePicture mode) {
        return Pixels::Of(CBitmap(Utils::ScaleBitmap(source, mode, CRect(0, 0, 4, 1), nullptr, true))).values;
    };
    EXPECT_EQ(scaled(ScalePicture::None), (Values{0xFFFF0000, 0x80000040}));
    // Each pixel is doubled without blending, so no colour or alpha in between appears.
    EXPECT_EQ(scaled(ScalePicture::Stretch), (Values{0xFFFF0000, 0xFFFF0000, 0x80000040, 0x80000040}));
    EXPECT_EQ(Pixels::Of(CBitmap(Utils::MirrorBitmap(source))).values, (Values{0x80000040, 0xFFFF0000}));
    EXPECT_FALSE(Utils::ContainsTransparency(Picture(32, {1, 1, {0xFF000000}})));
    // A 24 bit picture has no alpha, so its zero pixel must not count as transparent.
    EXPECT_FALSE(Utils::ContainsTransparency(Picture(24, {1, 1, {0}})));
}

TEST_F(ImageUtilsTest, RecolouringLeavesAlphaAlone)
{
    for (int depth : {24, 32}) {
        const std::uint32_t alpha = depth == 32 ? 0x80000000 : 0;
        const CImage picture = Picture(depth, {1, 3, {alpha | 0x0000FF, 0xFFFFFF, 0}});
        // The result is a new bitmap. The picture keeps its colours, which the grey check below
        // relies on.
        EXPECT_EQ(Pixels::Of(CBitmap(Utils::MakeBitmapDisabled(CClientDC(), picture))).values,
                  (Values{alpha | 0x828282, 0xFFFFFF, 0x727272}));

        // Without a window the same handle comes back and nothing is recoloured. With one, the
        // pixels are changed in place, again under the same handle.
        EXPECT_EQ(Utils::ReplaceColor(nullptr, picture, RGB(1, 2, 3)), picture);
        EXPECT_EQ(Utils::ReplaceColorToGray(&window, picture), picture);
        EXPECT_EQ(Pixels::Of(picture).values, (Values{alpha | 0x191919, 0xFFFFFF, 0}));
        Utils::ReplaceColor(&window, picture, RGB(255, 0, 0));
        // RGB() keeps red in its low byte while the pixels keep it in bits 16 to 23, so the
        // channels must be swapped on the way.
        EXPECT_EQ(Pixels::Of(picture).values, (Values{alpha | 0xFF0000, 0xFF0000, 0xFF0000}));
    }
    // Neither function takes 16 bits per pixel; both return null.
    const CImage shallow = Picture(16, {1, 1, {0}});
    EXPECT_EQ(Utils::ReplaceColor(&window, shallow, 1), nullptr);
    EXPECT_EQ(Utils::MakeBitmapDisabled(CClientDC(), shallow), nullptr);
}

}  // namespace
}  // namespace TeskLib
