#pragma once

#include "MFC/core/WidgetWindow.h"
#include "MFC/dialogs/PageContainer.h"
#include "MFC/platform/SplitterWnd.h"
#include "layout/WidgetItem.h"

#include <TeskLib/Splitter.h>

#include <cstdint>
#include <vector>

namespace TeskLib {

class SplitterMFC : public WidgetWindow<CSplitterWnd, Splitter::impl> {
public:
    explicit SplitterMFC(BaseImplMFC& impl);

    bool dynamicResizing = false;

protected:
    bool TracksLive() const override { return dynamicResizing; }
    void OnDrawSplitter(CDC& dc, const CRect& bar) override;
    void OnBarMoved() override;
    void OnSize(UINT type, int width, int height) override;
};

/// The views are its pages. The windows nest as frame, splitter, panes, views.
///
/// The panes of the views that are shown share the width equally until the user drags a bar or the host sets their
/// sizes. From then on, the widths chosen are kept, and a change of the splitter's width goes to the panes in
/// proportion to them. In either case no pane gets less than its view's minimum, as far as the splitter is wide enough,
/// nor more than its view's maximum while another pane can take the rest. The pane of a hidden view takes no room and
/// no bar.
class Splitter::impl : public WidgetImpl<SplitterMFC, PageContainer> {
public:
    bool Create(HWND parent) override;
    void UpdateColors() override;
    /// The views' side by side, with the bars between them.
    Size IdealSize() override;
    Size MinimumIdealSize() override;
    CWnd* OuterWindow() override { return frame_.get(); }
    void MoveWindow(int x, int y, int width, int height, bool repaint) override;
    void ArrangeContents() override;
    void OnChildShown(BaseGUIObject& child) override;

    void SetSizes(const std::list<int>& sizes);
    void SetHandleWidth(int width);

    /// The user has moved a bar: the widths that the panes have now are those to keep.
    void OnBarMoved();

    /// The splitter's window has a new size. Where no layout pass moved it, the host did, and the views follow.
    void OnResized();

private:
    class HolderView;

    /// A view as the splitter measures it.
    struct Pane {
        BaseGUIObject* view = nullptr;  ///< Null where the pane is hidden.
        ItemSizes sizes;
        Size maximum;  ///< What the view itself allows, whatever its size policy.
    };

    bool CreatePane(int index, int width);
    /// The panes, measured once in each layout pass.
    const std::vector<Pane>& Panes();
    /// The views' sizes of one kind side by side; what a splitter without views has otherwise.
    Size ViewsSideBySide(Size ItemSizes::*kind, Size withoutViews);
    void ShareWidth(int width);
    /// Tells the columns which panes are shown and the least and greatest widths of their views.
    void LimitColumns();
    /// Makes each view fill its pane, as far as its maximum allows.
    void FillPanes();
    void KeepWidths();

    /// Empty while the panes share the width equally.
    std::vector<int> chosenWidths_;
    std::vector<Pane> panes_;
    std::uint64_t panesMeasuredIn_ = 0;

    const std::shared_ptr<CFrameWnd> frame_ = std::make_shared<CFrameWnd>();
};

}  // namespace TeskLib
