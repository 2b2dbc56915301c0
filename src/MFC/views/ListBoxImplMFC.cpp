#include "MFC/views/ListBoxImplMFC.h"

#include "MFC/core/OwnerDialog.h"
#include "MFC/views/CustomScrollWnd.h"
#include "MFC/views/ViewSupport.h"
#include "core/Opaque.h"
#include "core/ReadingDirection.h"
#include "loader/ControlIds.h"
#include "loader/UiSettings.h"

namespace TeskLib {

namespace {

/// The colour that the host has set, or else the skin's.
COLORREF HostColorOr(int hostColor, COLORREF skinColor)
{
    return Opaque(hostColor == -1 ? skinColor : static_cast<COLORREF>(hostColor));
}

}  // namespace

ListBoxImpl::ListBoxImpl()
{
    GetCreateInfo().style =
        WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER;
    BaseImplMFC::SetSizePolicy({SizePolicy::Policy::Expanding, SizePolicy::Policy::Expanding});
}

ListBoxImpl::~ListBoxImpl() = default;

void ListBoxImpl::ApplyUiSettings(const UiSettings& settings)
{
    createSingleSelection_ = !settings.extendedSelection;
}

bool ListBoxImpl::Create(HWND parent)
{
    const WidgetCreateInfo& info = GetCreateInfo();
    // The request for the row height finds its control by the id alone.
    const UINT id = info.id != 0 ? info.id : NextControlId();
    if (!Window().Create(info.style | (createSingleSelection_ ? LVS_SINGLESEL : 0), info.rect, parent, id))
        return false;

    // What an earlier window has left.
    ForgetRows();
    pictureList_.reset();
    rowButtonIcon_.Reset();
    columnWidths_.clear();
    fitRequested_ = false;

    Window().SetExtendedStyle(LVS_EX_FULLROWSELECT, true);
    Window().SetExtendedStyle(LVS_EX_DOUBLEBUFFER, !Window().BuffersItself());
    Window().SetExtendedStyle(LVS_EX_CHECKBOXES, HasCheckBoxes());
    Window().ModifyStyleEx(WS_EX_RTLREADING, IsRightToLeft() ? WS_EX_RTLREADING : 0);
    SetColumnsCount(1);
    // The control makes its header along with the first column.
    Window().Header().SubclassWindow(Window().GetHeader());
    ApplyColors();
    ApplyRowHeight(true);
    RequestFit();
    return true;
}

Size ListBoxImpl::IdealSize()
{
    return IdealViewSize(*this);
}

Size ListBoxImpl::MinimumIdealSize()
{
    return MinimumIdealViewSize(*this);
}

CWnd* ListBoxImpl::OuterWindow()
{
    return CCustomScrollWnd::Outer(Window());
}

void ListBoxImpl::UpdateColors()
{
    if (!Handle() || !Owner())
        return;
    ApplyColors();
    ApplyScrollBars();
    Window().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void ListBoxImpl::ApplyColors()
{
    OwnerDialog* dialog = OwnerDialog::Of(Owner());
    const COLORREF background =
        HostColorOr(look_.backgroundColor,
                    dialog ? dialog->DialogImpl().Color(Palette::DialogBackground) : Color(Palette::ListBackground));
    Window().SetBkColor(background);
    Window().SetTextBkColor(background);
    Window().SetTextColor(HostColorOr(look_.textColor, Color(Palette::ListText)));
    if (pictureList_)
        pictureList_->RecolourBlank(background);
    // The control's grid cannot be seen in high contrast, so the list draws its own.
    Window().SetExtendedStyle(LVS_EX_GRIDLINES, look_.showGridlines && !HasSkin(SkinMode::HCMDark));
}

void ListBoxImpl::ApplyScrollBars()
{
    // Moving the control into or out of the frame paints it, and painting applies the colours.
    if (std::exchange(applyingScrollBars_, true))
        return;
    // On its way into or out of the frame the control is resized with its own bars shown, and keeping its last row
    // in sight there would scroll it.
    const int top = Window().GetTopIndex();
    if (!IsSkinned())
        CCustomScrollWnd::Detach(Owner());
    else if (CCustomScrollWnd* frame = CCustomScrollWnd::Attach(Owner()))
        frame->paintBorder = [list = WeakLink(&Window())](CWnd& outer) {
            if (list && list->LinkedImpl())
                list->DrawBorder(outer);
        };
    if (const int moved = Window().GetTopIndex() - top; moved != 0 && IsRow(top))
        Window().Scroll(0, -moved * Window().GetSubItemRect(top, 0, LVIR_BOUNDS).Height());
    applyingScrollBars_ = false;
}

void ListBoxImpl::SetLookFlag(bool Look::*flag, bool value)
{
    if (std::exchange(look_.*flag, value) != value)
        Window().Invalidate();
}

void ListBoxImpl::SetBackgroundColor(int color)
{
    look_.backgroundColor = color;
    ApplyColors();
    Window().Invalidate();
}

void ListBoxImpl::SetTextColor(int color)
{
    look_.textColor = color;
    ApplyColors();
    Window().Invalidate();
}

void ListBoxImpl::ShowGridlines(bool show)
{
    SetLookFlag(&Look::showGridlines, show);
    ApplyColors();
}

}  // namespace TeskLib
