#pragma once

#include "MFC/core/WidgetWindow.h"
#include "MFC/dialogs/PageContainer.h"

#include <TeskLib/StackedDialog.h>
#include <TeskLib/platform/Dialog.h>

namespace TeskLib {

class StackedDialogMFC : public WidgetWindow<CDialog, StackedDialog::impl> {
public:
    using WidgetWindow::WidgetWindow;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    /// The page covers it all.
    bool OnEraseBkgnd(CDC&) override { return true; }
};

class StackedDialog::impl : public WidgetImpl<StackedDialogMFC, PageContainer> {
public:
    impl();

    bool Create(HWND parent) override;
    Size IdealSize() override;
    Size MinimumIdealSize() override;
    void ArrangeContents() override;
    void OnDialogWindowsCreated() override;
    void ShowCurrentPageAgain() override;

    int CurrentIndex() const { return currentIndex_; }
    void SetCurrentIndex(int index);

private:
    void SwitchTo(int index);
    bool ShowOnlyAtOnce(int index);

    int currentIndex_ = -1;
};

}  // namespace TeskLib
