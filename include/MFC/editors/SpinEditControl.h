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

    /// The button is then on the left. The edit part itself is never mirrored.
    bool IsMirrored() const { return (GetExStyle() & WS_EX_LAYOUTRTL) != 0; }

    void InvalidateParts();

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnWindowPosChanged(const WINDOWPOS& position) override;
    void OnEnable(bool enable) override;
    void OnSetFocus(HWND previous) override;

    bool CreateEditPart(const WidgetCreateInfo& info);
    void UpdateLayout();

    SpinEditMFC edit_;
    SpinButtonMFC button_;
    std::optional<int> radius_;
};

}  // namespace TeskLib
