#include "MFC/controls/HyperLinkElementMFC.h"

#include "MFC/controls/HyperLinkElementImplMFC.h"
#include "MFC/controls/LabelImplMFC.h"
#include "core/ReadingDirection.h"

#include <utility>

namespace TeskLib {

namespace {

void ShowHandCursor()
{
    ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
}

void DrawDottedFrame(CDC& dc, const RECT& rect, COLORREF color)
{
    const CPen pen(PS_DOT, 1, color);
    const SelectObjectGuard selectedPen(dc, pen);
    const SelectObjectGuard hollow(dc, ::GetStockObject(NULL_BRUSH));
    dc.Rectangle(rect);
}

}  // namespace

void HyperLinkElementMFC::SetVisited(bool visited)
{
    visited_ = visited;
    hover_ = false;
    Invalidate();
}

void HyperLinkElementMFC::SetUnderline(bool underline)
{
    underline_ = underline;
    Invalidate();
}

void HyperLinkElementMFC::SetHover(bool hover)
{
    if (std::exchange(hover_, hover) != hover)
        RedrawWindow();
}

void HyperLinkElementMFC::ReleaseMouse()
{
    if (::GetCapture() == GetSafeHwnd())
        ::ReleaseCapture();
}

bool HyperLinkElementMFC::PreTranslateMessage(MSG& message)
{
    // Enter must not reach the dialog's default button, nor Space press the button that the link is made of.
    const bool isKey = message.message == WM_KEYDOWN || message.message == WM_KEYUP;
    if (!isKey || (message.wParam != VK_RETURN && message.wParam != VK_SPACE))
        return false;

    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
        if (Impl().emitsClicked) {
            Impl().EmitClicked();
        } else if ((HIWORD(message.lParam) & KF_REPEAT) == 0) {
            SetVisited(true);
            HyperLinkElementImpl::Open(url_);
        }
    }
    return true;
}

LRESULT HyperLinkElementMFC::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A dialog gives a focused push button the default style, which would end the owner drawing.
    if (message == BM_SETSTYLE)
        return 0;
    if (message == WM_CAPTURECHANGED && reinterpret_cast<HWND>(lParam) != GetSafeHwnd())
        SetHover(false);
    return WidgetWindow::WindowProc(message, wParam, lParam);
}

void HyperLinkElementMFC::OnMouseMove(UINT /*keys*/, CPoint point)
{
    Default();
    mouseMoved_ = true;
    // Letting go of the mouse makes the system report a move to where it already is.
    if (point == releasedAt_)
        return;

    releasedAt_.reset();
    if (!GetClientRect().PtInRect(point)) {
        SetHover(false);
        ReleaseMouse();
        return;
    }

    if (::GetCapture() != GetSafeHwnd())
        ::SetCapture(GetSafeHwnd());
    SetHover(true);
    // A window that holds the mouse gets no WM_SETCURSOR.
    ShowHandCursor();
}

void HyperLinkElementMFC::OnLButtonUp(UINT /*keys*/, CPoint point)
{
    // The mouse is let go first, so that a slot can open a dialog that gets it.
    const KeepAlive alive(Impl());
    const bool moved = std::exchange(mouseMoved_, false);
    releasedAt_ = point;
    Default();
    ReleaseMouse();

    if (Impl().emitsClicked)
        Impl().EmitClicked();
    else if (moved)
        HyperLinkElementImpl::Open(Impl().url);
    if (alive)
        SetVisited(true);
}

bool HyperLinkElementMFC::OnSetCursor(HWND /*under*/, UINT /*hitTest*/)
{
    ShowHandCursor();
    return true;
}

bool HyperLinkElementMFC::OnReflectedCommand(UINT /*code*/)
{
    return true;
}

Palette HyperLinkElementMFC::TextEntry() const
{
    if (hover_)
        return Palette::LinkHoverText;
    if (visited_)
        return Palette::LinkVisitedText;
    return IsWindowEnabled() ? Palette::LinkText : Palette::LinkDisabledText;
}

bool HyperLinkElementMFC::DrawItem(const DRAWITEMSTRUCT& item)
{
    GetSkinManager().UpdateCustomColors();

    LOGFONTW description = GetLogFont(GetFont());
    description.lfUnderline = underline_;
    const CFont font(description);
    std::wstring text = Impl().ShownText();
    std::erase(text, L'&');

    CDC dc(item.hDC);
    const SaveDCGuard saved(dc);
    const SelectObjectGuard selected(dc, font);
    const CRect client = GetClientRect();
    dc.FillSolidRect(client, BackgroundBehindText(Impl(), Impl().ParentLabel(), Palette::DialogBackground));
    dc.SetTextColor(Color(TextEntry()));
    dc.SetBkMode(TRANSPARENT);
    dc.DrawTextW(text, client, DT_SINGLELINE | DT_VCENTER | (IsRightToLeft() && !dc.IsMirrored() ? DT_RTLREADING : 0));
    if ((item.itemState & ODS_FOCUS) != 0)
        DrawDottedFrame(dc, item.rcItem, Color(Palette::LinkFocusFrame));
    return true;
}

}  // namespace TeskLib
