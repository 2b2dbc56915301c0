#include "MFC/editors/RichEditMFC.h"

#include "MFC/editors/RichEditImplMFC.h"

namespace TeskLib {

namespace {

constexpr DWORD kHoverDelay = 50;

}  // namespace

void RichEditMFC::ApplyColors()
{
    const bool enabled = IsWindowEnabled();
    Send(EM_SETBKGNDCOLOR, 0, Color(enabled ? Palette::RichEditBackground : Palette::RichEditDisabledBackground));

    // The control reports a change of format as a change of text.
    const DWORD events = GetEventMask();
    SetEventMask(events & ~ENM_CHANGE);
    const Selection selection = GetSel();
    // Not to -1, which takes in the final paragraph mark with a colour of its own.
    SetSel(0, GetCharacterCount());
    if (GetSelectionCharFormat().dwMask & CFM_COLOR)
        SetCharFormat(SCF_ALL, CHARFORMATW{.dwMask = CFM_COLOR,
                                           .crTextColor =
                                               Color(enabled ? Palette::RichEditText : Palette::RichEditDisabledText)});
    SetSel(selection.start, selection.end);
    SetEventMask(events);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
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

    const DWORD events = GetEventMask();
    SetEventMask(events & ~ENM_CHANGE);
    CHARFORMAT2W format{};
    format.dwMask = CFM_BACKCOLOR;
    format.dwEffects = CFE_AUTOBACKCOLOR;
    SetCharFormat(SCF_SELECTION, format);
    SetEventMask(events);
}

void RichEditMFC::OnKillFocus(HWND)
{
    Default();
    Send(EM_HIDESELECTION, TRUE);
    DrawBorder();
}

void RichEditMFC::OnMouseMove(UINT, CPoint)
{
    if (!tracking_)
        tracking_ = TrackMouseEvent(TME_HOVER | TME_LEAVE, kHoverDelay);
    Default();
}

void RichEditMFC::OnMouseHover(UINT, CPoint)
{
    hover_ = true;
    DrawBorder();
}

void RichEditMFC::OnMouseLeave()
{
    hover_ = false;
    tracking_ = false;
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
    const Palette unfocused = hover_ ? Palette::RichEditHoverBorder : Palette::RichEditBorder;
    CWindowDC(this).FrameRect(CRect({}, GetWindowRect().Size()),
                              CBrush(Color(HasFocus() ? Palette::RichEditFocusBorder : unfocused)));
}

}  // namespace TeskLib
