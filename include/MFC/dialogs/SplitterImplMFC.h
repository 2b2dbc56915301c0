#pragma once

#include "MFC/core/WidgetWindow.h"
#include "MFC/dialogs/PageContainer.h"
#include "MFC/platform/SplitterWnd.h"
#include "layout/WidgetItem.h"

#include <TeskLib/Splitter.h>

namespace TeskLib {

class SplitterMFC : public WidgetWindow<CSplitterWnd, Splitter::impl> {
public:
    explicit SplitterMFC(BaseImplMFC& impl);

    bool dynamicResizing = false;

protected:
    bool TracksLive() const override { return dynamicResizing; }
    void OnDrawSplitter(CDC& dc, const CRect& bar) override;
    void OnBarMoved() override;
};

/// The views are its pages. The windows nest as frame, splitter, panes, views.
///
/// The panes share the width equally until the user drags a bar or the host sets their sizes. From then on, the
/// widths chosen are kept, and a change of the splitter's width goes to the panes in proportion to them. In either
/// case no pane gets less than its view's minimum, as far as the splitter is wide enough.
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

    void SetSizes(const std::list<int>& sizes);
    void SetHandleWidth(int width);

    /// The widths that the panes have now are those to keep.
    void KeepWidths();

private:
    class HolderView;

    bool CreatePane(int index, int width);
    /// The views' sizes of one kind side by side; what a splitter without views has otherwise.
    Size ViewsSideBySide(Size ItemSizes::*kind, Size withoutViews);
    std::vector<int> LeastWidths();
    void ShareWidth(int width);

    /// Empty while the panes share the width equally.
    std::vector<int> chosenWidths_;

    const std::shared_ptr<CFrameWnd> frame_ = std::make_shared<CFrameWnd>();
};

}  // namespace TeskLib
