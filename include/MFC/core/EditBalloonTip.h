#pragma once

#include "MFC/Platform.h"

#include <TeskLib/platform/Gdi.h>
#include <TeskLib/platform/Wnd.h>

#include <string>

namespace TeskLib {

/// Moves a tip with its dialog. wParam packs the dialog's old position minus its new one, as two signed words.
constexpr UINT WM_BALLOONTIP_MOVEBY = WM_USER + 400;

/// A widget's balloon tip: a pop-up with an icon, a text and a tail that touches the widget's top corner.
class EditBalloonTip : public CWnd {
public:
    /// The window text by which a dialog finds the tips that have to move with it.
    static constexpr const wchar_t* kWindowText = L"EditBalloonTip";

    struct Content {
        std::wstring text;
        UniqueIcon icon;
        double iconScale = 1;
        bool above = true;
        bool persistent = false;
    };

    /// Makes the window unless it exists; it goes when the owner's top-level window does.
    bool EnsureWindow(HWND owner);
    /// The tip counts as shown at once, and appears after a short delay.
    void Show(const CWnd& widget, Content content);
    /// Does nothing while the cursor rests on the anchor.
    void Hide();
    bool IsShown() const { return shown_; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;
    void OnPaint() override;
    void OnTimer(UINT_PTR id) override;

private:
    void Appear();
    void KillTimers();
    /// The size of the balloon without its tail. The tip's font must be selected.
    CSize MeasureBody(const CDC& dc) const;
    CRgn MakeShape(CSize body) const;
    void DrawBalloon(CDC& dc) const;
    void DrawContent(CDC& dc) const;

    Content content_;
    CPoint anchor_;  ///< The point of the screen that the tail touches.
    CSize iconSize_;
    CFont font_;
    COLORREF background_ = ::GetSysColor(COLOR_WINDOW);
    COLORREF textColor_ = ::GetSysColor(COLOR_WINDOWTEXT);
    bool shown_ = false;
};

}  // namespace TeskLib
