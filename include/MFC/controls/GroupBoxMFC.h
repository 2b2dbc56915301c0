#pragma once

#include "MFC/core/WidgetWindow.h"

#include <TeskLib/GroupBox.h>

namespace TeskLib {

class GroupBoxMFC : public WidgetWindow<CWnd, GroupBox::impl> {
public:
    using WidgetWindow::WidgetWindow;

    /// A group box draws over its parent and never erases, so what it drew last is removed by the parent.
    void RedrawParent();

protected:
    void OnPaint() override;
    void OnEnable(bool enable) override;
    void OnWindowPosChanged(const WINDOWPOS& position) override;

private:
    bool IsLight() const;
    void DrawCaptionedFrame(CDC& dc, const std::wstring& caption) const;
};

}  // namespace TeskLib
