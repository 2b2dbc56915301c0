/*
 * The list of a combo box: it sees mouse messages before the list control does and decides whether
 * a press selects an item, clicks the button inside it or does nothing. A press that is swallowed
 * takes its release with it, which pressSwallowed_ remembers between the two messages. Other
 * messages go to the combo box, which may steer the list.
 */
#include "MFC/editors/SubListBox.h"

#include "MFC/editors/ComboBoxImplMFC.h"

namespace TeskLib {

std::shared_ptr<const void> SubListBox::Retain()
{
    // Gives shared ownership of the combo box's implementation, or null if there is none or its
    // last owner has gone.
    return box_.LinkedImpl() ? box_.LinkedImpl()->weak_from_this().lock() : nullptr;
}

bool SubListBox::AcceptsIndirect(UINT, LPARAM)
{
    return box_.LinkedImpl() && box_.LinkedImpl()->Owner();
}

LRESULT SubListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A combo box that opens would otherwise select the first item that merely begins with its text.
    if (message == LB_FINDSTRING)
        return Send(LB_FINDSTRINGEXACT, wParam, lParam);
    return CListBox::WindowProc(message, wParam, lParam);
}

bool SubListBox::PreTranslateMessage(MSG& message)
{
    const CPoint point(message.lParam);
    switch (message.message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        pressSwallowed_ = OnPress(point);
        return pressSwallowed_;
    case WM_LBUTTONUP:
        // Clears the mark as it reads it, so one swallowed press costs exactly one release.
        return std::exchange(pressSwallowed_, false);
    case WM_MOUSEMOVE:
        if (const int index = ItemFromPoint(point); index >= 0 && box_.Impl().Images())
            SetCursor(LoadCursorW(nullptr, IsOnButton(index, point) ? IDC_HAND : IDC_ARROW));
        return false;
    default:
        return box_.SteerList(message);
    }
}

// True means that the list must not see the press. That holds for items that can't be selected,
// for a click on an item's button, and when listItemPressed returns false.
bool SubListBox::OnPress(CPoint point)
{
    ComboBox::impl& combo = box_.Impl();
    const int index = ItemFromPoint(point);
    if (index < 0)
        return false;
    if (!combo.IsSelectable(index))
        return true;
    if (!IsOnButton(index, point))
        return !combo.Emit(&ComboBox::listItemPressed, index);
    combo.Emit(&ComboBox::itemButtonClicked, index);
    return true;
}

bool SubListBox::IsOnButton(int index, CPoint point) const
{
    const ComboBox::impl& combo = box_.Impl();
    const auto record = combo.GetItemRecord(index);
    // Only the horizontal position counts, so the button reaches over the full height of the item.
    // With a right edge of 200, an icon 16 wide and a margin of, say, 4, it begins at 200 - 8 - 16
    // = 176.
    return record && record->buttonImage >= 0 &&
           point.x >= GetItemRect(index).right - 2 * kButtonMargin - combo.Images().GetIconSize().cx;
}

}  // namespace TeskLib
