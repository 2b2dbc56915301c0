#pragma once

#include "MFC/editors/SpinButtonMFC.h"
#include "MFC/editors/SpinEditMFC.h"

#include <TeskLib/platform/Dialog.h>

namespace TeskLib {

/// The window of both spin edits: a plain child that the edit part and the button fill between them.
class SpinEditControl final : public WidgetWindow<CDialogEx, SpinImplMFC> {
public:
    explicit SpinEditControl(BaseImplMFC& impl) : WidgetWindow(impl), edit_(impl), button_(impl) {}

    /// True when all three windows exist.
    bool Create(const WidgetCreateInfo& info, HWND parent);

    SpinEditMFC& EditPart() { return edit_; }
    const SpinButtonMFC& Button() const { return button_; }

    /// In logical pixels; a negative radius gives square corners.
    void SetBorderRadius(int radius);
    /// In device pixels; nothing for square corners.
    std::optional<int> Radius() const { return radius_; }

    void InvalidateParts();

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnWindowPosChanged(const WINDOWPOS& position) override;
    void OnEnable(bool enable) override;
    void OnSetFocus(HWND previous) override;

    void UpdateLayout();

    SpinEditMFC edit_;
    SpinButtonMFC button_;
    std::optional<int> radius_;
};

}  // namespace TeskLib
