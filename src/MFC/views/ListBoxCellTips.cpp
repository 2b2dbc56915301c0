/*
 * Shows the text of a list cell in a tracking tooltip when the cell is too narrow for it. A mouse
 * move finds the cell, and a cut-off text other than hoverText_ is loaded into the tip and starts
 * a timer, which shows the tip and starts a second timer to hide it. Hide keeps hoverText_, so a
 * tip that has timed out stays away until Forget clears the text or another one takes its place.
 * No tip appears before Enable has created one.
 */
#include "MFC/views/ListBoxCellTips.h"

#include "MFC/platform/InputState.h"
#include "MFC/platform/MapRect.h"

namespace TeskLib {

namespace {

constexpr UINT_PTR kShowCellTipTimer = 1005;
constexpr UINT_PTR kHideCellTipTimer = 1006;
constexpr UINT kCellTipDelay = 500;
constexpr UINT kCellTipDuration = 4000;
constexpr DWORD kCellHoverTime = 1000;

/// What the control leaves free around the text of a cell.
constexpr int kFirstLabelPadding = 5;
constexpr int kLabelPadding = 11;
constexpr int kCellTipShift = -4;

}  // namespace

void ListBoxCellTips::Enable(bool enable, int maxLength)
{
    Forget();
    if (!enable) {
        if (const auto tip = std::exchange(tip_, nullptr))
            tip->Send(TTM_DELTOOLW, 0, &tool_);
        return;
    }

    maxLength_ = maxLength;
    const HWND list = list_.GetSafeHwnd();
    // Enabling again while the tip exists changes only the length limit.
    if (tip_ || !list || !(tip_ = CCustomTooltip::Create(&list_)))
        return;
    tip_->SetFont(list_.GetFont());
    tool_ = {.cbSize = sizeof tool_,
             .uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE,
             .hwnd = list,
             .uId = reinterpret_cast<UINT_PTR>(list)};
    tip_->Send(TTM_ADDTOOLW, 0, &tool_);
}

void ListBoxCellTips::Hide()
{
    if (!tip_)
        return;
    tip_->Send(TTM_TRACKACTIVATE, FALSE, &tool_);
    list_.KillTimer(kShowCellTipTimer);
    list_.KillTimer(kHideCellTipTimer);
}

void ListBoxCellTips::Forget()
{
    Hide();
    hoverText_.clear();
}

void ListBoxCellTips::OnMouseMove(CPoint point)
{
    if (!tip_)
        return;
    const LVHITTESTINFO hit = list_.SubItemHitTest(point);
    const std::wstring text = hit.iItem < 0 ? std::wstring() : list_.GetItemText(hit.iItem, hit.iSubItem);
    const CRect label = list_.GetSubItemRect(hit.iItem, hit.iSubItem, LVIR_LABEL);
    if (text.empty() || Fits(text, hit.iSubItem, label)) {
        Forget();
        return;
    }

    // A tracking request ends once its message has been sent, so it is renewed with each move.
    list_.TrackMouseEvent(TME_HOVER | TME_LEAVE, kCellHoverTime);
    if (std::exchange(hoverText_, text) != text)
        Prepare(label);
}

bool ListBoxCellTips::Fits(const std::wstring& text, int column, const CRect& label) const
{
    const CClientDC dc(&list_);
    const SelectObjectGuard font(dc, list_.GetFont());
    // In a label 100 wide, a text fits up to 94 in the first column and up to 88 in the others.
    return dc.GetTextExtent(text).cx < label.Width() - (column == 0 ? kFirstLabelPadding : kLabelPadding);
}

void ListBoxCellTips::Prepare(const CRect& label)
{
    // This must not be Forget, which would clear the text that is used next.
    Hide();
    // With a limit of 10, a text of 10 or more characters is cut to 9 and the dots. A limit below
    // 1 means none.
    const bool tooLong = maxLength_ >= 1 && std::ssize(hoverText_) >= maxLength_;
    std::wstring shown = tooLong ? hoverText_.substr(0, maxLength_ - 1) + L"..." : hoverText_;
    // The copy keeps the pointer to the local string out of tool_.
    TTTOOLINFOW tool = tool_;
    tool.rect = label;
    tool.lpszText = shown.data();
    tip_->Send(TTM_SETTOOLINFOW, 0, &tool);

    const CRect onScreen = MapRect(label, list_.GetSafeHwnd(), HWND_DESKTOP);
    tip_->Send(TTM_TRACKPOSITION, 0, MAKELPARAM(onScreen.left + kCellTipShift, onScreen.top));
    list_.SetTimer(kShowCellTipTimer, kCellTipDelay);
}

void ListBoxCellTips::OnMouseLeave()
{
    const CPoint cursor = CursorPosition();
    // The tip lies over the cell, so it can itself take the mouse from the list. Forgetting the
    // text then would hide the tip as soon as it appeared.
    if (tip_ && !(tip_->IsWindowVisible() && tip_->GetWindowRect().PtInRect(cursor)))
        Forget();
}

void ListBoxCellTips::OnTimer(UINT_PTR id)
{
    if (id == kHideCellTipTimer) {
        Hide();
    } else if (id == kShowCellTipTimer && tip_) {
        // Window timers repeat until they are killed, and the tip is to be shown once.
        list_.KillTimer(kShowCellTipTimer);
        list_.SetTimer(kHideCellTipTimer, kCellTipDuration);
        tip_->Send(TTM_TRACKACTIVATE, TRUE, &tool_);
    }
}

}  // namespace TeskLib
