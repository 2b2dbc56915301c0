#pragma once

#include "MFC/core/HoverWindow.h"
#include "MFC/platform/RichEditCtrl.h"

#include <TeskLib/RichEdit.h>

namespace TeskLib {

class RichEditMFC : public HoverWindow<CRichEditCtrl, RichEdit::impl> {
public:
    using HoverWindow::HoverWindow;

    /// Gives the background, and a text that has one colour throughout, the skin's colours.
    void ApplyColors();

    bool borderOn = true;

private:
    LRESULT FilterMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnReflectedCommand(UINT code) override;
    void OnKeyDown(UINT key) override;
    void OnChar(wchar_t character) override;
    void OnSetFocus(HWND previous) override;
    void OnKillFocus(HWND next) override;
    void OnHoverChanged() override { DrawBorder(); }
    void OnHScroll(UINT code, int position, HWND bar) override;
    void OnVScroll(UINT code, int position, HWND bar) override;
    void OnEnable(bool enable) override;
    void OnNcPaint() override;

    void DrawBorder();

    bool inDialog_ = false;  ///< A dialog has asked which keys the field takes, and so reads the others itself.
};

}  // namespace TeskLib
