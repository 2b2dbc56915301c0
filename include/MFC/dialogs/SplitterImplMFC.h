#pragma once

#include "MFC/core/WidgetWindow.h"
#include "MFC/dialogs/PageContainer.h"
#include "MFC/platform/SplitterWnd.h"

#include <TeskLib/Splitter.h>

namespace TeskLib {

class SplitterMFC : public WidgetWindow<CSplitterWnd, Splitter::impl> {
public:
    explicit SplitterMFC(BaseImplMFC& impl);

    bool dynamicResizing = false;

protected:
    bool TracksLive() const override { return dynamicResizing; }
    void OnDrawSplitter(CDC& dc, const CRect& bar) override;
};

/// The views are its pages. The windows nest as frame, splitter, panes, views.
class Splitter::impl : public WidgetImpl<SplitterMFC, PageContainer> {
public:
    bool Create(HWND parent) override;
    void UpdateColors() override;
    Size IdealSize() override { return {200, 200}; }
    Size MinimumIdealSize() override { return {100, 100}; }
    CWnd* OuterWindow() override { return frame_.get(); }
    void MoveWindow(int x, int y, int width, int height, bool repaint) override;
    void ArrangeContents() override;

    void SetSizes(const std::list<int>& sizes);
    void SetHandleWidth(int width);

private:
    class HolderView;

    bool CreatePane(int index, int width);
    void ShareEqually(int width);

    const std::shared_ptr<CFrameWnd> frame_ = std::make_shared<CFrameWnd>();
};

}  // namespace TeskLib
