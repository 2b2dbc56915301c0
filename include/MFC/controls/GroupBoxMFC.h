#pragma once

#include "MFC/core/WidgetWindow.h"

#include <TeskLib/GroupBox.h>

namespace TeskLib {

class GroupBoxMFC : public WidgetWindow<CWnd, GroupBox::impl> {
public:
    using WidgetWindow::WidgetWindow;

    /// A group box draws over its parent and never erases, so what it drew last is removed by the parent.
    void RedrawParent();

    /// The least room in which the frame and the whole caption show.
    CSize LeastSize() const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnWindowPosChanged(const WINDOWPOS& position) override;
    /// The box has no colour of its own: a widget that lies in its window, as one that the host makes there, is
    /// answered by the box's parent, as the widgets around the box are.
    HBRUSH OnCtlColor(CDC& dc, HWND control, UINT kind) override;

private:
    bool IsLight() const;
    bool IsPaintedBySystem() const { return IsLight() && !GetText().empty(); }
    void DrawCaptionedFrame(CDC& dc, const std::wstring& caption) const;
};

}  // namespace TeskLib
