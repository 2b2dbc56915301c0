#pragma once

#include "MFC/core/WidgetWindow.h"

#include <TeskLib/ButtonBox.h>
#include <TeskLib/platform/Dialog.h>

#include <memory>
#include <vector>

namespace TeskLib {

class ButtonBoxMFC : public WidgetWindow<CDialogEx, ButtonBox::impl> {
public:
    using WidgetWindow::WidgetWindow;

protected:
    void OnSize(UINT type, int width, int height) override;
    bool OnEraseBkgnd(CDC& dc) override;
    HBRUSH OnCtlColor(CDC& dc, HWND control, UINT kind) override;

private:
    HBRUSH ParentBackground(CDC& dc) const;
};

class ButtonBox::impl : public WidgetImpl<ButtonBoxMFC> {
public:
    impl();

    /// Makes a button for each StandardButton in mask.
    void SetStandardButtons(unsigned mask);
    std::shared_ptr<Button> GetButton(StandardButton role) const;
    std::vector<std::shared_ptr<Button>> Buttons() const;
    void ArrangeButtons();

    bool Create(HWND parent) override;
    void ApplyUiSettings(const UiSettings& settings) override;
    Size IdealSize() override;
    Size MinimumIdealSize() override { return IdealSize(); }
    void ArrangeContents() override { ArrangeButtons(); }
    void OnChildShown(BaseGUIObject&) override { ArrangeButtons(); }
    void OnDialogWindowsCreated() override { ArrangeButtons(); }
    void OnColorChanged() override;
    void UpdateColors() override;

    bool vertical = false;

private:
    struct Entry {
        StandardButton role;
        std::shared_ptr<Button> button;
    };

    /// From the top of a column, or along a row as it is read.
    std::vector<Entry> InTabOrder() const;
    std::vector<Entry> VisibleEntries() const;
    void ArrangeRow(const std::vector<Entry>& entries, CSize area) const;
    void ArrangeColumn(const std::vector<Entry>& entries, CSize area) const;

    std::vector<Entry> entries_;
};

/// The buttons of a button box, which are not elements of its dialog; none for any other widget.
std::vector<std::shared_ptr<Button>> StandardButtonsOf(const BaseGUIObject& widget);

}  // namespace TeskLib
