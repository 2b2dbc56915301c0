#pragma once

#include "MFC/core/HoverWindow.h"
#include "MFC/platform/Edit.h"
#include "editors/SpinRules.h"

namespace TeskLib {

class SpinImplMFC;

/// The edit part of both spin edits. It reports to the rules, and draws its own border.
class SpinEditMFC final : public HoverWindow<CEdit, SpinImplMFC>, public ISpinEdit {
public:
    using HoverWindow::HoverWindow;

    void SetRefusalBalloon(const std::wstring& title, const std::wstring& text);
    /// Shows as much of the text's beginning as the caret allows. The control stays scrolled when it grows wider.
    void ScrollBack();

private:
    bool Exists() const override { return GetSafeHwnd() != nullptr; }
    std::wstring Text() const override { return GetText(); }
    void ReplaceText(const std::wstring& text) override { SetText(text); }
    Span Selected() const override;
    void Select(Span span) override;
    void Insert(wchar_t character) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnReflectedCommand(UINT code) override;
    HBRUSH CtlColor(CDC& dc, UINT kind) override;
    void OnChar(wchar_t character) override;
    void OnHoverChanged() override { DrawBorder(); }
    void OnSetFocus(HWND previous) override;
    void OnKillFocus(HWND next) override;
    void OnNcPaint() override;

    void MakeRoomForCorners(RECT& area) const;
    /// Moves the top of the client area down to where the text lies in the middle of the window.
    void CentreText(RECT& client, int windowTop, int windowHeight) const;
    COLORREF BorderColor() const;
    void DrawBorder();

    std::wstring balloonTitle_;
    std::wstring balloonText_;
    CBrush background_;
};

}  // namespace TeskLib
