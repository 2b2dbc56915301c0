#pragma once

#include "MFC/core/BaseImplMFC.h"

#include <TeskLib/ScrollBar.h>

#include <functional>

namespace TeskLib {

class ScrollBarMFC;

/// Gives a list or tree control skinned scroll bars. The control keeps its own, which cannot be coloured, but lies in a
/// clip window that cuts them off, and two ScrollBar widgets stand in their strips:
///
///     frame ─┬─ clip window ── control
///            └─ the two bars
///
/// The frame takes the control's place, id and border, and lasts until Detach or the control's end.
class CCustomScrollWnd : public CWnd {
public:
    /// Frames the widget's window, unless it has a frame already. Null when there is no window or no frame can be made.
    static CCustomScrollWnd* Attach(BaseGUIObject* widget);
    /// Gives the widget's window its place and border back. Does nothing for a widget that has no frame.
    static void Detach(BaseGUIObject* widget);

    /// The control's frame, or null.
    static CCustomScrollWnd* Of(HWND control);
    /// What a framed widget answers as its OuterWindow: the frame, or else the control itself.
    static CWnd* Outer(CWnd& control);

    /// Runs when the frame has painted the border that it took from the control.
    std::function<void(CWnd& frame)> paintBorder;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;
    void PostNcDestroy() override;
    void OnSize(UINT type, int width, int height) override;
    void OnMove(int x, int y) override;
    bool OnEraseBkgnd(CDC& dc) override;
    void OnNcPaint() override;
    void OnTimer(UINT_PTR id) override;
    void OnHScroll(UINT code, int position, HWND bar) override;
    void OnVScroll(UINT code, int position, HWND bar) override;

private:
    static LRESULT CALLBACK ScrolledControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                                DWORD_PTR data);

    bool CreateFrame(BaseImplMFC& widget);
    bool CreateBar(ScrollBar& bar, DWORD orientation);
    void Dismantle();
    void AfterControlMessage(UINT message, WPARAM wParam, LPARAM lParam);

    CWnd* Control() const { return widget_ ? widget_->GetPlatformWindow() : nullptr; }
    /// kind is SB_HORZ or SB_VERT.
    ScrollBarMFC& Bar(int kind) const;
    void Arrange();
    void Forward(int kind, UINT code, int position);
    void Synchronize();
    void CopyScrollInfo(int kind);

    std::shared_ptr<CCustomScrollWnd> self_;  ///< The frame owns itself for as long as it has a window.
    WeakLink<BaseImplMFC> widget_;
    CWnd clipWindow_;
    ScrollBar horzScrollBar_;
    ScrollBar vertScrollBar_;
    DWORD removedStyle_ = 0;
    DWORD removedExStyle_ = 0;
    bool layoutPosted_ = false;
    bool dying_ = false;
};

}  // namespace TeskLib
