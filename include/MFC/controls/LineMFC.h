/*
 * Draws a line widget while handling WM_NCPAINT, outside the usual OnPaint path.
 */
#pragma once

#include "MFC/core/WidgetWindow.h"

#include <TeskLib/Line.h>

namespace TeskLib {

class LineMFC : public WidgetWindow<CWnd, Line::impl> {
public:
    using WidgetWindow::WidgetWindow;

protected:
    void OnNcPaint() override;
};

}  // namespace TeskLib
