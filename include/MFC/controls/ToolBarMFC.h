#pragma once

#include "MFC/core/WidgetWindow.h"
#include "MFC/platform/ToolBar.h"

#include <TeskLib/ToolBar.h>

namespace TeskLib {

/// The control paints itself in the light skin; this class does in the others.
class ToolBarMFC : public WidgetWindow<CToolBar, ToolBar::impl> {
public:
    using WidgetWindow::WidgetWindow;

    bool PreTranslateMessage(MSG& message) override;

protected:
    std::vector<std::wstring> AccessibleChildNames() const override;
    bool OnReflectedCommand(UINT code) override;
    bool OnReflectedNotify(NMHDR& header, LRESULT& result) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;
    bool OnEraseBkgnd(CDC& dc) override;
    void OnPaint() override;
    void DrawBorders(CDC& dc, const CRect& window, UINT sides) override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnLButtonUp(UINT keys, CPoint point) override;

private:
    bool IsSkinned() const { return GetSkinManager().GetSkinMode() != SkinMode::Default; }
    int ItemUnderCursor() const;
    bool MoveHotItem(int step);
    void SetMouseState(int hovered, bool pressed);
    void PaintItem(CDC& dc, int index);

    int hovered_ = -1;
    bool pressed_ = false;
};

}  // namespace TeskLib
