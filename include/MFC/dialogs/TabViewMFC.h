#pragma once

#include "MFC/core/WidgetWindow.h"
#include "MFC/platform/TabCtrl.h"

#include <TeskLib/TabView.h>

namespace TeskLib {

/// The tab control, drawn in the colours of the skin.
class TabViewMFC : public WidgetWindow<CTabCtrl, TabView::impl> {
public:
    using WidgetWindow::WidgetWindow;

    bool PreTranslateMessage(MSG& message) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnReflectedNotify(NMHDR& header, LRESULT& result) override;
    bool OnEraseBkgnd(CDC& dc) override;
    void OnPaint() override;

private:
    void ExcludePage(CDC& dc);
    void DrawTab(CDC& dc, int index, bool selected);
    void DrawSelection(CDC& dc, const CRect& tab);
};

}  // namespace TeskLib
