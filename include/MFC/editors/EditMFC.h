#pragma once

#include "MFC/core/HoverWindow.h"
#include "MFC/platform/Edit.h"

#include <TeskLib/Edit.h>

#include <optional>

namespace TeskLib {

/// Posted to an edit's own window after each change of its text.
constexpr UINT WM_EDIT_REFRESH = WM_USER + 1;

/// The window of Edit and MultiLineEdit.
///
/// The control knows neither vertical centring nor a button, so a single-line window lays out its own non-client area:
/// a strip above the text, room for round corners, and the button. The frame is drawn over whatever lies at the edge.
class EditMFC : public HoverWindow<CEdit, Edit::impl> {
public:
    explicit EditMFC(BaseImplMFC& impl);

    bool HasFrame() const { return (GetExStyle() & WS_EX_CLIENTEDGE) != 0; }
    /// In device pixels.
    void SetRadius(int radius);
    void LoadButtonPictures(const std::wstring& normalPath, const std::wstring& hotPath);
    void SetButtonPicture(const unsigned char* data, int size, ImageTypes type, bool hot);

    TEXTMETRICW GetFontMetrics() const;

private:
    struct Picture {
        UniqueIcon icon;
        CSize size;
    };

    struct ExtendedButton {
        Picture normalPicture;
        Picture hotPicture;
        bool hot = false;
    };

    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnReflectedCommand(UINT code) override;
    HBRUSH CtlColor(CDC& dc, UINT kind) override;
    UINT OnGetDlgCode() override;
    void OnKeyDown(UINT key) override;
    void OnChar(wchar_t character) override;
    void OnContextMenu(HWND clicked, CPoint screenPoint) override;
    void OnHoverChanged() override;
    void OnSetFocus(HWND previous) override;
    void OnKillFocus(HWND next) override;
    void OnWindowPosChanged(const WINDOWPOS& position) override;
    void OnTimer(UINT_PTR id) override;
    void OnPaint() override;
    void OnNcPaint() override;
    void OnPaste();
    void OnSetFont();
    void OnNcCalcSize(RECT& area);
    void OnNcHitTest(CPoint screenPoint);

    bool IsMultiLine() const { return (GetStyle() & ES_MULTILINE) != 0; }
    bool IsRounded() const;
    int CornerInset(int height) const;
    CRect GetButtonRect(CSize window) const;
    bool IsOverButton(CPoint screenPoint) const;
    void SetButtonHot(bool hot);

    Palette BorderEntry() const;
    void DrawMargins();
    void DrawFrame();
    void DrawButton();
    void DrawPlaceholder();

    int radius_;
    int textHeight_ = 0;         ///< Of the window's font; 0 until it has been measured.
    bool sidesSwapped_ = false;  ///< Whether the left of WM_NCCALCSIZE is the right of the screen.
    std::optional<ExtendedButton> button_;
    CBrush backgroundBrush_;
    COLORREF backgroundBrushColor_ = 0;
};

}  // namespace TeskLib
