/*
 * Puts the freehand drawing view into the widget tree: the window inherits its drawing from
 * CDrawView, the impl adds creation and a border.
 */
#pragma once

#include "MFC/controls/DrawView.h"
#include "MFC/core/WidgetWindow.h"

#include <TeskLib/DrawElement.h>

namespace TeskLib {

class DrawElementMFC : public WidgetWindow<CDrawView, DrawElement::impl> {
public:
    using WidgetWindow::WidgetWindow;
};

class DrawElement::impl : public WidgetImpl<DrawElementMFC> {
public:
    impl();

    bool Create(HWND parent) override;

    void SetBorder(bool border);
};

}  // namespace TeskLib
