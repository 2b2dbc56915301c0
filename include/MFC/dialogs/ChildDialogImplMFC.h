/*
 * Pairs a child dialog's window with its implementation, which keeps the background colour and the
 * mirroring; the window's handlers can reach that state through Impl().
 */
#pragma once

#include "MFC/core/WidgetWindow.h"

#include <TeskLib/ChildDialog.h>
#include <TeskLib/platform/Dialog.h>

namespace TeskLib {

class ChildDialogMFC : public WidgetWindow<CDialogEx, ChildDialog::impl> {
public:
    using WidgetWindow::WidgetWindow;

    bool PreTranslateMessage(MSG& message) override;

protected:
    bool OnEraseBkgnd(CDC& dc) override;
    HBRUSH OnCtlColor(CDC& dc, HWND control, UINT kind) override;
};

class ChildDialog::impl : public WidgetImpl<ChildDialogMFC> {
public:
    impl();

    bool Create(HWND parent) override;
    // Takes the same path as a direct call, so the stored colour doesn't tell which of the two set
    // it.
    void FollowDialogBackground(int color) override { SetBackgroundColor(color); }

    void SetBackgroundColor(int color);
    int BackgroundColor() const { return backgroundColor_; }
    void SetMirrored(bool mirrored);

private:
    // Starts at -1, which no RGB value equals, since RGB leaves the top byte 0.
    int backgroundColor_ = -1;
    bool mirrored_ = false;
};

}  // namespace TeskLib
