/*
 * Wraps the system's toolbar control and docks such bars along the edges of their parent. The
 * control is created with its own positioning turned off, so RepositionBars and Dock place it,
 * using the size from CalcFixedLayout. The border bits in barStyle_ decide both how much
 * InsideBorders takes off the client area and what OnNcPaint draws there, so the two agree.
 */
#include "MFC/platform/ToolBar.h"

#include "MFC/platform/ChildWindows.h"

#include <TeskLib/platform/Gdi.h>

#include <algorithm>

namespace TeskLib::Platform {

namespace {

constexpr UINT kControlId = 0xE800;
constexpr int kBorderWidth = 2;

}  // namespace

bool CToolBar::Create(HWND parent, DWORD style, DWORD barStyle)
{
    constexpr DWORD kPassive = CCS_NOPARENTALIGN | CCS_NOMOVEY | CCS_NODIVIDER | CCS_NORESIZE;
    if (!CreateChild(TOOLBARCLASSNAMEW, {}, style | kPassive | TBSTYLE_TOOLTIPS, {}, parent, kControlId))
        return false;
    // The control must know the size of TBBUTTON before it is given any buttons.
    Send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    // The control would otherwise speak the character set of its parent, which may be a host's narrow window.
    Send(TB_SETUNICODEFORMAT, TRUE);
    SetBarStyle(barStyle);
    return true;
}

void CToolBar::SetBarStyle(DWORD barStyle)
{
    // Stored first, because SWP_FRAMECHANGED below makes the system send WM_NCCALCSIZE, whose
    // handler reads it.
    barStyle_ = barStyle;
    if (const auto toolTips = reinterpret_cast<HWND>(Send(TB_GETTOOLTIPS)))
        SendMessageW(toolTips, TTM_ACTIVATE, (barStyle & CBRS_TOOLTIPS) != 0, 0);
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

CSize CToolBar::CalcFixedLayout() const
{
    CRect buttons;
    for (int index = 0; index < GetButtonCount(); ++index)
        buttons = buttons | GetItemRect(index);
    // What the borders take from an empty rectangle comes out as its negative size.
    const CRect borders = InsideBorders({});
    // With borders of 2 above and below, the empty rectangle gets a height of -4, so buttons that
    // end at 28 need a bar of 32. Taking right and bottom instead of the width and height includes
    // the margin before the first button.
    return {buttons.right - borders.Width(), buttons.bottom - borders.Height()};
}

void CToolBar::RepositionBars(HWND parent)
{
    CRect room;
    ::GetClientRect(parent, &room);
    // The order of the windows matters: each bar takes its strip from what the earlier ones have
    // left.
    for (const HWND child : ChildWindowsOf(parent)) {
        // The style bit is tested, not the actual visibility, so bars are also placed while their
        // parent is still hidden.
        if (auto* bar = FromHandleAs<CToolBar>(child); bar && (bar->GetStyle() & WS_VISIBLE))
            bar->Dock(room);
    }
}

void CToolBar::Dock(CRect& room)
{
    const CSize size = CalcFixedLayout();
    CRect place = room;
    if (barStyle_ & CBRS_ALIGN_TOP)
        place.bottom = room.top += size.cy;
    else if (barStyle_ & CBRS_ALIGN_BOTTOM)
        place.top = room.bottom -= size.cy;
    else if (barStyle_ & CBRS_ALIGN_LEFT)
        place.right = room.left += size.cx;
    else if (barStyle_ & CBRS_ALIGN_RIGHT)
        place.left = room.right -= size.cx;
    else
        return;
    MoveWindow(place);
}

void CToolBar::SetImageLists(HIMAGELIST normal, HIMAGELIST disabled)
{
    Send(TB_SETIMAGELIST, 0, normal);
    Send(TB_SETDISABLEDIMAGELIST, 0, disabled);
}

bool CToolBar::AddButton(int id, int image, const std::wstring& text)
{
    TBBUTTON button{image, id, TBSTATE_ENABLED, TBSTYLE_BUTTON};
    // The control accepts either an index or a pointer to the text in this field.
    button.iString = reinterpret_cast<INT_PTR>(text.c_str());
    return Send(TB_ADDBUTTONSW, 1, &button) != 0;
}

void CToolBar::SetButtonInfo(int index, int id, int image)
{
    ChangeButton(index, {.dwMask = TBIF_COMMAND | TBIF_IMAGE, .idCommand = id, .iImage = image});
}

void CToolBar::SetButtonWidth(int index, int width)
{
    // The field has 16 bits, so an unclamped width of -1 would become 65535.
    ChangeButton(index, {.dwMask = TBIF_SIZE, .cx = static_cast<WORD>(std::clamp<int>(width, 0, MAXSHORT))});
}

void CToolBar::SetButtonText(int index, const std::wstring& text)
{
    ChangeButton(index, {.dwMask = TBIF_TEXT, .pszText = const_cast<wchar_t*>(text.c_str())});
    // A new text alone does not make the control measure its buttons again; a font does.
    SetFont(GetFont());
}

std::wstring CToolBar::GetButtonText(int index) const
{
    const int id = GetItemID(index);
    // Without a buffer the control only reports the length, not counting the terminator, or -1 if
    // there is no such button.
    const LRESULT length = Send(TB_GETBUTTONTEXTW, id);
    if (length <= 0)
        return {};
    std::wstring text(length, L'\0');
    // The terminator lands on the one that the string keeps behind its last character.
    Send(TB_GETBUTTONTEXTW, id, text.data());
    return text;
}

CRect CToolBar::GetItemRect(int index) const
{
    CRect rect;
    return Send(TB_GETITEMRECT, index, &rect) ? rect : CRect();
}

TBBUTTON CToolBar::GetButton(int index) const
{
    TBBUTTON button{};
    Send(TB_GETBUTTON, index, &button);
    return button;
}

void CToolBar::ChangeButton(int index, TBBUTTONINFOW change)
{
    // An index out of range is ignored silently, which covers all the setters that go through
    // here.
    if (index < 0 || index >= GetButtonCount())
        return;
    change.cbSize = sizeof change;
    // Makes the control read the number as a position; otherwise it would take it for a command
    // id.
    change.dwMask |= TBIF_BYINDEX;
    Send(TB_SETBUTTONINFOW, index, &change);
}

CRect CToolBar::InsideBorders(CRect window) const
{
    const auto width = [this](DWORD side) { return barStyle_ & side ? kBorderWidth : 0; };
    window.DeflateRect(width(CBRS_BORDER_LEFT), width(CBRS_BORDER_TOP), width(CBRS_BORDER_RIGHT),
                       width(CBRS_BORDER_BOTTOM));
    return window;
}

LRESULT CToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_NCCALCSIZE)
        return CWnd::WindowProc(message, wParam, lParam);
    // Both forms of the message begin with the rectangle.
    auto& rect = *reinterpret_cast<RECT*>(lParam);
    // Shrunk before the control's own handling, which then works out its client area inside the
    // borders.
    rect = InsideBorders(rect);
    return Default();
}

void CToolBar::OnNcPaint()
{
    CWindowDC dc(this);
    // A window device context has its origin at the window's corner, so the rectangle starts at 0,
    // 0 and not at screen coordinates.
    const CRect window(CPoint(), GetWindowRect().Size());
    // Only the border strip may be painted; the inside belongs to the client area.
    dc.ExcludeClipRect(InsideBorders(window));
    // The four border bits are the BF_ values of the same sides, one byte higher.
    DrawBorders(dc, window, (barStyle_ >> 8) & BF_RECT);
}

void CToolBar::DrawBorders(CDC& dc, const CRect& window, UINT sides)
{
    dc.DrawEdge(window, EDGE_ETCHED, sides);
}

}  // namespace TeskLib::Platform
