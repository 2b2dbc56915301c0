#pragma once

#include "MFC/core/WidgetWindow.h"
#include "MFC/platform/ProgressCtrl.h"

#include <TeskLib/ProgressBar.h>

namespace TeskLib {

/// Has no handlers of its own. A window class that has some gets its own header and source.
class ProgressBarMFC : public WidgetWindow<CProgressCtrl, ProgressBar::impl> {
public:
    using WidgetWindow::WidgetWindow;
};

class ProgressBar::impl : public WidgetImpl<ProgressBarMFC> {
public:
    bool Create(HWND parent) override;
    Size IdealSize() override;
    Size MinimumIdealSize() override;
    void UpdateColors() override;

    void SetRange(int minimum, int maximum);
    bool SetValue(int value);

private:
    Size SizeAroundDigit(int extraHeight);
};

}  // namespace TeskLib
