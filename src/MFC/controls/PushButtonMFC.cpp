#include "MFC/controls/PushButtonMFC.h"

#include "MFC/controls/ButtonImplMFC.h"
#include "MFC/platform/InputState.h"

namespace TeskLib {

using Style = Button::ButtonStyle;

bool PushButtonMFC::PreTranslateMessage(MSG& message)
{
    // The dialog does not know an owner-drawn button for a push button, and would press its default one instead.
    if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN || Impl().Look().style == Style::Default)
        return false;
    Impl().Emit(&Button::clicked);
    return true;
}

UINT PushButtonMFC::OnGetDlgCode()
{
    // Tab and a click make the focused button the default one, but SetFocus does not. Enter is to press it either way.
    const auto code = static_cast<UINT>(Default());
    const bool takesEnter = (code & DLGC_UNDEFPUSHBUTTON) && HasFocus() && IsKeyDown(VK_RETURN);
    return takesEnter ? DLGC_BUTTON | DLGC_DEFPUSHBUTTON : code;
}

void PushButtonMFC::OnClicked()
{
    if (Impl().DropMenuDown())
        Impl().Emit(&Button::clicked);
}

bool PushButtonMFC::IsSkinned() const
{
    return GetSkinManager().GetSkinMode() != SkinMode::Default && GetButtonType() != BS_OWNERDRAW;
}

void PushButtonMFC::PaintSkinned(CDC& dc)
{
    Paint(dc,
          {.disabled = !IsWindowEnabled(),
           .pressed = IsPushed() || GetCheck() == BST_CHECKED,
           .focusMarked = HasFocus(),
           .showMnemonic = true},
          &ButtonPainter::PaintSkinned);
}

bool PushButtonMFC::DrawItem(const DRAWITEMSTRUCT& item)
{
    GetSkinManager().UpdateCustomColors();
    if (IsKeyDown(VK_MENU) || !(item.itemState & ODS_NOACCEL))
        showMnemonic_ = true;

    CWnd* dialog = DialogThatOwesFocus();
    const bool focused = (item.itemState & ODS_FOCUS) != 0;
    {
        CBufferedDC dc(item.hDC, item.rcItem);
        Paint(dc,
              {.disabled = (item.itemState & (ODS_DISABLED | ODS_GRAYED)) != 0,
               .pressed = (item.itemState & ODS_SELECTED) != 0,
               .focused = focused,
               .focusMarked = dialog || (focused && !focusedByPress_),
               .showMnemonic = showMnemonic_},
              &ButtonPainter::PaintStyled);
    }
    if (dialog) {
        tookDefaultFocus_ = true;
        dialog->Send(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetSafeHwnd()), TRUE);
    }
    return true;
}

void PushButtonMFC::Paint(CDC& dc, ButtonState state, void (ButtonPainter::*paint)())
{
    const CBitmap silhouette = Impl().HighContrastPicture();
    state.hovered = IsHovered();
    state.picture = silhouette ? silhouette.Get() : Impl().CurrentPicture();
    state.greyPicture = state.disabled && !Impl().HasDisabledPicture();
    ButtonPainter painter(dc, *this, GetSkinManager(), Impl().Look(), state);
    (painter.*paint)();
}

/// A flat button has no heavy border to show that it is the default one, so it takes the focus, once, instead.
CWnd* PushButtonMFC::DialogThatOwesFocus() const
{
    if (tookDefaultFocus_ || !Impl().Look().IsFlat() || !Impl().Owner())
        return nullptr;
    CWnd* dialog = Impl().Owner()->GetTopLevelDlg();
    return dialog && dialog->Send(DM_GETDEFID) == MAKELRESULT(GetDlgCtrlID(), DC_HASDEFID) ? dialog : nullptr;
}

void PushButtonMFC::OnEnable(bool)
{
    Impl().UpdateNativePicture();
    Default();
}

void PushButtonMFC::OnLButtonDown(UINT, CPoint)
{
    focusedByPress_ = Impl().Look().style == Style::Link && !HasFocus();
    Default();
}

void PushButtonMFC::OnLButtonUp(UINT, CPoint)
{
    focusedByPress_ = false;
    Default();
}

}  // namespace TeskLib
