/*
 * Keeps pixels as 32-bit ARGB, row by row from the top, filled with one colour or copied from a
 * window's device context. Screenshots first let the thread settle, then go through Copy, which
 * makes each pixel opaque. Searches and At see colours without their alpha, whereas comparing two
 * pictures and saving a PNG take it into account. Png goes through Save and a temporary file,
 * while Bmp puts its bytes together itself.
 */
#include "support/Picture.h"

#include "support/Wait.h"

#include <TeskLib/platform/Handles.h>

#include <gdiplus.h>

#include <algorithm>
#include <stdexcept>

namespace TeskLib::Testing {

namespace {

constexpr CLSID kPngEncoder{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
constexpr std::uint32_t kOpaque = 0xFF000000;

// The two formats order their bytes differently: opaque kRed, 0x000000FF as a COLORREF, becomes
// 0xFFFF0000.
std::uint32_t ToArgb(COLORREF color, BYTE alpha)
{
    return Gdiplus::Color::MakeARGB(alpha, GetRValue(color), GetGValue(color), GetBValue(color));
}

COLORREF ToColor(std::uint32_t argb)
{
    return Gdiplus::Color(argb).ToCOLORREF();
}

// Copies the raw bytes of a structure, so its layout in memory must be that of the file.
template <typename Header>
void Append(Bytes& bytes, const Header& header)
{
    const auto* first = reinterpret_cast<const unsigned char*>(&header);
    bytes.insert(bytes.end(), first, first + sizeof header);
}

}  // namespace

Picture::Picture(int width, int height, COLORREF color, BYTE alpha)
    : width_(width), height_(height), argb_(static_cast<size_t>(width) * height, ToArgb(color, alpha))
{
}

Picture Picture::Of(WindowRef window)
{
    Settle();
    return Copy(GetAncestor(window, GA_ROOT), ScreenRectOf(window));
}

Picture Picture::OnScreen(WindowRef window)
{
    Settle();
    return Copy(GetAncestor(window, GA_ROOT), ScreenRectOf(window) & ScreenRectOf(GetDesktopWindow()));
}

Picture Picture::OfScreen()
{
    Settle();
    return Copy(GetDesktopWindow(), ScreenRectOf(GetDesktopWindow()));
}

Picture Picture::Copy(HWND topLevel, const CRect& screenRect)
{
    // Also the result when no bitmap can be made, as for an empty rectangle: black, in the size
    // asked for.
    Picture picture(screenRect.Width(), screenRect.Height(), kBlack);
    // The negative height puts the top row first, as in argb_.
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), picture.width_, -picture.height_, 1, 32}};
    void* bits = nullptr;
    const Platform::UniqueGdiObject<HBITMAP> bitmap(
        CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap)
        return picture;
    const Platform::UniqueDC memory(CreateCompatibleDC(nullptr));
    SelectObject(memory, bitmap);

    // The window's own context is up to date even while the display still lags behind.
    const CSize offset = screenRect.TopLeft() - ScreenRectOf(topLevel).TopLeft();
    // DCX_WINDOW sets the origin at the corner of the frame, not of the client area. For a
    // top-level window at (100, 100) and a control at (130, 150), the offset is (30, 50).
    const HDC source = GetDCEx(topLevel, nullptr, DCX_WINDOW | DCX_CACHE);
    // Turns mirroring off, so that x counts from the left in a right-to-left window too.
    SetLayout(source, 0);
    BitBlt(memory, 0, 0, picture.width_, picture.height_, source, offset.cx, offset.cy, SRCCOPY);
    ReleaseDC(topLevel, source);
    // GDI may still hold the copy in its batch; the bits may be read only after this.
    GdiFlush();

    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    // The copy leaves no dependable alpha in the fourth byte. Setting it lets a screenshot equal a
    // picture made with an opaque colour.
    std::transform(pixels, pixels + picture.argb_.size(), picture.argb_.begin(),
                   [](std::uint32_t pixel) { return pixel | kOpaque; });
    return picture;
}

COLORREF Picture::At(int x, int y) const
{
    if (!CRect(0, 0, width_, height_).PtInRect({x, y}))
        throw std::out_of_range("The pixel lies outside the picture.");
    return ToColor(argb_[y * width_ + x]);
}

int Picture::Count(COLORREF color) const
{
    return static_cast<int>(std::ranges::count(argb_, color, ToColor));
}

CRect Picture::BoundsOf(COLORREF color) const
{
    return BoundsWhere([&](COLORREF each) { return each == color; });
}

CRect Picture::InkOn(COLORREF background) const
{
    return BoundsWhere([&](COLORREF each) { return each != background; });
}

CRect Picture::BoundsWhere(const std::function<bool(COLORREF)>& holds) const
{
    // Starts empty, and a union ignores an empty rectangle, so the first hit alone sets the
    // bounds.
    CRect bounds;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (holds(At(x, y)))
                bounds = bounds | CRect(x, y, x + 1, y + 1);
        }
    }
    return bounds;
}

// The rectangle is first cut to the picture, so the result may be smaller than asked for: (10, 10,
// 20, 20) of a 16 by 16 picture gives 6 by 6.
Picture Picture::Cropped(const CRect& rect) const
{
    const CRect part = rect & CRect(0, 0, width_, height_);
    Picture result(part.Width(), part.Height(), kBlack);
    for (int y = 0; y < result.height_; ++y)
        std::copy_n(&argb_[(part.top + y) * width_ + part.left], result.width_, &result.argb_[y * result.width_]);
    return result;
}

Picture Picture::PartOf(WindowRef window, const CRect& client) const
{
    // Mirrored, the client's edges come to the screen in the other order.
    const CPoint first = Spot(window, client.TopLeft()).screen;
    const CPoint last = Spot(window, client.BottomRight()).screen;
    // The place is counted from the window's own corner, so this picture has to start there, as
    // one from Of does.
    const CPoint origin = ScreenRectOf(window).TopLeft();
    CRect place(std::min(first.x, last.x), first.y, std::max(first.x, last.x), last.y);
    place.OffsetRect(-origin.x, -origin.y);
    return Cropped(place);
}

Picture& Picture::Fill(const CRect& rect, COLORREF color, BYTE alpha)
{
    const CRect part = rect & CRect(0, 0, width_, height_);
    for (int y = part.top; y < part.bottom; ++y)
        std::fill_n(&argb_[y * width_ + part.left], part.Width(), ToArgb(color, alpha));
    return *this;
}

Bytes Picture::Png() const
{
    const std::wstring path = TempDir() + L"encoded.png";
    Save(path);
    const std::string file = ReadWholeFile(path);
    return {file.begin(), file.end()};
}

Bytes Picture::Bmp() const
{
    constexpr DWORD kHeaderBytes = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, which become 16.
    const DWORD rowBytes = (width_ * 3 + 3) / 4 * 4;
    Bytes file;
    Append(file, BITMAPFILEHEADER{MAKEWORD('B', 'M'), kHeaderBytes + rowBytes * height_, 0, 0, kHeaderBytes});
    Append(file, BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width_, height_, 1, 24});
    // A positive height in the header means that the bottom row comes first.
    for (int y = height_ - 1; y >= 0; --y) {
        const size_t rowEnd = file.size() + rowBytes;
        for (int x = 0; x < width_; ++x)
            Append(file, RGBTRIPLE{GetBValue(At(x, y)), GetGValue(At(x, y)), GetRValue(At(x, y))});
        // Fills the padding with zeros.
        file.resize(rowEnd);
    }
    return file;
}

void Picture::Save(const std::wstring& path) const
{
    ULONG_PTR session = 0;
    const Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&session, &input, nullptr);
    // The bitmap works directly on this buffer and wants it writable, so it gets a copy that
    // outlives it.
    auto pixels = argb_;
    // The bitmap is a temporary that dies with this statement, as it must before GDI+ shuts down.
    const Gdiplus::Status status =
        Gdiplus::Bitmap(width_, height_, width_ * 4, PixelFormat32bppARGB, reinterpret_cast<BYTE*>(pixels.data()))
            .Save(path.c_str(), &kPngEncoder, nullptr);
    Gdiplus::GdiplusShutdown(session);
    // Thrown only now, so that the GDI+ session is closed after a failure too.
    if (status != Gdiplus::Ok)
        throw std::runtime_error("The picture cannot be saved.");
}

COLORREF PixelAt(Spot spot)
{
    Settle();
    // WindowFromPoint would pass over a disabled window, and over a tip.
    const auto windows = TopLevelWindows();
    // Takes the first visible window in the list that holds the point; without one, the desktop is
    // read.
    const auto shown = std::ranges::find_if(
        windows, [&](HWND window) { return IsWindowVisible(window) && ScreenRectOf(window).PtInRect(spot.screen); });
    return Picture::Copy(shown == windows.end() ? GetDesktopWindow() : *shown, CRect(spot.screen, CSize(1, 1)))
        .At(0, 0);
}

}  // namespace TeskLib::Testing
