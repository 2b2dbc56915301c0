/*
 * Runs a dialog that is embedded as a child window: it paints the background, lends it to the
 * simple controls on it, hands Ctrl+Tab to the dialog around it, and mirrors its contents. Create
 * records the reading direction in mirrored_, and SetMirrored moves the children when a later call
 * differs from it.
 */
#include "MFC/dialogs/ChildDialogImplMFC.h"

#include "MFC/core/OwnerDialog.h"
#include "MFC/dialogs/PageContainer.h"
#include "MFC/platform/ChildWindows.h"
#include "platform/Reflector.h"

#include <TeskLib/Config.h>
#include <TeskLib/Dialog.h>

#include <algorithm>
#include <array>
#include <utility>

namespace TeskLib {

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

/// The classes of control that stand directly on a child dialog's background.
bool SharesBackground(HWND control)
{
    constexpr std::array kClasses{WC_STATICW, WC_BUTTONW, WC_EDITW, WC_COMBOBOXW};
    return std::ranges::any_of(kClasses, [control](const wchar_t* name) { return HasWindowClass(control, name); });
}

// True for a static control of this library whose label background has been changed in its skin.
bool HasOwnBackground(HWND control)
{
    BaseImplMFC* impl = BaseImplMFC::FromWindow(control);
    return impl && HasWindowClass(control, WC_STATICW) && impl->GetSkinManager()[Palette::LabelBackground].IsChanged();
}

void MirrorChildren(HWND parent)
{
    CRect client;
    GetClientRect(parent, &client);
    for (const HWND child : ChildWindowsOf(parent)) {
        // With a client width of 300, a child from 10 to 110 moves to 300 - 110 = 190 and ends at
        // 290. A second pass would move it back.
        const CRect place = CWnd::FromHandle(child)->GetRectInParent();
        SetWindowPos(child, nullptr, client.Width() - place.right, place.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_NOCOPYBITS);
        MirrorChildren(child);
    }
}

}  // namespace

bool ChildDialogMFC::PreTranslateMessage(MSG& message)
{
    if (!IsCtrlTab(message))
        return CDialogEx::PreTranslateMessage(message);
    OwnerDialog* dialog = OwnerDialog::Around(GetSafeHwnd());
    const HWND receiver = dialog ? dialog->DialogImpl().Handle() : GetAncestor(GetSafeHwnd(), GA_ROOT);
    // A zero answer leaves the message to be handled in the usual way.
    return SendMessageW(receiver, WM_DIALOG_NEXTTAB, reinterpret_cast<WPARAM>(GetSafeHwnd()), 0) != 0;
}

bool ChildDialogMFC::OnEraseBkgnd(CDC& dc)
{
    dc.FillRect(GetClientRect(), GetBackgroundBrush());
    return false;
}

HBRUSH ChildDialogMFC::OnCtlColor(CDC& dc, HWND control, UINT kind)
{
    // CTLCOLOR_STATIC also comes from check boxes and from disabled or read-only edits, hence the
    // several classes.
    if (kind != CTLCOLOR_STATIC || !SharesBackground(control))
        return CDialogEx::OnCtlColor(dc, control, kind);
    // The control chooses its text colour in any case.
    const HBRUSH own = Reflector::AskColor(dc, control, kind);
    dc.SetBkMode(TRANSPARENT);
    return own && HasOwnBackground(control) ? own : GetBackgroundBrush();
}

ChildDialog::impl::impl()
{
    GetCreateInfo().style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
}

bool ChildDialog::impl::Create(HWND parent)
{
    // White is the default; a colour set before creation stays.
    if (!Window().GetBackgroundBrush())
        Window().SetBackgroundColor(kWhite, false);
    const WidgetCreateInfo& info = GetCreateInfo();
    if (!Window().CreateAsChild(info.style, info.rect, parent, info.id))
        return false;
    mirrored_ = GetReadingDirection() == ReadingDirection::RightToLeft;
    return true;
}

void ChildDialog::impl::SetBackgroundColor(int color)
{
    backgroundColor_ = color;
    // Masks off the top byte, so 0xFF112233 becomes 0x00112233; backgroundColor_ keeps the full
    // value.
    Window().SetBackgroundColor(static_cast<COLORREF>(color) & kWhite, false);
}

void ChildDialog::impl::SetMirrored(bool mirrored)
{
    // Without a window mirrored_ stays as it is, since Create sets it. Repeating the same
    // direction must do nothing, or the children would move back.
    if (Handle() && std::exchange(mirrored_, mirrored) != mirrored)
        MirrorChildren(Handle());
}

}  // namespace TeskLib
