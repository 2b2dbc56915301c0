#include "MFC/controls/CustomTooltip.h"

#include "core/ReadingDirection.h"

#include <TeskLib/platform/Image.h>

#include <algorithm>
#include <cstdint>

namespace TeskLib {

namespace {

constexpr COLORREF kBackgroundColor = 0xFFFFFF;
constexpr COLORREF kTextColor = 0x000000;
constexpr COLORREF kBorderColor = 0x767676;

constexpr int kBorder = 1;
constexpr int kTipTextMargin = 4;
constexpr int kMonitorMargin = 20;
/// How far past its measured width a line may be drawn and still be seen whole, beside half that width.
constexpr int kOverrunRoom = 16;
/// How often a text that its ink makes too wide is wrapped again.
constexpr int kWrapAttempts = 4;

/// The column after the rightmost one that holds more than the background.
int InkRight(HBITMAP bitmap)
{
    const Pixels pixels = Pixels::Of(bitmap);
    const std::uint32_t blank = Pixels::FromColor(kBackgroundColor);
    int right = 0;
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint32_t* row = pixels.values.data() + static_cast<size_t>(y) * pixels.width;
        for (int x = pixels.width; x > right; --x) {
            if ((row[x - 1] & 0xFFFFFF) != blank) {
                right = x;
                break;
            }
        }
    }
    return right;
}

}  // namespace

std::shared_ptr<CCustomTooltip> CCustomTooltip::Create(CWnd* parent)
{
    auto tip = std::make_shared<CCustomTooltip>();
    // A layered window that is transparent is passed over by the mouse, so that clicks and the wheel reach the cell.
    const DWORD exStyle = WS_EX_TOPMOST | WS_EX_LAYERED | WS_EX_TRANSPARENT | (IsRightToLeft() ? WS_EX_RTLREADING : 0);
    if (!tip->CreateEx(exStyle, TOOLTIPS_CLASSW, {}, WS_POPUP | WS_BORDER | TTS_ALWAYSTIP, CRect(),
                       parent ? parent->GetSafeHwnd() : nullptr))
        return nullptr;

    tip->parentWnd_ = parent;
    // A layered window shows nothing until it is given its opacity.
    ::SetLayeredWindowAttributes(tip->GetSafeHwnd(), 0, 255, LWA_ALPHA);
    return tip;
}

LRESULT CCustomTooltip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto tool = [lParam] { return reinterpret_cast<const TTTOOLINFOW*>(lParam); };
    switch (message) {
    case TTM_SETTOOLINFOW:
        if (lParam)
            SetTool(*tool());
        return 0;
    case TTM_TRACKPOSITION:
        trackPoint_ = CPoint(lParam);
        return 0;
    case TTM_TRACKACTIVATE:
        if (wParam && lParam && (tool()->uFlags & TTF_TRACK))
            Show();
        else
            ShowWindow(SW_HIDE);
        return 0;
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CCustomTooltip::SetTool(const TTTOOLINFOW& tool)
{
    const bool isText = !IS_INTRESOURCE(tool.lpszText) && tool.lpszText != LPSTR_TEXTCALLBACKW;
    text_ = isText ? tool.lpszText : L"";
    toolSize_ = CRect(tool.rect).Size();
    Invalidate();
}

CRect CCustomTooltip::Monitor() const
{
    MONITORINFO monitor{.cbSize = sizeof(MONITORINFO)};
    if (!::GetMonitorInfoW(::MonitorFromPoint(trackPoint_, MONITOR_DEFAULTTONEAREST), &monitor))
        ::GetClientRect(::GetDesktopWindow(), &monitor.rcMonitor);
    return monitor.rcMonitor;
}

void CCustomTooltip::RenderText()
{
    content_ = CBitmap();
    contentSize_ = CSize(kTipTextMargin, 0);
    if (text_.empty())
        return;
    const HFONT font = parentWnd_ ? parentWnd_->GetFont() : GetFont();
    const UINT format = DT_NOPREFIX | DT_WORDBREAK | (IsRightToLeft() ? DT_RTLREADING | DT_RIGHT : 0);

    const CClientDC screen;
    const SelectObjectGuard measuringFont(screen, font);
    // The text wraps at the monitor's edge, but never narrower than half the monitor: near the edge, Show moves the tip
    // left instead. A point left of the monitor counts from its left edge, where Show puts the tip.
    const CRect monitor = Monitor();
    const int from = std::max<int>(trackPoint_.x, monitor.left);
    const int room = std::max<int>({monitor.right - from - kMonitorMargin, monitor.Width() / 2 - kMonitorMargin, 1});

    // Some fonts draw a letter a pixel wider or narrower than they measure it, so that a long line can run past its
    // measured width. So the text is drawn where it has room to run over, and is as wide as its ink where that reaches
    // further; where that is more than the room, it is wrapped again, narrower by the excess. It is drawn in the width
    // it was measured in, since in a narrower rectangle its lines can break otherwise (right to left).
    int wrap = room;
    for (int attempt = 0; attempt < kWrapAttempts; ++attempt) {
        const CRect measured = screen.CalcTextRect(text_, CRect(0, 0, wrap, 0), format);
        contentSize_ = CSize(measured.Width() + kTipTextMargin, measured.Height());
        const int textLeft = IsRightToLeft() ? contentSize_.cx - wrap : 0;
        content_ = DrawnText(screen, font, format, CRect(textLeft, 0, textLeft + wrap, contentSize_.cy));
        if (!content_)
            return;
        if (const int inked = InkRight(content_); inked > contentSize_.cx)
            contentSize_.cx = std::min<int>(inked + kTipTextMargin, GetBitmapInfo(content_).bmWidth);
        if (contentSize_.cx <= room + kTipTextMargin || wrap == 1)
            return;
        wrap = std::max<int>(wrap - (contentSize_.cx - room - kTipTextMargin), 1);
    }
}

CBitmap CCustomTooltip::DrawnText(const CDC& screen, HFONT font, UINT format, const CRect& textArea) const
{
    const CSize size(contentSize_.cx + contentSize_.cx / 2 + kOverrunRoom, contentSize_.cy);
    CBitmap drawn(screen, size);
    if (drawn) {
        CMemoryDC dc(drawn);
        const SelectObjectGuard drawingFont(dc, font);
        dc.FillSolidRect(CRect(CPoint(), size), kBackgroundColor);
        dc.SetTextColor(kTextColor);
        dc.SetBkMode(TRANSPARENT);
        dc.DrawTextW(text_, textArea, format | DT_NOCLIP);
    }
    return drawn;
}

void CCustomTooltip::Show()
{
    RenderText();
    // A text taller than its cell gets room for all its rows inside both the window's border and the frame.
    const int height = contentSize_.cy > toolSize_.cy ? contentSize_.cy + 2 * kBorder : toolSize_.cy;
    toolSize_ = CSize(std::max(toolSize_.cx, contentSize_.cx), height);
    // On the monitor both ways, and no larger than it, for a cell wider than the monitor.
    const CRect monitor = Monitor();
    const CSize size(std::min<int>(toolSize_.cx + 2 * kTipTextMargin, monitor.Width()),
                     std::min<int>(toolSize_.cy + 2 * kBorder, monitor.Height()));
    const auto within = [](int at, int length, int low, int high) {
        return std::max(std::min(at, high - length), low);
    };
    const int x = within(trackPoint_.x, size.cx, monitor.left, monitor.right);
    const int y = within(trackPoint_.y, size.cy, monitor.top, monitor.bottom);
    SetWindowPos(HWND_TOPMOST, x, y, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Invalidate();
}

void CCustomTooltip::OnPaint()
{
    CPaintDC dc(this);
    CRect area = GetClientRect();
    dc.FillSolidRect(area, kBorderColor);
    area.DeflateRect(kBorder, kBorder);
    dc.FillSolidRect(area, kBackgroundColor);

    if (content_) {
        const int top = std::max<int>((contentSize_.cy + area.Height()) / 2 - contentSize_.cy, kBorder);
        dc.BitBlt(CRect(CPoint(kTipTextMargin, top), contentSize_), CMemoryDC(content_));
    }
}

}  // namespace TeskLib
