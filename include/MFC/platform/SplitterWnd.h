#pragma once

#include <TeskLib/platform/Dialog.h>

#include <memory>
#include <optional>
#include <vector>

namespace TeskLib::Platform {

/// The control id of a frame's content, and of a splitter's first pane; further panes count up from it.
inline constexpr UINT kFirstPaneId = 0xE900;

/// A child window that keeps its child with kFirstPaneId as large as itself.
class CFrameWnd : public CWnd {
public:
    bool Create(const RECT& rect, HWND parent);

protected:
    void OnSize(UINT type, int width, int height) override;
};

/// A pane of a splitter. Its controls belong to the dialog around it.
class CView : public CDialog {
public:
    bool Create(HWND splitter, UINT id);
};

/// One row of panes, with bars between them that the user drags.
class CSplitterWnd : public CWnd {
public:
    bool CreateStatic(const CFrameWnd& frame);

    /// Appends a column and creates the pane's window in it. The splitter keeps the pane until its own window goes.
    bool CreateView(std::shared_ptr<CView> pane, int idealWidth);

    int GetColumnCount() const { return static_cast<int>(columns_.size()); }

    /// Takes effect at the next RecalcLayout. A column that gets less than its minimum collapses.
    void SetColumnInfo(int column, int idealWidth, int minimumWidth);

    /// The widths below which neither a layout nor a drag takes the column, as far as there is room, and above which a
    /// drag does not take it. Take effect at the next RecalcLayout.
    void SetColumnLimits(int column, int leastWidth, int greatestWidth);

    /// A column that is not shown has no width and no bar. Takes effect at the next RecalcLayout.
    void SetColumnShown(int column, bool shown);
    bool IsColumnShown(int column) const { return columns_.at(column).shown; }

    /// What RecalcLayout gave the column.
    int GetColumnWidth(int column) const { return columns_.at(column).width; }

    /// Takes effect at the next RecalcLayout.
    void SetBarWidth(int width);
    int GetBarWidth() const { return barWidth_; }

    /// Gives each column its ideal width as far as there is room. The last one shown takes the rest.
    void RecalcLayout();

protected:
    /// Whether the panes follow the mouse during a drag. Otherwise an inverted bar does, until the button is released.
    virtual bool TracksLive() const = 0;

    virtual void OnDrawSplitter(CDC& dc, const CRect& bar) = 0;

    /// The user has moved a bar, and the columns have their new widths.
    virtual void OnBarMoved() {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;
    void OnPaint() override;
    void OnSize(UINT type, int width, int height) override;
    bool OnSetCursor(HWND under, UINT hitTest) override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnLButtonUp(UINT keys, CPoint point) override;

private:
    /// The widest that a window can be.
    static constexpr int kWidest = 32767;

    struct Column {
        std::shared_ptr<CView> pane;
        int idealWidth = 0;
        int minimumWidth = 0;
        int leastWidth = 0;
        int greatestWidth = kWidest;
        bool shown = true;
        int left = 0;
        int width = 0;
    };

    struct Drag {
        int column;      ///< The one before the bar.
        int grabOffset;  ///< From the bar's left edge to the mouse.
        int barLeft;
        bool inverted = false;
    };

    /// The bar at this position.
    CRect BarRect(int left) const;
    /// Whether a bar follows the column: it is shown, and so is one after it.
    bool HasBarAfter(int column) const;
    /// How many bars follow the column.
    int BarsAfter(int column) const;
    int BarLeftAfter(int column) const { return columns_[column].left + columns_[column].width; }
    /// How wide a column can be with the bars after it still in reach.
    int RoomFor(int column) const;
    /// The least widths of the columns after this one.
    int LeastAfter(int column) const;
    /// The column whose bar lies under the point.
    std::optional<int> HitTest(CPoint point) const;

    void ShowTracker(bool show);
    void MoveBar(const Drag& drag);
    std::optional<Drag> StopTracking();

    std::vector<Column> columns_;
    int barWidth_ = 0;
    std::optional<Drag> drag_;
};

}  // namespace TeskLib::Platform
