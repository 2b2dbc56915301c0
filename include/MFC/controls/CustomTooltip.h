#pragma once

#include "MFC/Platform.h"

#include <TeskLib/platform/Gdi.h>
#include <TeskLib/platform/Wnd.h>

#include <memory>
#include <string>

namespace TeskLib {

/// A tracking tooltip that covers a cell: it lies at the tracked point, is at least as large as its tool's rectangle,
/// and wraps its text to the room left on the monitor. Where that room is less than half the monitor, it wraps to half
/// the monitor and moves left as far as it must to stay on it; a point left of or above the monitor gives a tip at that
/// edge, wrapped to the room from there. It is never larger than the monitor. It is as wide as its text is drawn, where
/// a font draws it wider than it measures, and a text taller than the tool's rectangle has room inside the frame. The
/// mouse passes through it. It is driven by TTM_SETTOOLINFOW, TTM_TRACKPOSITION and TTM_TRACKACTIVATE.
class CCustomTooltip : public CWnd {
public:
    /// The text is shown in parent's font. Null when the window cannot be made.
    static std::shared_ptr<CCustomTooltip> Create(CWnd* parent);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;

private:
    void SetTool(const TTTOOLINFOW& tool);
    void RenderText();
    /// The text drawn in textArea of a bitmap wider than contentSize_, so that a line that runs past it shows whole.
    CBitmap DrawnText(const CDC& screen, HFONT font, UINT format, const CRect& textArea) const;
    void Show();
    /// The monitor nearest to the tracked point.
    CRect Monitor() const;

    WeakLink<CWnd> parentWnd_;
    std::wstring text_;
    CSize toolSize_;
    CPoint trackPoint_;
    CBitmap content_;  ///< The text on its background, as of the last activation; shown as far as contentSize_.
    CSize contentSize_;
};

}  // namespace TeskLib
