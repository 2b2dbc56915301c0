/*
 * Holds the edit part and the up-down button of a spin edit in one container window and keeps them
 * laid out, enabled and painted together. Create builds the container, then the edit part, then
 * the button, and stops at the first failure. Later changes of size arrive at UpdateLayout, while
 * focus and font requests are passed to the edit part.
 */
#include "MFC/editors/SpinEditControl.h"

#include "MFC/core/EventSubclass.h"
#include "MFC/editors/SpinEditImplMFC.h"
#include "core/Dpi.h"

namespace TeskLib {

bool SpinEditControl::Create(const WidgetCreateInfo& info, HWND parent)
{
    constexpr DWORD kButtonStyle =
        WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS;

    // The border is taken from the container because the edit part, created with the full style,
    // has its own.
    if (!CreateAsChild(info.style & ~WS_BORDER, info.rect, parent, info.id) || !CreateEditPart(info) ||
        !button_.Create(kButtonStyle, CRect(), GetSafeHwnd(), info.id))
        return false;

    UpdateLayout();
    InstallEventSubclass(edit_.GetSafeHwnd(), Impl().Owner());
    ShowWindow(SW_SHOWNORMAL);
    return true;
}

bool SpinEditControl::CreateEditPart(const WidgetCreateInfo& info)
{
    const DWORD style = info.style | ES_AUTOHSCROLL | (IsMirrored() ? ES_RIGHT : ES_LEFT);
    const DWORD exStyle = WS_EX_CLIENTEDGE | (IsMirrored() ? WS_EX_RTLREADING : 0);
    return edit_.CreateUnmirrored(style, GetClientRect(), GetSafeHwnd(), info.id, exStyle);
}

void SpinEditControl::SetBorderRadius(int radius)
{
    // A negative radius switches to square drawing. Zero still counts as a radius, so the parts
    // then take their rounded path with corners of 0.
    radius_ = radius >= 0 ? std::optional(Scaled(radius)) : std::nullopt;
    // Makes the edit part work out its client area again, which depends on the radius.
    edit_.RecalculateFrame();
    edit_.ScrollBack();
    InvalidateParts();
}

void SpinEditControl::InvalidateParts()
{
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

LRESULT SpinEditControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A plain window keeps no font, and the widget's texts are measured in that of this window.
    if (message == WM_GETFONT)
        return edit_.Send(WM_GETFONT);
    return WidgetWindow::WindowProc(message, wParam, lParam);
}

void SpinEditControl::OnWindowPosChanged(const WINDOWPOS& position)
{
    if (!(position.flags & SWP_NOSIZE))
        UpdateLayout();
    Default();
}

void SpinEditControl::OnEnable(bool enable)
{
    Default();
    edit_.EnableWindow(enable);
    button_.EnableWindow(enable);
    InvalidateParts();
}

void SpinEditControl::OnSetFocus(HWND)
{
    edit_.SetFocus();
}

void SpinEditControl::UpdateLayout()
{
    CRect area = GetClientRect();
    // The edit part must fill the whole area before SetBuddy, since the button, aligned right,
    // takes its width out of its buddy. Without this step the edit part would become narrower with
    // each layout.
    edit_.MoveWindow(area);
    button_.SetBuddy(edit_.GetSafeHwnd());
    // Some versions of the control stop short of the edge, where nothing else would paint.
    area.left = button_.GetRectInParent().left;
    button_.MoveWindow(area);
    edit_.ScrollBack();
    InvalidateParts();
}

}  // namespace TeskLib
