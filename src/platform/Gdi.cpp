/*
 * Wraps GDI fonts, bitmap queries and device contexts. The context classes differ in how they
 * obtain and release their handle, while the drawing methods work on whatever dc_ holds.
 * CBufferedDC uses this: it points dc_ at a memory bitmap and copies the result to the target when
 * it is destroyed. UnmirroredScope turns a logical rectangle into device pixels, so that bitmaps
 * and icons are not flipped in right-to-left windows.
 */
#include <TeskLib/platform/Gdi.h>

#include <TeskLib/platform/Image.h>

#include <algorithm>
#include <cstdlib>

namespace TeskLib::Platform {

namespace {

/// Unlike a compatible bitmap, this one is made and selected without questions to the display.
CBitmap MakePaintBuffer(CSize size)
{
    CImage buffer;
    buffer.Create(size.cx, size.cy, 32);
    return CBitmap(buffer.Detach());
}

void CopyArea(CDC to, HDC from, const CRect& area)
{
    // Each context has its own origin and layout, so each needs its own scope; after that both
    // count in plain device pixels.
    const UnmirroredScope target(to, area);
    const UnmirroredScope source(from, area);
    to.BitBlt(target.Place(), from, source.Place().TopLeft());
}

}  // namespace

bool CFont::CreatePointFontIndirect(const LOGFONTW& description)
{
    constexpr int kTenthsOfPointPerInch = 720;
    LOGFONTW inPixels = description;
    // The height comes in tenths of a point: 120 at 96 dpi gives 120 * 96 / 720 = 16. It is stored
    // as -16, since a negative height means the character height and a positive one the cell
    // height.
    inPixels.lfHeight =
        -std::abs(::MulDiv(description.lfHeight, CClientDC().GetDeviceCaps(LOGPIXELSY), kTenthsOfPointPerInch));
    CFont font(inPixels);
    // The current font is replaced only once the new one exists, so a failure leaves it untouched.
    if (!font)
        return false;
    *this = std::move(font);
    return true;
}

LOGFONTW GetLogFont(HFONT font)
{
    LOGFONTW description{};
    ::GetObjectW(font ? font : ::GetStockObject(DEFAULT_GUI_FONT), sizeof description, &description);
    return description;
}

void SetFaceName(LOGFONTW& description, std::wstring_view name)
{
    // The copy below writes no terminator. Clearing the array first and copying at most 31
    // characters keeps the last one null.
    std::ranges::fill(description.lfFaceName, L'\0');
    name.copy(description.lfFaceName, LF_FACESIZE - 1);
}

BITMAP GetBitmapInfo(HBITMAP bitmap)
{
    BITMAP info{};
    // A failed query gives zero width and height, which Pixels::Of takes as no bitmap.
    return bitmap && ::GetObjectW(bitmap, sizeof info, &info) ? info : BITMAP{};
}

void CDC::FillPolygon(std::span<const POINT> points, COLORREF color)
{
    const CPen pen(PS_SOLID, 1, color);
    const CBrush brush(color);
    // The guards come after the pen and the brush and are therefore destroyed first, as GDI
    // objects should not be deleted while selected.
    const SelectObjectGuard selectedPen(dc_, pen);
    const SelectObjectGuard selectedBrush(dc_, brush);
    Polygon(points);
}

void CDC::DrawLine(POINT from, POINT to, COLORREF color, int width)
{
    const CPen pen(PS_SOLID, width, color);
    const SelectObjectGuard selected(dc_, pen);
    MoveTo(from);
    LineTo(to);
}

int CDC::DrawTextW(std::wstring_view text, RECT rect, UINT format)
{
    // An empty view may hold a null pointer, so a real empty string takes its place. The rectangle
    // is a copy, and changes to it do not reach the caller.
    return ::DrawTextW(dc_, text.empty() ? L"" : text.data(), static_cast<int>(text.size()), &rect, format);
}

CRect CDC::CalcTextRect(std::wstring_view text, RECT rect, UINT format) const
{
    ::DrawTextW(dc_, text.empty() ? L"" : text.data(), static_cast<int>(text.size()), &rect, format | DT_CALCRECT);
    return rect;
}

void CDC::TextOutW(int x, int y, std::wstring_view text)
{
    ::TextOutW(dc_, x, y, text.data(), static_cast<int>(text.size()));
}

CSize CDC::GetTextExtent(std::wstring_view text) const
{
    CSize extent;
    ::GetTextExtentPoint32W(dc_, text.empty() ? L"" : text.data(), static_cast<int>(text.size()), &extent);
    return extent;
}

TEXTMETRICW CDC::GetTextMetricsW() const
{
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc_, &metrics);
    return metrics;
}

bool CDC::AlphaBlend(const CRect& to, HDC source, const CRect& from, BYTE opacity)
{
    // The colours of the source must already be multiplied by their alpha. The opacity scales them
    // further, and 255 leaves them as they are.
    return ::AlphaBlend(dc_, to.left, to.top, to.Width(), to.Height(), source, from.left, from.top, from.Width(),
                        from.Height(), {AC_SRC_OVER, 0, opacity, AC_SRC_ALPHA}) != FALSE;
}

void CDC::DrawIcon(const CRect& to, HICON icon)
{
    const UnmirroredScope unmirrored(dc_, to);
    ::DrawIconEx(dc_, unmirrored.Place().left, unmirrored.Place().top, icon, to.Width(), to.Height(), 0, nullptr,
                 DI_NORMAL | DI_NOMIRROR);
}

UnmirroredScope::UnmirroredScope(HDC dc, const CRect& place) : saved_(dc)
{
    // In a mirrored context x grows to the left, so the leftmost pixel is the last column inside:
    // for 10 to 30 that is 29. The conversion must come before the layout and the origins are
    // reset.
    POINT leftmost{CDC(dc).IsMirrored() ? place.right - 1 : place.left, place.top};
    ::LPtoDP(dc, &leftmost, 1);
    // The size is taken over unconverted, which presumes that a logical unit is one pixel.
    place_ = {leftmost, place.Size()};
    ::SetLayout(dc, 0);
    ::SetMapMode(dc, MM_TEXT);
    ::SetWindowOrgEx(dc, 0, 0, nullptr);
    ::SetViewportOrgEx(dc, 0, 0, nullptr);
}

CPaintDC::CPaintDC(HWND window) : window_(window)
{
    if (window_)
        dc_ = ::BeginPaint(window_, &paint_);
}

CPaintDC::~CPaintDC()
{
    if (window_)
        ::EndPaint(window_, &paint_);
}

CClientDC::CClientDC(HWND window) : CClientDC(window, ::GetDC(window)) {}

CClientDC::~CClientDC()
{
    if (dc_)
        ::ReleaseDC(window_, dc_);
}

// The inherited destructor fits here too, since ReleaseDC also takes back what GetWindowDC
// returned.
CWindowDC::CWindowDC(HWND window) : CClientDC(window, ::GetWindowDC(window)) {}

CMemoryDC::CMemoryDC(HBITMAP bitmap, HDC reference) : owned_(::CreateCompatibleDC(reference)), selected_(owned_, bitmap)
{
    dc_ = owned_;
    // Windows passes the layout of the reference on, and Wine does not.
    SetLayout(0);
}

CBufferedDC::CBufferedDC(HDC target, const RECT& area)
    : CDC(target), target_(target), area_(area), bitmap_(MakePaintBuffer(area_.Size())), memory_(bitmap_, target)
{
    // Without a buffer dc_ remains the target: drawing goes straight there, and the destructor has
    // nothing to copy.
    if (!bitmap_ || !memory_)
        return;
    dc_ = memory_;
    SetLayout(target_.GetLayout());
    // Unlike the window origin, the viewport origin means the same in a mirrored context on Windows and on Wine.
    ::SetViewportOrgEx(dc_, -area_.left, -area_.top, nullptr);
    ::SelectObject(dc_, ::GetCurrentObject(target, OBJ_FONT));
    SetTextColor(target_.GetTextColor());
    SetBkColor(target_.GetBkColor());
    SetBkMode(::GetBkMode(target));
    // The destructor copies the whole area back, so the buffer must start with what the target
    // shows, or parts left undrawn would be overwritten.
    CopyArea(*this, target_, area_);
}

CBufferedDC::~CBufferedDC()
{
    if (dc_ != target_.GetSafeHdc())
        CopyArea(target_, *this, area_);
}

}  // namespace TeskLib::Platform
