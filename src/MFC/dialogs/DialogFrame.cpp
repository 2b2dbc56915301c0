/*
 * Paints a dialog's caption, border and close button in the skin's colours, and tells whether a
 * screen point hits that button. The constructor measures the window once, in coordinates relative
 * to the window's own corner, and painting and hit testing share those rectangles. An object
 * therefore describes the window as it was placed then; a move or resize calls for a new one.
 */
#include "MFC/dialogs/DialogFrame.h"

#include "MFC/loader/DialogBuilder.h"
#include "core/Dpi.h"

#include <TeskLib/SkinManager.h>
#include <TeskLib/platform/Gdi.h>

namespace TeskLib {
namespace {

constexpr int kCrossInsetX = 15;
constexpr int kCrossInsetY = 10;
constexpr int kCrossPenWidth = 2;

// The client area in window coordinates, widened by the scroll bars so that painting the frame
// leaves them alone. In a mirrored window x counts from the right edge, so the side border is
// measured there.
CRect InteriorOf(const CWnd& window)
{
    WINDOWINFO info{sizeof info};
    GetWindowInfo(window.GetSafeHwnd(), &info);
    const CRect client = info.rcClient;
    const int side =
        info.dwExStyle & WS_EX_LAYOUTRTL ? info.rcWindow.right - client.right : client.left - info.rcWindow.left;
    CRect interior(CPoint(side, client.top - info.rcWindow.top), client.Size());
    if (info.dwStyle & WS_VSCROLL)
        interior.right += GetSystemMetrics(SM_CXVSCROLL);
    if (info.dwStyle & WS_HSCROLL)
        interior.bottom += GetSystemMetrics(SM_CYHSCROLL);
    return interior;
}

}  // namespace

DialogFrame::DialogFrame(const CWnd& window)
    : window_(window),
      screenRect_(window.GetWindowRect()),
      mirrored_((window.GetExStyle() & WS_EX_LAYOUTRTL) != 0),
      hasCloseButton_((window.GetStyle() & WS_SYSMENU) && (window.GetStyle() & WS_CAPTION)),
      whole_(CPoint(), screenRect_.Size()),
      interior_(InteriorOf(window)),
      caption_(0, 0, whole_.right, 2 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION))
{
}

void DialogFrame::Paint(const SkinManager& skin) const
{
    if (!(window_.GetStyle() & (WS_BORDER | WS_DLGFRAME)))
        return;

    CWindowDC dc(&window_);
    const SaveDCGuard saved(dc);
    // The metrics allow for the padded border, which not every system and style has.
    dc.ExcludeClipRect(interior_);
    // With the interior clipped out, this reaches only the strips beside and below it.
    dc.FillSolidRect({0, interior_.top, whole_.right, whole_.bottom}, skin.GetColor(Palette::DialogBackground));
    dc.FillSolidRect({0, 0, whole_.right, interior_.top}, skin.GetColor(Palette::DialogCaption));
    // The title's area runs to the right edge; the button, painted afterwards, covers what lies
    // under it.
    PaintTitle(dc, skin);
    if (hasCloseButton_) {
        PaintCloseButton(dc, skin);
        dc.FrameRect(whole_, CBrush(skin.GetColor(Palette::DialogFrame)));
    }
}

void DialogFrame::Clear() const
{
    if (!(window_.GetStyle() & (WS_BORDER | WS_DLGFRAME)))
        return;

    CWindowDC dc(&window_);
    const SaveDCGuard saved(dc);
    dc.ExcludeClipRect(interior_);
    dc.FillSolidRect(whole_, RGB(0, 0, 0));
}

void DialogFrame::PaintTitle(CDC& dc, const SkinManager& skin) const
{
    CRect area = caption_;
    area.left = 2 * GetSystemMetrics(SM_CXFRAME);
    const SelectObjectGuard font(dc, window_.GetFont());
    dc.SetTextColor(skin.GetColor(Palette::DialogText));
    dc.SetBkMode(TRANSPARENT);
    dc.DrawTextW(DirectedTitle(window_.GetText()), CenteredInCaption(area), DT_SINGLELINE | DT_VCENTER);
}

void DialogFrame::PaintCloseButton(CDC& dc, const SkinManager& skin) const
{
    CRect cross = CloseButton();
    dc.FillSolidRect(cross, skin.GetColor(Palette::DialogCloseButton));

    // Back to the nominal caption height, since CenteredInCaption adds half the difference. With
    // interior_.top 39, caption_.bottom 31 and an inset of 10, the cross spans 10 to 21, then 14
    // to 25, the middle of 39.
    cross.bottom = caption_.bottom;
    cross.DeflateRect(Scaled(kCrossInsetX), Scaled(kCrossInsetY));
    cross = CenteredInCaption(cross);
    const COLORREF color = skin.GetColor(Palette::DialogText);
    dc.DrawLine(cross.TopLeft(), cross.BottomRight(), color, kCrossPenWidth);
    dc.DrawLine({cross.right, cross.top}, {cross.left, cross.bottom}, color, kCrossPenWidth);
}

bool DialogFrame::IsOnCloseButton(CPoint screenPoint) const
{
    // In a mirrored window that spans 100 to 500 on screen, point 100 becomes 399, the last
    // column.
    const int x = mirrored_ ? screenRect_.right - 1 - screenPoint.x : screenPoint.x - screenRect_.left;
    return hasCloseButton_ && CloseButton().PtInRect({x, screenPoint.y - screenRect_.top});
}

CRect DialogFrame::CloseButton() const
{
    return {whole_.right - GetSystemMetrics(SM_CXSIZE) - GetSystemMetrics(SM_CXFRAME), 0, whole_.right, interior_.top};
}

CRect DialogFrame::CenteredInCaption(CRect rect) const
{
    rect.OffsetRect(0, (interior_.top - caption_.bottom) / 2);
    return rect;
}

}  // namespace TeskLib
