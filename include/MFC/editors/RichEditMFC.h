#pragma once

#include "MFC/core/WidgetWindow.h"
#include "MFC/platform/RichEditCtrl.h"

#include <TeskLib/RichEdit.h>

namespace TeskLib {

class RichEditMFC : public WidgetWindow<CRichEditCtrl, RichEdit::impl> {
public:
    using WidgetWindow::WidgetWindow;

    /// Gives the background, and a text that has one colour throughout, the skin's colours.
    void ApplyColors();

    bool borderOn = true;

private:
    bool OnReflectedCommand(UINT code) override;
    void OnSetFocus(HWND previous) override;
    void OnKillFocus(HWND next) override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnMouseHover(UINT keys, CPoint point) override;
    void OnMouseLeave() override;
    void OnHScroll(UINT code, int position, HWND bar) override;
    void OnVScroll(UINT code, int position, HWND bar) override;
    void OnEnable(bool enable) override;
    void OnNcPaint() override;

    void DrawBorder();

    bool hover_ = false;
    bool tracking_ = false;
};

}  // namespace TeskLib
