#pragma once

#include "MFC/core/WidgetWindow.h"
#include "MFC/dialogs/ScrollState.h"

#include <TeskLib/Dialog.h>
#include <TeskLib/platform/Dialog.h>

#include <optional>

namespace TeskLib {

/// The window of every Dialog.
class BaseDialogMFC : public WidgetWindow<CDialogEx, Dialog::impl> {
public:
    using WidgetWindow::WidgetWindow;

    /// Gives the window this client size, as far as the screen allows a dialog that scrolls.
    void ResizeClient(CSize size);

    /// Gives the bars of a dialog that scrolls the range of its content as it is now.
    void FollowContent();

    /// Has the frame, and all that is in it, painted again as the skin wants it.
    void FollowSkin();

    bool PreTranslateMessage(MSG& message) override;

    /// Scrolls, if the dialog scrolls, the least distance that shows the window, which lies in it; then has each dialog
    /// that holds this one do the same.
    void ShowInView(HWND window);

    CursorTypes cursorType = CursorTypes::Default;
    bool tabWindow = false;  ///< Wheel messages count as handled.

protected:
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;
    void OnNcPaint() override;
    void OnSize(UINT type, int width, int height) override;
    void OnMove(int x, int y) override;
    void OnWindowPosChanging(WINDOWPOS& position) override;
    bool OnSetCursor(HWND under, UINT hitTest) override;
    bool OnMouseWheel(UINT keys, int delta, CPoint screenPoint) override;
    void OnHScroll(UINT code, int position, HWND bar) override;
    void OnVScroll(UINT code, int position, HWND bar) override;
    HBRUSH OnCtlColor(CDC& dc, HWND control, UINT kind) override;

private:
    void ApplyRequestedStyle();
    void ApplySizingBorder();
    void TakeDesignSize();
    bool FillWithWidgets(const KeepAlive& alive);
    void WarmUp() const;

    /// What the frame adds to the client size.
    CSize FrameSize() const;
    CSize DesignSize() const;
    void SetOuterSize(CSize size);
    void LimitSize(MINMAXINFO& limits) const;
    void ApplyScrollLimits(CSize frame);
    void ScrollByCode(int direction, UINT code, HWND bar);
    bool ScrollByKey(const MSG& key);
    /// After a page key: where the focused window no longer shows, the focus moves to the first window in tab order
    /// that does.
    void KeepFocusInView(HWND focus);
    /// In client coordinates.
    CRect PlaceOf(HWND window) const;

    bool DrawsOwnFrame() const;
    void PaintOwnFrame();
    LRESULT OnNcCalcSize(RECT& area);
    bool SwitchTabFrom(HWND page) const;
    LRESULT OnCopyData(const COPYDATASTRUCT* data);

    std::optional<ScrollState> scrollState_;  ///< From the moment that a dialog with a scroll area has its size.
    std::optional<CSize> designFrame_;        ///< The frame as requested, by which a new window is sized.
    bool resizing_ = false;
    bool paintedOwnFrame_ = false;  ///< Since the system last drew the frame.
    CPoint lastPosition_;
};

}  // namespace TeskLib
