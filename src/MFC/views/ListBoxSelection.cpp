#include "MFC/views/ListBoxImplMFC.h"

namespace TeskLib {

void ListBoxImpl::SetSel(int row, bool select, bool setMark)
{
    if (!IsRow(row))
        return;
    Window().RepeatSelection(select ? row : -1);
    if (select || Window().IsMultipleSelection())
        Window().Select(row, select);
    else
        ClearSelectionExcept(-1);
    if (select && setMark)
        Window().SetSelectionMark(row);
    if (checkMode_ == ListBox::CheckMode::FollowsSelection)
        Window().SetCheck(row, select);
    Window().EnsureVisible(row, false);
}

void ListBoxImpl::ClearSelectionExcept(int row)
{
    const bool isBatch = Handle() && Window().IsMultipleSelection();
    if (isBatch)
        Emit(&ListBox::onSelectionBatchBegin);
    for (const int selected : Window().GetSelectedRows()) {
        if (selected != row)
            Window().Select(selected, false);
    }
    Window().SetSelectionMark(row);
    if (isBatch)
        Emit(&ListBox::onSelectionBatchEnd);
}

void ListBoxImpl::SelectWithCheck(int row, bool select)
{
    if (Window().IsSelected(row) == select)
        return;
    Window().Select(row, select);
    if (checkMode_ == ListBox::CheckMode::FollowsSelection)
        Window().SetCheck(row, select);
}

void ListBoxImpl::SetCheckMode(ListBox::CheckMode mode)
{
    if (std::exchange(checkMode_, mode) == mode)
        return;
    {
        // The control gives every row its empty box, which is no toggle.
        const BulkUpdate update(*this);
        Window().SetExtendedStyle(LVS_EX_CHECKBOXES, HasCheckBoxes());
        UpdateTreeIndents();
    }
    MeasureAllRows();
}

std::list<int> ListBoxImpl::GetCheckedRows() const
{
    std::list<int> rows;
    for (int row = 0; HasCheckBoxes() && IsRow(row); ++row) {
        if (Window().GetCheck(row))
            rows.push_back(row);
    }
    return rows;
}

}  // namespace TeskLib
