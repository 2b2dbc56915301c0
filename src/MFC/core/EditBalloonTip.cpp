#include "MFC/core/EditBalloonTip.h"

#include "MFC/platform/IconInfo.h"
#include "MFC/platform/MapRect.h"
#include "core/ReadingDirection.h"

#include <TeskLib/Config.h>
#include <TeskLib/TeskLibUtils.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace TeskLib {

namespace {

constexpr UINT_PTR kShowTimer = 100;
constexpr UINT_PTR kHideTimer = 103;
constexpr UINT kShowDelay = 100;
constexpr UINT kHideDelay = 3000;

constexpr int kFontHeight = 12;
constexpr CSize kPadding{12, 10};
constexpr int kIconGap = 5;
constexpr int kTailSize = 25;

CFont MakeFont()
{
    const auto configured = GetFontInfo();
    LOGFONTW description{.lfHeight = static_cast<LONG>(TeskLibUtils::GetScaleFactor() * kFontHeight),
                         .lfWeight = FW_NORMAL,
                         .lfCharSet = configured->lfCharSet,
                         .lfPitchAndFamily = FF_SWISS};
    SetFaceName(description, configured->lfFaceName);
    return CFont(description);
}

CRgn Mirrored(HRGN region, int width)
{
    std::vector<std::byte> buffer(::GetRegionData(region, 0, nullptr));
    const auto size = static_cast<DWORD>(buffer.size());
    auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
    const XFORM flip{-1, 0, 0, 1, static_cast<FLOAT>(width), 0};
    return CRgn(size && ::GetRegionData(region, size, data) ? ::ExtCreateRegion(&flip, size, data) : nullptr);
}

CPoint AnchorOf(const CWnd& widget)
{
    const CRect client = MapRect(widget.GetClientRect(), widget.GetSafeHwnd(), HWND_DESKTOP);
    return {IsRightToLeft() ? client.right : client.left, client.top};
}

}  // namespace

bool EditBalloonTip::EnsureWindow(HWND owner)
{
    if (GetSafeHwnd())
        return true;
    font_ = MakeFont();
    return CreateEx(IsRightToLeft() ? WS_EX_LAYOUTRTL : 0, AfxRegisterWndClass(0), kWindowText, WS_POPUP, CRect(),
                    owner);
}

void EditBalloonTip::Show(const CWnd& widget, Content content)
{
    anchor_ = AnchorOf(widget);
    content_ = std::move(content);
    // The hot spot of an icon is its centre.
    const CPoint centre = IconInfo(content_.icon).hotspot;
    iconSize_ = {static_cast<int>(2 * centre.x * content_.iconScale),
                 static_cast<int>(2 * centre.y * content_.iconScale)};
    Hide();
    KillTimers();
    Invalidate();
    SetTimer(kShowTimer, kShowDelay);
    shown_ = true;
}

void EditBalloonTip::Hide()
{
    CPoint cursor;
    if (!shown_ || (::GetCursorPos(&cursor) && cursor == anchor_))
        return;
    KillTimers();
    ShowWindow(SW_HIDE);
    shown_ = false;
}

void EditBalloonTip::KillTimers()
{
    KillTimer(kShowTimer);
    KillTimer(kHideTimer);
}

LRESULT EditBalloonTip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_BALLOONTIP_MOVEBY)
        return CWnd::WindowProc(message, wParam, lParam);
    const CPoint oldMinusNew(static_cast<LPARAM>(wParam));
    CRect rect = GetWindowRect();
    rect.OffsetRect(-oldMinusNew.x, -oldMinusNew.y);
    anchor_.Offset(-oldMinusNew.x, -oldMinusNew.y);
    MoveWindow(rect);
    return 0;
}

void EditBalloonTip::OnDestroy()
{
    KillTimers();
    shown_ = false;
    Default();
}

void EditBalloonTip::OnTimer(UINT_PTR id)
{
    if (id == kShowTimer)
        Appear();
    else if (id == kHideTimer)
        Hide();
}

void EditBalloonTip::Appear()
{
    KillTimer(kShowTimer);
    const CClientDC dc(this);
    const SelectObjectGuard font(dc, font_);
    const CSize body = MeasureBody(dc);
    const int height = body.cy + kTailSize;
    const bool tailOnRight = content_.above != IsRightToLeft();
    const int x = anchor_.x - (tailOnRight ? body.cx - kPadding.cx : kPadding.cx);
    const int y = anchor_.y - (content_.above ? height - kPadding.cy : 0);
    SetWindowPos(HWND_TOP, x, y, body.cx, height, SWP_SHOWWINDOW | SWP_NOACTIVATE);

    CRgn shape = MakeShape(body);
    if (::SetWindowRgn(GetSafeHwnd(), shape, TRUE))
        std::ignore = shape.Detach();  // The window owns it now.
    if (!content_.persistent)
        SetTimer(kHideTimer, kHideDelay);
}

CSize EditBalloonTip::MeasureBody(const CDC& dc) const
{
    CRect body = dc.CalcTextRect(content_.text, CRect(), DT_NOPREFIX);
    body.InflateRect(kPadding.cx, kPadding.cy);
    if (content_.icon)
        body.right += kIconGap + iconSize_.cx;
    return {body.Width(), std::max<int>(body.Height(), iconSize_.cy + kPadding.cy)};
}

CRgn EditBalloonTip::MakeShape(CSize body) const
{
    const LONG side = body.cx - kPadding.cx;
    const LONG base = body.cy - kPadding.cy;
    const POINT pointingDown[] = {{side, base}, {side, base + kTailSize}, {side - kTailSize, base}};
    const POINT pointingUp[] = {{kPadding.cx, 0}, {kPadding.cx, kTailSize}, {kPadding.cx + kTailSize, kTailSize}};
    const CRgn tail(::CreatePolygonRgn(content_.above ? pointingDown : pointingUp, 3, ALTERNATE));

    const int top = content_.above ? 0 : kTailSize;
    CRgn shape(::CreateRoundRectRgn(0, top, body.cx, top + body.cy, kPadding.cx, kPadding.cy));
    shape.CombineRgn(shape, tail, RGN_OR);
    return shape;
}

void EditBalloonTip::OnPaint()
{
    CPaintDC dc(this);
    const SelectObjectGuard font(dc, font_);
    DrawBalloon(dc);
    DrawContent(dc);
}

void EditBalloonTip::DrawBalloon(CDC& dc) const
{
    // A mirrored context may place a region one pixel beside the window's own, which would cut the outline off.
    const CSize body = MeasureBody(dc);
    const CRgn shape = dc.IsMirrored() ? Mirrored(MakeShape(body), body.cx) : MakeShape(body);
    const UnmirroredScope unmirrored(dc, GetClientRect());
    ::FillRgn(dc, shape, CBrush(background_));
    ::FrameRgn(dc, shape, CBrush(::GetSysColor(COLOR_SCROLLBAR)), 3, 3);
    ::FrameRgn(dc, shape, CBrush(textColor_), 1, 1);
}

void EditBalloonTip::DrawContent(CDC& dc) const
{
    const int bodyTop = content_.above ? 0 : kTailSize;
    CRect text = GetClientRect();
    text.DeflateRect(kPadding.cx + (content_.icon ? kIconGap + iconSize_.cx : 0), bodyTop + kPadding.cy, 0, 0);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(textColor_);
    dc.DrawTextW(content_.text, text, DT_NOPREFIX);
    if (!content_.icon)
        return;

    const int lineHeight = dc.CalcTextRect(content_.text, CRect(), DT_SINGLELINE).Height();
    const int centred = text.top + (lineHeight - iconSize_.cy) / 2;
    const int iconTop = centred > bodyTop ? centred : bodyTop + kPadding.cy / 2;
    dc.DrawIcon({CPoint(kPadding.cx, iconTop), iconSize_}, content_.icon);
}

}  // namespace TeskLib
