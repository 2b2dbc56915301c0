#include "MFC/controls/GroupBoxMFC.h"

#include "MFC/core/TextShaping.h"
#include "MFC/platform/MapRect.h"

#include <TeskLib/TeskLibUtils.h>

#include <algorithm>
#include <cmath>

namespace TeskLib {

namespace {

constexpr int kCaptionIndent = 9;
constexpr int kGapBeforeCaption = 2;
constexpr COLORREF kLightFrame = RGB(0xDC, 0xDC, 0xDC);

}  // namespace

void GroupBoxMFC::RedrawParent()
{
    if (const HWND parent = GetParent())
        ::RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

LRESULT GroupBoxMFC::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The system's button answers these by drawing its own frame and caption at once, past OnPaint.
    if ((message == WM_ENABLE || message == WM_UPDATEUISTATE) && !IsPaintedBySystem())
        return ::DefWindowProcW(GetSafeHwnd(), message, wParam, lParam);
    return WidgetWindow::WindowProc(message, wParam, lParam);
}

void GroupBoxMFC::OnPaint()
{
    GetSkinManager().UpdateCustomColors();
    if (IsPaintedBySystem()) {
        Default();
        return;
    }

    const std::wstring caption = GetText();
    CPaintDC dc(this);
    if (caption.empty())
        dc.FrameRect(GetClientRect(), CBrush(IsLight() ? kLightFrame : Color(Palette::GroupBoxFrame)));
    else
        DrawCaptionedFrame(dc, caption);
}

void GroupBoxMFC::OnWindowPosChanged(const WINDOWPOS& position)
{
    // The parent is asked to erase only what the box has left, but the old frame may lie inside the new one.
    constexpr UINT kStaysPut = SWP_NOMOVE | SWP_NOSIZE;
    if (const HWND parent = GetParent(); parent && (position.flags & kStaysPut) != kStaysPut) {
        const CRect place = MapRect(GetClientRect(), GetSafeHwnd(), parent);
        ::InvalidateRect(parent, &place, TRUE);
    }
    Default();
}

HBRUSH GroupBoxMFC::OnCtlColor(CDC& dc, HWND control, UINT kind)
{
    // Answered here, a label would show its own background entry behind its text, and a button the system's face
    // colour in its rounded corners.
    const HWND parent = GetParent();
    if (!parent || control == GetSafeHwnd())
        return WidgetWindow::OnCtlColor(dc, control, kind);
    return reinterpret_cast<HBRUSH>(::SendMessageW(parent, WM_CTLCOLORMSGBOX + kind,
                                                   reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                                   reinterpret_cast<LPARAM>(control)));
}

CSize GroupBoxMFC::LeastSize() const
{
    const int frame = static_cast<int>(std::lround(TeskLibUtils::GetScaleFactor()));
    const std::wstring caption = GetText();
    if (caption.empty())
        return {2 * frame, 2 * frame};
    CClientDC dc(GetSafeHwnd());
    const SelectObjectGuard font(dc, GetFont());
    const CSize extent = dc.GetTextExtent(caption);
    return {kCaptionIndent + extent.cx + ShapingCorrection(dc, caption) + frame, extent.cy + 2 * frame};
}

bool GroupBoxMFC::IsLight() const
{
    return GetSkinManager().GetSkinMode() == SkinMode::Default;
}

void GroupBoxMFC::DrawCaptionedFrame(CDC& dc, const std::wstring& caption) const
{
    const SelectObjectGuard font(dc, GetFont());
    const CPen pen(PS_SOLID, 0, Color(Palette::GroupBoxFrame));
    const SelectObjectGuard selected(dc, pen);

    const CRect client = GetClientRect();
    CSize extent = dc.GetTextExtent(caption);
    extent.cx += ShapingCorrection(dc, caption);
    // Mirrored, a Latin caption's ink can pass its measured end, where the frame would run into its first letter.
    LONG captionEnd = kCaptionIndent + extent.cx;
    if (dc.IsMirrored())
        captionEnd = std::max<LONG>(captionEnd, kCaptionIndent + InkEnd(dc, caption, DT_SINGLELINE) + 1);
    const LONG top = extent.cy / 2;
    const LONG right = client.right - 1;
    const LONG bottom = client.bottom - std::lround(TeskLibUtils::GetScaleFactor());
    const POINT frame[] = {{captionEnd, top}, {right, top}, {right, bottom},
                           {0, bottom},       {0, top},     {kCaptionIndent - kGapBeforeCaption, top}};
    dc.Polyline(frame);

    dc.SetTextColor(Color(Palette::GroupBoxText));
    dc.SetBkMode(TRANSPARENT);
    dc.DrawTextW(caption, CRect(kCaptionIndent, 0, client.right, client.bottom), DT_SINGLELINE);
}

}  // namespace TeskLib
