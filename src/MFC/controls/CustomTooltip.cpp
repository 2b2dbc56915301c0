#include "MFC/controls/CustomTooltip.h"

#include "core/ReadingDirection.h"

#include <algorithm>

namespace TeskLib {

namespace {

constexpr COLORREF kBackgroundColor = 0xFFFFFF;
constexpr COLORREF kTextColor = 0x000000;
constexpr COLORREF kBorderColor = 0x767676;

constexpr int kBorder = 1;
constexpr int kTipTextMargin = 4;
constexpr int kMonitorMargin = 20;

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
    const HFONT font = parentWnd_ ? parentWnd_->GetFont() : GetFont();
    const UINT format = DT_NOPREFIX | DT_WORDBREAK | (IsRightToLeft() ? DT_RTLREADING | DT_RIGHT : 0);

    const CClientDC screen;
    const SelectObjectGuard measuringFont(screen, font);
    // The text wraps at the monitor's edge, but never narrower than half the monitor: near the edge, Show moves the tip
    // left instead. A point left of the monitor counts from its left edge, where Show puts the tip.
    const CRect monitor = Monitor();
    const int from = std::max<int>(trackPoint_.x, monitor.left);
    const int room = std::max<int>({monitor.right - from - kMonitorMargin, monitor.Width() / 2 - kMonitorMargin, 1});
    const CRect measured = text_.empty() ? CRect() : screen.CalcTextRect(text_, CRect(0, 0, room, 0), format);
    contentSize_ = CSize(measured.Width() + kTipTextMargin, measured.Height());
    content_ = text_.empty() ? CBitmap() : CBitmap(screen, contentSize_);
    if (!content_)
        return;

    CMemoryDC dc(content_);
    const SelectObjectGuard drawingFont(dc, font);
    const CRect area(CPoint(), contentSize_);
    dc.FillSolidRect(area, kBackgroundColor);
    dc.SetTextColor(kTextColor);
    dc.SetBkMode(TRANSPARENT);
    dc.DrawTextW(text_, area, format);
}

void CCustomTooltip::Show()
{
    RenderText();
    toolSize_ = CSize(std::max(toolSize_.cx, contentSize_.cx), std::max(toolSize_.cy, contentSize_.cy));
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
