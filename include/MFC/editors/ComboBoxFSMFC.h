#pragma once

#include "MFC/core/WidgetWindow.h"
#include "MFC/platform/ComboBox.h"

#include <TeskLib/ComboBoxFS.h>

namespace TeskLib {

/// The window of a ComboBoxFS. It draws the items, and in the dark skin the frame too.
class ComboBoxFSMFC : public WidgetWindow<CComboBox, ComboBoxFS::impl> {
public:
    using WidgetWindow::WidgetWindow;

    bool Create(DWORD style, const RECT& rect, HWND parent, UINT id);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    bool OnReflectedCommand(UINT code) override;
    bool MeasureItem(MEASUREITEMSTRUCT& item) override;
    bool DrawItem(const DRAWITEMSTRUCT& item) override;
    bool DeleteItem(const DELETEITEMSTRUCT& item) override;

private:
    void SetButtonHover(bool hover);
    void SizeOpenList();
    int IndentOf(int index) const;
    /// A custom skin, whose colours may be as dark, paints as the dark one does.
    bool IsDark() const
    {
        const SkinMode mode = GetSkinManager().GetSkinMode();
        return mode == SkinMode::Dark || mode == SkinMode::Custom;
    }

    void DrawFrame(CDC& dc, const CRect& field);
    void DrawItemContent(CDC& dc, const DRAWITEMSTRUCT& item);

    CRect dropButtonRect_;  ///< Empty unless the frame is drawn here.
    bool dropped_ = false;
    bool buttonHover_ = false;  ///< The window holds the capture meanwhile.
};

}  // namespace TeskLib
