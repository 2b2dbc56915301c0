#include <TeskLib/platform/Gdi.h>

#include <algorithm>
#include <cstdlib>

namespace TeskLib::Platform {

bool CFont::CreatePointFontIndirect(const LOGFONTW& description)
{
    constexpr int kTenthsOfPointPerInch = 720;
    LOGFONTW inPixels = description;
    inPixels.lfHeight =
        -std::abs(::MulDiv(description.lfHeight, CClientDC().GetDeviceCaps(LOGPIXELSY), kTenthsOfPointPerInch));
    CFont font(inPixels);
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
    std::ranges::fill(description.lfFaceName, L'\0');
    name.copy(description.lfFaceName, LF_FACESIZE - 1);
}

BITMAP GetBitmapInfo(HBITMAP bitmap)
{
    BITMAP info{};
    return bitmap && ::GetObjectW(bitmap, sizeof info, &info) ? info : BITMAP{};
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
    return ::AlphaBlend(dc_, to.left, to.top, to.Width(), to.Height(), source, from.left, from.top, from.Width(),
                        from.Height(), {AC_SRC_OVER, 0, opacity, AC_SRC_ALPHA}) != FALSE;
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

CWindowDC::CWindowDC(HWND window) : CClientDC(window, ::GetWindowDC(window)) {}

CMemoryDC::CMemoryDC(HBITMAP bitmap, HDC reference) : owned_(::CreateCompatibleDC(reference)), selected_(owned_, bitmap)
{
    dc_ = owned_;
    // Windows passes the layout of the reference on, and Wine does not.
    SetLayout(0);
}

CBufferedDC::CBufferedDC(HDC target, const RECT& area)
    : CDC(target), target_(target), area_(area), bitmap_(target, area_.Size()), memory_(bitmap_, target)
{
    if (!bitmap_ || !memory_)
        return;
    dc_ = memory_;
    // Between two contexts of one layout BitBlt does not flip, so text and pictures arrive as they were drawn.
    SetLayout(target_.GetLayout());
    ::SetWindowOrgEx(dc_, area_.left, area_.top, nullptr);
    ::SelectObject(dc_, ::GetCurrentObject(target, OBJ_FONT));
    SetTextColor(target_.GetTextColor());
    SetBkColor(target_.GetBkColor());
    SetBkMode(::GetBkMode(target));
    BitBlt(area_, target, area_.TopLeft());
}

CBufferedDC::~CBufferedDC()
{
    if (dc_ != target_.GetSafeHdc())
        target_.BitBlt(area_, dc_, area_.TopLeft());
}

}  // namespace TeskLib::Platform
