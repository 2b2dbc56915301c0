#include "MFC/editors/RichEditMFC.h"

#include "MFC/editors/RichEditImplMFC.h"
#include "MFC/platform/InputState.h"

namespace TeskLib {

namespace {

/// Keeps EN_CHANGE back for a scope: the control reports a change of format as a change of text.
class UnreportedFormatting {
public:
    explicit UnreportedFormatting(CRichEditCtrl& control) : control_(control), events_(control.GetEventMask())
    {
        control.SetEventMask(events_ & ~ENM_CHANGE);
    }
    UnreportedFormatting(const UnreportedFormatting&) = delete;
    UnreportedFormatting& operator=(const UnreportedFormatting&) = delete;
    ~UnreportedFormatting() { control_.SetEventMask(events_); }

private:
    CRichEditCtrl& control_;
    const DWORD events_;
};

}  // namespace

void RichEditMFC::ApplyColors()
{
    const bool enabled = IsWindowEnabled();
    Send(EM_SETBKGNDCOLOR, 0, Color(enabled ? Palette::RichEditBackground : Palette::RichEditDisabledBackground));

    const UnreportedFormatting unreported(*this);
    const Selection selection = GetSel();
    // Not to -1, which takes in the final paragraph mark with a colour of its own.
    SetSel(0, GetCharacterCount());
    if (GetSelectionCharFormat().dwMask & CFM_COLOR)
        SetCharFormat(SCF_ALL, CHARFORMATW{.dwMask = CFM_COLOR,
                                           .crTextColor =
                                               Color(enabled ? Palette::RichEditText : Palette::RichEditDisabledText)});
    SetSel(selection.start, selection.end);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

LRESULT RichEditMFC::FilterMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Assistive technology needs the control's own object to read formatted text.
    return message == WM_GETOBJECT ? Default() : HoverWindow::FilterMessage(message, wParam, lParam);
}

LRESULT RichEditMFC::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETDLGCODE && lParam)
        inDialog_ = true;
    return HoverWindow::WindowProc(message, wParam, lParam);
}

// In a dialog, Tab moves the focus on, as it does from a multi-line edit, and types nothing. The control would do
// either or both, by its version, and the character of the key comes to it after the focus has gone.

void RichEditMFC::OnKeyDown(UINT key)
{
    if (key == VK_TAB && inDialog_) {
        ::SendMessageW(::GetParent(GetSafeHwnd()), WM_NEXTDLGCTL, IsKeyDown(VK_SHIFT), 0);
        return;
    }
    Default();
}

void RichEditMFC::OnChar(wchar_t character)
{
    if (character != L'\t' || !inDialog_)
        Default();
}

bool RichEditMFC::OnReflectedCommand(UINT code)
{
    if (code != EN_CHANGE)
        return false;
    Impl().OnTextChanged();
    return true;
}

void RichEditMFC::OnSetFocus(HWND)
{
    Default();
    Send(EM_HIDESELECTION, FALSE);
    DrawBorder();

    const UnreportedFormatting unreported(*this);
    CHARFORMAT2W format{};
    format.dwMask = CFM_BACKCOLOR;
    format.dwEffects = CFE_AUTOBACKCOLOR;
    SetCharFormat(SCF_SELECTION, format);
}

void RichEditMFC::OnKillFocus(HWND)
{
    Default();
    Send(EM_HIDESELECTION, TRUE);
    DrawBorder();
}

void RichEditMFC::OnHScroll(UINT, int, HWND)
{
    Invalidate();
    Default();
}

void RichEditMFC::OnVScroll(UINT, int, HWND)
{
    Invalidate();
    Default();
}

void RichEditMFC::OnEnable(bool)
{
    ApplyColors();
}

void RichEditMFC::OnNcPaint()
{
    Default();
    DrawBorder();
}

void RichEditMFC::DrawBorder()
{
    if (!GetSafeHwnd() || !borderOn || GetSkinManager().GetSkinMode() == SkinMode::Default)
        return;
    GetSkinManager().UpdateCustomColors();
    const Palette unfocused = IsHovered() ? Palette::RichEditHoverBorder : Palette::RichEditBorder;
    CWindowDC(this).FrameRect(CRect({}, GetWindowRect().Size()),
                              CBrush(Color(HasFocus() ? Palette::RichEditFocusBorder : unfocused)));
}

}  // namespace TeskLib
