/*
 * Gives the tool bar its keyboard and mouse handling, its tool tips and its skinned painting,
 * while the items' callbacks, tips and pictures are kept by Impl(). Clicks and keys both end in
 * RunItem, one with the item under the cursor, the other with the hot item. The mouse handlers
 * record the hovered item and the pressed state through SetMouseState, and PaintItem turns these
 * into colours. Without a skin, painting goes to the control's own procedure.
 */
#include "MFC/controls/ToolBarMFC.h"

#include "MFC/controls/ToolBarImplMFC.h"
#include "MFC/core/TextShaping.h"
#include "MFC/platform/InputState.h"
#include "core/Dpi.h"

#include <TeskLib/TeskLibUtils.h>

#include <iterator>

namespace TeskLib {

namespace {

constexpr int kIconPadding = 5;

}  // namespace

bool ToolBarMFC::PreTranslateMessage(MSG& message)
{
    if (message.message != WM_KEYDOWN || GetHotItem() < 0)
        return false;
    if (message.wParam == VK_TAB)
        return MoveHotItem(IsKeyDown(VK_SHIFT) ? -1 : 1);
    // RunItem returns false for a disabled item, so the key is then not swallowed and goes on to
    // normal message handling.
    return (message.wParam == VK_RETURN || message.wParam == VK_SPACE) && Impl().RunItem(GetHotItem());
}

/// False when no enabled item lies that way, so that Tab leaves the bar.
bool ToolBarMFC::MoveHotItem(int step)
{
    // The search starts beside the hot item and does not wrap round. With the hot item at 1 of
    // four and item 2 disabled, a step of 1 lands on 3, and the next Tab finds nothing.
    for (int index = GetHotItem() + step; index >= 0 && index < GetButtonCount(); index += step) {
        if (IsButtonEnabled(index)) {
            SetHotItem(index);
            return true;
        }
    }
    return false;
}

std::vector<std::wstring> ToolBarMFC::AccessibleChildNames() const
{
    // The position in this list is the button's index, so the names have to be made again after
    // items are added or removed.
    const std::wstring prefix = TeskLibUtils::GetWindowClassName(GetSafeHwnd()) + L'_';
    std::vector<std::wstring> names;
    names.reserve(GetButtonCount());
    for (int index = 0; index < GetButtonCount(); ++index)
        names.push_back(prefix + std::to_wstring(index));
    return names;
}

bool ToolBarMFC::OnReflectedCommand(UINT)
{
    // An item's command id means nothing to the parent, which may have a control of the same number.
    return true;
}

bool ToolBarMFC::OnReflectedNotify(NMHDR& header, LRESULT& result)
{
    if (header.code != NM_CLICK)
        return false;
    result = TRUE;
    Impl().RunItem(ItemUnderCursor());
    return true;
}

int ToolBarMFC::ItemUnderCursor() const
{
    POINT cursor{};
    return GetCursorPos(&cursor) ? HitTest(ScreenToClient(cursor)) : -1;
}

bool ToolBarMFC::OnNotify(NMHDR& header, LRESULT&)
{
    if (header.code != TTN_GETDISPINFOW)
        return false;
    auto& request = reinterpret_cast<NMTTDISPINFOW&>(header);
    // With TTF_IDISHWND the sender's idFrom is a window handle and has to be turned into a control
    // id first. Otherwise it is already the command id, which is kFirstCommandId plus the item's
    // index, so the subtraction below gives the index back.
    const int id = request.uFlags & TTF_IDISHWND ? ::GetDlgCtrlID(reinterpret_cast<HWND>(header.idFrom))
                                                 : static_cast<int>(header.idFrom);
    const std::wstring text = Impl().GetToolTip(id - ToolBar::impl::kFirstCommandId);
    // copy adds no terminator but returns the number of characters written, which is where the
    // terminator goes. One place is kept free for it, so a longer tip is cut off.
    request.szText[text.copy(request.szText, std::size(request.szText) - 1)] = L'\0';
    request.lpszText = request.szText;
    ::SetWindowPos(header.hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    // In high contrast the items are drawn afresh whenever a tip comes up over them.
    if (GetSkinManager().GetSkinMode() == SkinMode::HCMDark)
        Invalidate(false);
    return true;
}

void ToolBarMFC::OnMouseMove(UINT, CPoint point)
{
    Default();
    // Leave tracking ends once the leave message has been sent, so it is requested again with each
    // move.
    TrackMouseEvent(TME_LEAVE);
    SetMouseState(HitTest(point), pressed_);
}

void ToolBarMFC::OnMouseLeave()
{
    Default();
    // A press outlives the pointer's leaving only while the bar holds the mouse capture. Without
    // the capture the button may be released elsewhere, and the bar would never hear of it.
    SetMouseState(-1, pressed_ && GetCapture() == GetSafeHwnd());
}

void ToolBarMFC::OnLButtonDown(UINT, CPoint point)
{
    SetMouseState(HitTest(point), true);
    Default();
}

void ToolBarMFC::OnLButtonUp(UINT, CPoint point)
{
    // The hit test and the new state come before Default, during which the control can report the
    // click and so run a callback that changes the items.
    SetMouseState(HitTest(point), false);
    Default();
}

/// Without a theme the control does not follow the mouse, so a skinned bar asks for its own painting.
void ToolBarMFC::SetMouseState(int hovered, bool pressed)
{
    if (IsSkinned() && (hovered != hovered_ || pressed != pressed_))
        Invalidate(false);
    hovered_ = hovered;
    pressed_ = pressed;
}

bool ToolBarMFC::OnEraseBkgnd(CDC& dc)
{
    // A pending change of skin has to be applied before the background colour is read, or the old
    // colour would be painted.
    GetSkinManager().UpdateCustomColors();
    dc.FillSolidRect(GetClientRect(), Impl().GetBackgroundColor());
    return true;
}

void ToolBarMFC::DrawBorders(CDC& dc, const CRect& window, UINT sides)
{
    if (IsSkinned())
        dc.FillSolidRect(window, Color(Palette::ToolBarBackground));
    else
        CToolBar::DrawBorders(dc, window, sides);
}

void ToolBarMFC::OnPaint()
{
    GetSkinManager().UpdateCustomColors();
    if (!IsSkinned()) {
        Default();
        return;
    }
    // Must not be reached on the unskinned path: it validates the update region, which Default
    // needs intact.
    const CPaintDC target(this);
    CBufferedDC dc(target, GetClientRect());
    const SelectObjectGuard font(dc, GetFont());
    dc.SetBkMode(TRANSPARENT);
    dc.FillSolidRect(GetClientRect(), Color(Palette::ToolBarBackground));
    for (int index = 0; index < GetButtonCount(); ++index)
        PaintItem(dc, index);
}

void ToolBarMFC::PaintItem(CDC& dc, int index)
{
    using enum Palette;
    const bool enabled = IsButtonEnabled(index);
    const bool hovered = index == hovered_;
    CRect rect = GetItemRect(index);
    // A disabled item gets no hover fill. pressed_ belongs to the bar and not to one item, so the
    // pressed fill follows the pointer from item to item.
    if (hovered && (pressed_ || enabled))
        dc.FillSolidRect(rect, Color(pressed_ ? ToolBarPressedBackground : ToolBarHoverBackground));

    const std::wstring text = GetButtonText(index);
    UINT format = DT_SINGLELINE | DT_VCENTER;
    if (const int image = GetButtonImage(index); image >= 0) {
        const CImageList& images = Impl().Images(enabled);
        const CSize size = images.GetIconSize();
        const int padding = Scaled(kIconPadding);
        images.Draw(dc, image, {rect.left + padding, (rect.Height() - size.cy) / 2}, ILD_NORMAL);
        // The text starts after the picture and a padding on both sides of it: unscaled, a picture
        // 16 wide moves it by 16 + 2 * 5 = 26.
        rect.left += size.cx + 2 * padding;
    } else {
        format |= DT_CENTER;
        rect = CorrectedForCentring(dc, text, rect);
    }
    // Being disabled outranks hovering, so a disabled item keeps its grey text under the pointer.
    dc.SetTextColor(Color(!enabled ? ToolBarDisabledText : hovered ? ToolBarHoverText : ToolBarText));
    dc.DrawTextW(text, rect, format);
}

}  // namespace TeskLib
