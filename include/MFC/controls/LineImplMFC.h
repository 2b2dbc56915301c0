/*
 * Gives a line widget its creation, sizes, colour and orientation, and leaves the drawing to
 * LineMFC.
 */
#pragma once

#include "MFC/controls/LineMFC.h"

namespace TeskLib {

class Line::impl : public WidgetImpl<LineMFC> {
public:
    impl();

    bool Create(HWND parent) override;
    Size IdealSize() override;
    Size MinimumIdealSize() override;
    void UpdateColors() override;

    bool IsVertical();
    void SetLineColor(const SkinManagerColor& color);
};

}  // namespace TeskLib
