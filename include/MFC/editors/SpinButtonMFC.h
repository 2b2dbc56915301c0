#pragma once

#include "MFC/core/WidgetWindow.h"
#include "MFC/platform/SpinButtonCtrl.h"

#include <optional>

namespace TeskLib {

class SpinImplMFC;

/// The arrows of both spin edits. The control only proposes steps: its own position never moves.
class SpinButtonMFC final : public WidgetWindow<CMFCSpinButtonCtrl, SpinImplMFC> {
public:
    using WidgetWindow::WidgetWindow;

private:
    enum class Half { Upper, Lower };

    struct Look {
        COLORREF fill;
        COLORREF outline;
    };

    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnReflectedNotify(NMHDR& header, LRESULT& result) override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnMouseLeave() override;
    void OnLButtonUp(UINT keys, CPoint point) override;
    void OnDraw(CDC& dc) override;

    CRect RectOf(Half half) const;
    Look LookOf(Half half) const;
    void DrawSquare(CDC& dc) const;
    void DrawRounded(CDC& dc, int radius) const;
    void DrawArrows(CDC& dc) const;

    std::optional<Half> hover_;
    bool tracking_ = false;
    bool upperPressed_ = false;
    bool lowerPressed_ = false;
};

}  // namespace TeskLib
