#pragma once

#include "MFC/core/WidgetWindow.h"
#include "MFC/platform/ListCtrl.h"
#include "MFC/views/ListBoxCellTips.h"
#include "MFC/views/ListBoxHeaderMFC.h"
#include "MFC/views/ListBoxRowDrag.h"

#include <optional>

namespace TeskLib {

constexpr UINT WM_LISTBOX_RESELECT = WM_USER + 2;
constexpr UINT WM_LISTBOX_FITCOLUMNS = WM_APP + 3;

/// The window of a list box. Its answers to the mouse and the keyboard are in ListBoxInput.cpp.
class ListBoxMFC : public WidgetWindow<CListCtrl, ListBoxImpl> {
public:
    explicit ListBoxMFC(BaseImplMFC& impl) : WidgetWindow(impl), header_(impl), cellTips_(*this) {}

    ListBoxHeaderMFC& Header() { return header_; }
    ListBoxCellTips& CellTips() { return cellTips_; }

    void ShowHeader(bool show) { ModifyStyle(LVS_NOCOLUMNHEADER, show ? 0 : LVS_NOCOLUMNHEADER); }
    /// 0 while it is hidden.
    int HeaderHeight() const;
    bool IsMultipleSelection() const { return !(GetStyle() & LVS_SINGLESEL); }
    /// False from WM_SETREDRAW(FALSE), whoever sent it, to its counterpart.
    bool IsRedrawOn() const { return redrawOn_; }

    /// Not every list control mirrors its own buffer, which then flips the texts; so a mirrored list brings one.
    bool BuffersItself() const { return (GetExStyle() & WS_EX_LAYOUTRTL) != 0; }

    /// Selects and focuses the row, or takes both from it.
    void Select(int row, bool select);
    /// The control may overrule a selection that is made while it reports a change; this makes it again afterwards.
    /// -1 calls that off.
    void RepeatSelection(int row) { pendingSelectRow_ = inItemChanged_ ? row : -1; }

    /// A check that the host sets stands, even where the check mode has the checks follow the selection, until the
    /// row's selection changes.
    void SetHostCheck(int row, bool checked);

    /// Makes the control ask for the height of its rows.
    void MeasureRowsAgain();
    /// outer is this window or its scroll-bar frame.
    void DrawBorder(CWnd& outer);

    bool PreTranslateMessage(MSG& message) override;

    bool selectItemOnSetFocus = false;
    bool automaticSearch = true;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;
    void OnPaint() override;
    bool OnEraseBkgnd(CDC& dc) override;
    void OnNcPaint() override;
    void OnSize(UINT type, int width, int height) override;
    void OnWindowPosChanging(WINDOWPOS& position) override;
    void OnWindowPosChanged(const WINDOWPOS& position) override;
    void OnTimer(UINT_PTR id) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;
    bool OnReflectedNotify(NMHDR& header, LRESULT& result) override;
    bool MeasureItem(MEASUREITEMSTRUCT& item) override;

    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnLButtonUp(UINT keys, CPoint point) override;
    void OnLButtonDblClk(UINT keys, CPoint point) override;
    void OnRButtonDown(UINT keys, CPoint point) override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnMouseHover(UINT, CPoint) override {}
    void OnMouseLeave() override;
    bool OnMouseWheel(UINT keys, int delta, CPoint screenPoint) override;
    void OnHScroll(UINT code, int position, HWND bar) override;
    void OnVScroll(UINT code, int position, HWND bar) override;
    void OnKeyDown(UINT key) override;
    void OnKeyUp(UINT key) override;
    void OnKillFocus(HWND next) override;

private:
    void UpdateHorizontalScrollBar();
    int LastVisibleRow() const;
    void PaintBuffered();
    LRESULT OnCustomDraw(NMLVCUSTOMDRAW& draw);
    void PrepareRow(NMLVCUSTOMDRAW& draw);
    /// sorts is for the left button.
    void OnHeaderClick(int column, bool sorts);
    bool BeginColumnTrack(int column);
    void EndColumnTrack(const NMHEADERW& track);

    bool PressExpandButtonBesideCheckBox(CPoint point);
    /// Where the row that the gesture's first press hit stands now, at the press's place in it: the point itself
    /// when the press hit no row, or while the row stays; nothing once it has gone or left the view.
    std::optional<CPoint> FollowPressedRow(CPoint point) const;
    void HandlePress(const LVHITTESTINFO& hit, UINT keys, CPoint point, bool hadFocus, bool wasSelected);
    void EndPress();
    void DragSelectTo(int row);
    /// from is the row that the drag had reached, or -1.
    void ReturnToAnchor(int anchor, int from);
    void ClickCheckRules(const LVHITTESTINFO& hit);
    void OnClick(CPoint point);
    bool OnDoubleClick(CPoint point);
    void OnBeginDrag();
    void OnItemChanged(const NMLISTVIEW& change);
    void ReportStateChange(const NMLISTVIEW& change);
    void KeepChecksWithSelection(const NMLISTVIEW& change);
    void Reselect();
    void OnFocusGained();
    void SelectMarkedRow();
    void EndSelectAll();

    ListBoxHeaderMFC header_;
    ListBoxCellTips cellTips_;
    WeakLink<ListBoxRowDrag> rowDrag_;

    bool redrawOn_ = true;
    bool trackingColumn_ = false;
    bool updatingScrollBar_ = false;
    bool measuringRows_ = false;
    int lastVisibleRow_ = -1;

    /// The row that the last press of the left button hit, by its data word, and the top of the row then. The slots
    /// that the gesture runs, as those of an edit that the press ends, may move rows.
    struct PressedRow {
        LPARAM id;
        int top;
    };
    std::optional<PressedRow> pressedRow_;
    bool buttonDown_ = false;
    int anchorRow_ = -1;    ///< Where a drag selection started.
    int dragLastRow_ = -1;  ///< Where it has got to.
    bool selectingAll_ = false;
    bool inItemChanged_ = false;
    bool hostSetsCheck_ = false;
    int pendingSelectRow_ = -1;
};

}  // namespace TeskLib
