#pragma once

#include <TeskLib/Export.h>
#include <TeskLib/platform/Gdi.h>
#include <TeskLib/platform/Wnd.h>

#include <optional>
#include <span>
#include <vector>

namespace TeskLib::Platform {

/// Sent to a modal dialog once each time that its message queue has run empty.
inline constexpr UINT WM_KICKIDLE = 0x036A;

/// A dialog made from a template in memory (a DLGTEMPLATE and what follows it), or a plain child window that holds
/// controls for the dialog around it. A template that names no font gets the default GUI font.
///
/// Tab, Enter, Escape and mnemonics work under any message loop. They are handled by the outermost dialog, so they
/// cross the borders of nested ones and never end one of those.
class TESKLIB_API CDialog : public CWnd {
public:
    /// Keeps a copy of the template for DoModal. A null parent stands for the window that is active then. False when
    /// the template is cut short.
    bool InitModalIndirect(std::span<const BYTE> dialogTemplate, HWND parent);

    /// Runs the dialog, with its owner disabled, until EndDialog, and returns that result; -1 when the window cannot be
    /// made, when it is destroyed first, or on WM_QUIT, which is posted again. The window is gone afterwards.
    int DoModal();

    /// Creates a modeless dialog.
    bool CreateIndirect(std::span<const BYTE> dialogTemplate, HWND parent);

    /// Creates a child window without a template, whose controls take part in the tab order of the dialog around it.
    /// It paints no background of its own, and OnInitDialog does not run.
    bool CreateAsChild(DWORD style, const RECT& rect, HWND parent, UINT id);

    /// Makes DoModal return result, also from inside OnInitDialog. A modeless dialog is hidden.
    void EndDialog(int result);

    /// Centres a child window in its parent; any other over its visible owner or on the screen, within the work area.
    void CenterWindow();

    bool PreTranslateMessage(MSG& message) override;

protected:
    /// Returns true to have the first tab stop focused.
    virtual bool OnInitDialog();
    /// Enter, when there is no default button. Ends the dialog with IDOK.
    virtual void OnOK();
    /// Escape or the close command. Ends the dialog with IDCANCEL.
    virtual void OnCancel();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    /// Answers 0 for the system's dialog procedure, which has nothing more to do with a notice.
    bool OnNotify(NMHDR& header, LRESULT& result) override;

private:
    bool CreateFromTemplate(const std::vector<BYTE>& dialogTemplate, HWND parent);
    /// The outermost dialog with a template that this window lies in, or null.
    const CDialog* OuterDialog() const;
    bool IsMeantForOuterDialog(UINT message) const;

    std::vector<BYTE> modalTemplate_;
    HWND modalParent_ = nullptr;
    std::optional<int> modalResult_;
    bool isModal_ = false;
    bool hasTemplate_ = false;
};

/// A dialog with a background colour, which its static controls share.
class TESKLIB_API CDialogEx : public CDialog {
public:
    void SetBackgroundColor(COLORREF color, bool repaint = true);

    /// Null while no colour is set.
    HBRUSH GetBackgroundBrush() const { return background_; }

protected:
    /// Goes back to the system's background.
    void ClearBackgroundColor() { background_.Reset(); }

    bool OnEraseBkgnd(CDC& dc) override;
    HBRUSH OnCtlColor(CDC& dc, HWND control, UINT kind) override;

private:
    CBrush background_;
};

/// Whether the window's class has this name, in any letter case.
TESKLIB_API bool HasWindowClass(HWND window, const wchar_t* className);

}  // namespace TeskLib::Platform
