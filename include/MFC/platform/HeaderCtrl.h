#pragma once

#include <TeskLib/platform/Gdi.h>
#include <TeskLib/platform/Wnd.h>

namespace TeskLib::Platform {

/// The system's header control, with items that an heir paints, and a mark on the column that the rows are sorted by.
class CMFCHeaderCtrl : public CWnd {
public:
    enum class SortState { Descending = -1, None = 0, Ascending = 1 };

    int GetItemCount() const { return static_cast<int>(Send(HDM_GETITEMCOUNT)); }
    CRect GetItemRect(int item) const;
    HDHITTESTINFO HitTest(POINT point) const;

    /// Only one column has the mark.
    void SetSortColumn(int column, bool ascending);
    void RemoveSortColumn();
    SortState GetColumnState(int column) const { return column == sortColumn_ ? sortState_ : SortState::None; }

protected:
    /// Item -1 is the room after the last one.
    virtual void OnDrawItem(CDC& dc, int item, const CRect& rect, bool highlighted) = 0;
    /// Paints the whole client area.
    virtual void DrawItems(CDC& dc);

    void OnPaint() override;
    bool OnEraseBkgnd(CDC&) override { return true; }
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnMouseLeave() override;

private:
    void Highlight(int item);

    int highlightedItem_ = -1;
    int sortColumn_ = -1;
    SortState sortState_ = SortState::None;
};

}  // namespace TeskLib::Platform
