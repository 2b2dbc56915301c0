#include "MFC/editors/EditMFC.h"

#include "MFC/editors/EditImplMFC.h"
#include "MFC/editors/LineField.h"
#include "MFC/platform/Clipboard.h"
#include "MFC/platform/InputState.h"
#include "core/Dpi.h"

#include <TeskLib/Config.h>

namespace TeskLib {

EditMFC::EditMFC(BaseImplMFC& impl) : HoverWindow(impl), radius_(Scaled(GetEditRadius())) {}

TEXTMETRICW EditMFC::GetFontMetrics() const
{
    CClientDC dc(this);
    const SelectObjectGuard font(dc, GetFont());
    return dc.GetTextMetricsW();
}

void EditMFC::PreSubclassWindow()
{
    HoverWindow::PreSubclassWindow();
    textHeight_ = 0;
    if (button_)
        button_->hot = false;
}

LRESULT EditMFC::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_EDIT_REFRESH:
        Impl().Refresh();
        return 0;
    case WM_PASTE:
        OnPaste();
        return 0;
    case WM_SETFONT:
        OnSetFont();
        return 0;
    case WM_NCCALCSIZE:
        if (IsMultiLine())
            return Default();
        // Both forms of the message begin with the proposed window rectangle.
        OnNcCalcSize(*reinterpret_cast<RECT*>(lParam));
        return 0;
    case WM_NCHITTEST:
        OnNcHitTest(CPoint(lParam));
        return IsMultiLine() ? Default() : HitTestAboveText(GetSafeHwnd(), CPoint(lParam), Default());
    default:
        return WidgetWindow::WindowProc(message, wParam, lParam);
    }
}

bool EditMFC::OnReflectedCommand(UINT code)
{
    switch (code) {
    case EN_UPDATE:
        Impl().ValidateText();
        if (!Impl().Placeholder().empty())
            Invalidate();
        return true;
    case EN_CHANGE:
        Post(WM_EDIT_REFRESH);
        Impl().OnTextChanged();
        return true;
    case EN_KILLFOCUS:
        Impl().OnFocusLost();
        return true;
    default:
        return false;
    }
}

HBRUSH EditMFC::CtlColor(CDC& dc, UINT)
{
    const COLORREF background = Color(Palette::EditBackground);
    if (!backgroundBrush_ || background != backgroundBrushColor_) {
        backgroundBrush_ = CBrush(background);
        backgroundBrushColor_ = background;
    }
    dc.SetBkColor(background);
    dc.SetTextColor(Color(Palette::EditText));
    dc.SetBkMode(OPAQUE);
    return backgroundBrush_;
}

UINT EditMFC::OnGetDlgCode()
{
    // DLGC_HASSETSEL makes the dialog manager select all the text on Tab, one keystroke away from losing it.
    const UINT code = WidgetWindow::OnGetDlgCode();
    return IsMultiLine() ? code & ~DLGC_HASSETSEL : code;
}

void EditMFC::OnKeyDown(UINT key)
{
    // Sent as a WM_PASTE, Shift+Insert goes by the rules and signals of every other paste.
    if (IsPasteKey(key) && !IsReadOnly()) {
        Send(WM_PASTE);
        return;
    }
    Default();
}

void EditMFC::OnChar(wchar_t character)
{
    // Refused before the control sees it, a character leaves the control's undo as it was.
    if (Impl().RefusesInput(TypedText(character), InputKind::Typed))
        return;
    Post(WM_EDIT_REFRESH);
    Default();
}

void EditMFC::OnContextMenu(HWND, CPoint screenPoint)
{
    if (!Impl().ShowOwnContextMenu(screenPoint))
        Default();
}

void EditMFC::OnPaste()
{
    const std::wstring clipboard = ReadClipboardText(GetSafeHwnd());
    if (!Impl().BeforePaste(clipboard))
        return;
    if (const auto replacement = Impl().PastedReplacement(clipboard))
        ReplaceSel(*replacement);
    else
        Default();
    Impl().FitReadingOrder(GetText());
}

void EditMFC::OnHoverChanged()
{
    // A themed control may just have painted over its placeholder.
    Invalidate(false);
}

// Only a themed control repaints its frame for the focus by itself.

void EditMFC::OnSetFocus(HWND)
{
    Default();
    Invalidate(false);
}

void EditMFC::OnKillFocus(HWND)
{
    Default();
    Invalidate(false);
}

}  // namespace TeskLib
