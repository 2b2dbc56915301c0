#include "MFC/editors/ComboBoxMFC.h"

#include "MFC/editors/ComboBoxPainter.h"
#include "MFC/editors/OnlyNumbersSettings.h"
#include "MFC/platform/Clipboard.h"
#include "MFC/platform/InputState.h"
#include "MFC/platform/MapRect.h"
#include "core/Opaque.h"
#include "core/ScopedValue.h"
#include "platform/WindowMap.h"

#include <TeskLib/Event.h>
#include <TeskLib/platform/Barrier.h>

#include <unordered_map>

namespace TeskLib {

namespace {

constexpr UINT_PTR kComboPartSubclass = 1;
constexpr UINT kComboResizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;

struct InnerProcedure {
    WNDPROC below;
    HWND box;
};

/// The inner combo boxes, each with the procedure that ours lies on and the box around it.
std::unordered_map<HWND, InnerProcedure> innerProcedures;

}  // namespace

void ComboBoxMFC::PreSubclassWindow()
{
    // A new window has no parts yet; the old one comes back, with its own, when its successor has failed.
    list_.UnsubclassWindow();
    hover_ = false;
    trackedPart_ = nullptr;
    inner_ = GetWindow(GetSafeHwnd(), GW_CHILD);
}

bool ComboBoxMFC::Create(DWORD style, const RECT& rect, HWND parent, UINT id, DWORD exStyle)
{
    if (!CComboBoxEx::Create(style, rect, parent, id, exStyle))
        return false;
    inner_ = GetComboBoxCtrl();
    lastValidSel_ = -1;

    // The closed box is painted whole, and must spare the edit part that lies in it.
    if (const LONG innerStyle = GetWindowLongW(inner_, GWL_STYLE); !(innerStyle & WS_CLIPCHILDREN))
        SetWindowLongW(inner_, GWL_STYLE, innerStyle | WS_CLIPCHILDREN);

    // The control has subclassed both parts itself. The edit part's event subclass must come before ours, so ours is
    // one as well. The inner combo box hears of every item that is added, and the system's subclassing looks a window
    // property up for each message that it passes on, so there ours takes the window's procedure instead.
    innerProcedures[inner_] = {WindowMap::ReplaceProcedure(inner_, InnerProc), GetSafeHwnd()};
    if (const HWND edit = GetEditCtrl())
        SetWindowSubclass(edit, PartProc, kComboPartSubclass, reinterpret_cast<DWORD_PTR>(GetSafeHwnd()));
    return true;
}

LRESULT CALLBACK ComboBoxMFC::PartProc(HWND part, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR box)
{
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(part, PartProc, kComboPartSubclass);
    return HandlePartMessage(reinterpret_cast<HWND>(box), part, message, wParam, lParam,
                             [&] { return DefSubclassProc(part, message, wParam, lParam); });
}

LRESULT CALLBACK ComboBoxMFC::InnerProc(HWND inner, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto found = innerProcedures.find(inner);
    if (found == innerProcedures.end())
        return ::DefWindowProcW(inner, message, wParam, lParam);
    const InnerProcedure procedure = found->second;
    if (message == WM_NCDESTROY)
        innerProcedures.erase(found);
    return HandlePartMessage(procedure.box, inner, message, wParam, lParam,
                             [&] { return CallWindowProcW(procedure.below, inner, message, wParam, lParam); });
}

template <typename PassOn>
LRESULT ComboBoxMFC::HandlePartMessage(HWND box, HWND part, UINT message, WPARAM wParam, LPARAM lParam,
                                       const PassOn& passOn)
{
    auto* self = FromHandleAs<ComboBoxMFC>(box);
    if (!self || !self->WantsMessage(message, lParam))
        return passOn();

    // A slot may destroy the widget; the control must outlast the message that led to it.
    const auto kept = self->Retain();
    const auto answer =
        Barrier(std::optional<LRESULT>(), [&] { return self->OnPartMessage(part, message, wParam, lParam); });
    if (answer)
        return *answer;
    const LRESULT result = passOn();
    if ((message == WM_SETFOCUS || message == WM_KILLFOCUS) && kept && self->Impl().Owner())
        Barrier([&] { self->OnPartFocus(message == WM_SETFOCUS, reinterpret_cast<HWND>(wParam)); });
    return result;
}

std::optional<LRESULT> ComboBoxMFC::OnPartMessage(HWND part, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
        // Left to the edit part, these keys do not everywhere report the step that they make.
        if ((wParam == VK_UP || wParam == VK_DOWN) && part == GetEditCtrl())
            return SendMessageW(inner_, message, wParam, lParam);
        // Sent as a WM_PASTE, Shift+Insert goes by the rules and signals of every other paste.
        if (IsPasteKey(static_cast<UINT>(wParam)) && part == GetEditCtrl() &&
            (::GetWindowLongW(part, GWL_STYLE) & ES_READONLY) == 0) {
            ::SendMessageW(part, WM_PASTE, 0, 0);
            return 0;
        }
        break;
    case WM_CHAR:
        // The control would look the letters up among its items' data, since it is drawn by its owner.
        if (part == inner_ && !Impl().IsEditable() && !TypedText(static_cast<wchar_t>(wParam)).empty()) {
            ChooseByTyping(static_cast<wchar_t>(wParam), static_cast<DWORD>(GetMessageTime()));
            return 0;
        }
        // Refused before the control sees it, a character leaves the control's undo as it was.
        if (part == GetEditCtrl() && RefusesInput(TypedText(static_cast<wchar_t>(wParam)), InputKind::Typed))
            return 0;
        break;
    case WM_PASTE:
        return OnPaste(part);
    case WM_SETFONT:
        // A dialog sends its font to every window in it, and this one has had it from the control.
        if (wParam && static_cast<WPARAM>(::SendMessageW(part, WM_GETFONT, 0, 0)) == wParam)
            return 0;
        break;
    case WM_ERASEBKGND:
        if (part == inner_)
            return TRUE;
        break;
    case WM_PAINT:
        // The control's own frame would only flicker under ours.
        if (part == inner_ && !wParam) {
            OnPaintInner();
            return 0;
        }
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::optional<LRESULT> ComboBoxMFC::OnPaste(HWND part)
{
    const bool numbersOnly = Impl().numbersOnly.enabled;
    if (part != GetEditCtrl() || !numbersOnly) {
        pasteRefused_ = false;
        return std::nullopt;
    }
    // The control would paste the blanks around the number as well.
    const std::wstring clipboard = ReadClipboardText(part);
    const std::wstring number(PastedNumber(clipboard));
    pasteRefused_ = RefusesInput(number, InputKind::Pasted);
    if (!pasteRefused_)
        ::SendMessageW(part, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(number.c_str()));
    return 0;
}

void ComboBoxMFC::OnPartFocus(bool gained, HWND other)
{
    Redraw();
    // With an edit part, CBN_KILLFOCUS comes for a move within the box, and may fail to come when the focus leaves it.
    const bool staysInside =
        other && (other == GetSafeHwnd() || other == list_.GetSafeHwnd() || IsChild(GetSafeHwnd(), other));
    if (!gained && !staysInside && Impl().IsEditable())
        OnFocusLost();
}

bool ComboBoxMFC::OnFocusLost()
{
    const KeepAlive alive(Impl());
    Impl().NormalizeEditText();
    if (FocusEvent event(Event::Type::FocusOut); !Impl().IsEditable() && Impl().Deliver(event))
        return true;
    if (BaseImplMFC* view = BaseImplMFC::Of(Impl().GetParentObject()); alive && view)
        view->OnEditorLostFocus(*Impl().Owner());
    return false;
}

bool ComboBoxMFC::ContainsFocus() const
{
    const HWND focus = GetFocus();
    return focus && (IsChild(GetSafeHwnd(), focus) || focus == list_.GetSafeHwnd());
}

LRESULT ComboBoxMFC::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DRAWITEM:
        return OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)) ? TRUE : Default();
    case WM_COMMAND:
        if (HIWORD(wParam) == CBN_SELCHANGE)
            return DefaultFromList();
        if (HIWORD(wParam) == CBN_CLOSEUP) {
            const LRESULT result = DefaultFromList();
            TakeFocusBackFromList();
            return result;
        }
        break;
    case CB_SETCURSEL:
    case CB_DELETESTRING:
    case CB_RESETCONTENT:
    case CBEM_INSERTITEMW: {
        const LRESULT result = DefaultFromList();
        // An item that comes after the current one, or where there is none, moves nothing: filling a box costs no
        // question for each item.
        if (message != CBEM_INSERTITEMW || (lastValidSel_ >= 0 && result <= lastValidSel_))
            lastValidSel_ = GetCurSel();
        return result;
    }
    case WM_COMBO_TEXT_PASTED:
        if (lParam == 0)
            break;
        if (Impl().IsEditable() && !std::exchange(pasteRefused_, false))
            Impl().Emit(&ComboBox::textPasted, GetText());
        return 0;
    case WM_COMBO_SELECTION_NOTIFY:
        SetFocus();
        Impl().pendingText.clear();
        ReportSelection();
        return 0;
    default:
        break;
    }
    return WidgetWindow::WindowProc(message, wParam, lParam);
}

LRESULT ComboBoxMFC::DefaultFromList()
{
    const ScopedValue source(textSource, SourceFromList());
    return Default();
}

bool ComboBoxMFC::OnReflectedCommand(UINT code)
{
    switch (code) {
    case CBN_SELCHANGE:
        return OnSelectionChange();
    case CBN_EDITCHANGE:
        OnEditChange();
        return false;
    case CBN_DROPDOWN:
        OnDropDown();
        return false;
    case CBN_CLOSEUP:
        OnCloseUp();
        return false;
    case CBN_SETFOCUS: {
        // An edit part delivers its own focus events.
        FocusEvent event(Event::Type::FocusIn);
        return !Impl().IsEditable() && Impl().Deliver(event);
    }
    case CBN_KILLFOCUS:
        return !Impl().IsEditable() && OnFocusLost();
    default:
        return false;
    }
}

void ComboBoxMFC::OnDropDown()
{
    if (!list_.GetSafeHwnd())
        list_.SubclassWindow(GetInnerInfo().hwndList);
    list_.ForgetPress();
    // What the inner combo box is given beyond its own height is the room for its list, of which it may keep a pixel.
    const CRect closed = GetClientRect();
    ::SetWindowPos(inner_, nullptr, 0, 0, closed.Width(), closed.Height() + ListHeight() + 1, kComboResizeOnly);
}

void ComboBoxMFC::OnCloseUp()
{
    // The highlight follows the mouse over any item, and stays there when a key closes the list.
    if (const int index = GetCurSel(); index != lastValidSel_ && !Impl().IsSelectable(index))
        SendMessageW(inner_, CB_SETCURSEL, lastValidSel_, 0);
}

void ComboBoxMFC::TakeFocusBackFromList()
{
    // The control may leave the focus on the inner combo box, where nothing can be typed.
    const HWND edit = GetEditCtrl();
    if (list_.HasFocus() || (edit && GetFocus() == inner_))
        ::SetFocus(edit ? edit : inner_);
}

int ComboBoxMFC::ListHeight() const
{
    const int rows = std::max(std::min(Impl().maxVisibleItems, GetCount()), 1);
    const int rowsHeight =
        std::min<long long>(static_cast<long long>(rows) * GetItemHeight(0), GetSystemMetrics(SM_CYSCREEN));
    return rowsHeight + 2 * GetSystemMetrics(SM_CYBORDER);
}

void ComboBoxMFC::FitOpenList()
{
    if (GetDroppedState())
        list_.SetWindowPos(nullptr, 0, 0, list_.GetWindowRect().Width(), ListHeight(), kComboResizeOnly);
}

void ComboBoxMFC::SetClosedHeight(int height)
{
    constexpr int kFrameHeight = 6;

    if (height <= kFrameHeight || height == GetWindowRect().Height())
        return;
    if (GetCount() > 0) {
        SetItemHeight(kField, height - kFrameHeight);
        return;
    }

    // The control takes a height only while it has an item, and empties its edit part when the last one goes.
    const ScopedValue silent(textSource, TextSource::Internal);
    const std::wstring text = GetText();
    InsertItem(0, L"A");
    SetItemHeight(kField, height - kFrameHeight);
    DeleteString(0);
    if (GetText() != text)
        SetText(text);
}

void ComboBoxMFC::Redraw()
{
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    if (list_.IsWindowVisible())
        list_.Invalidate();
}

bool ComboBoxMFC::OnEraseBkgnd(CDC&)
{
    // The inner combo box covers it all.
    return true;
}

void ComboBoxMFC::OnWindowPosChanging(WINDOWPOS&)
{
    // The control sizes the inner combo box here, which paints at once, at a place that it is about to leave.
    {
        const ScopedValue moving(moving_, true);
        Default();
    }
    if (std::exchange(paintPutOff_, false))
        ::InvalidateRect(inner_, nullptr, FALSE);
}

void ComboBoxMFC::OnWindowPosChanged(const WINDOWPOS&)
{
    Default();
    // Nothing of this window shows, so its WM_PAINT serves only for the host's paint events.
    if (const BaseGUIObject* widget = Impl().Owner(); widget && !widget->EventProcedure())
        RedrawWindow(nullptr, nullptr, RDW_VALIDATE | RDW_NOERASE | RDW_NOFRAME | RDW_NOCHILDREN);
}

void ComboBoxMFC::OnPaintInner()
{
    if (moving_) {
        paintPutOff_ = true;
        ValidateRect(inner_, nullptr);
        return;
    }
    GetSkinManager().UpdateCustomColors();
    const CPaintDC dc(inner_);
    PaintClosedBox(dc, dc.GetPaintRect());
}

void ComboBoxMFC::PaintClosedBox(HDC dc, const CRect& area)
{
    if (area.IsRectEmpty())
        return;
    const CBufferedDC buffer(dc, area);
    ComboBoxPainter(Impl(), buffer).PaintClosedBox();
}

bool ComboBoxMFC::OnDrawItem(const DRAWITEMSTRUCT& item)
{
    if (item.CtlType != ODT_COMBOBOX)
        return false;
    if (item.itemState & ODS_COMBOBOXEDIT) {
        // The control clips to the selection field, but may have drawn its frame around that.
        const SaveDCGuard clipping(item.hDC);
        SelectClipRgn(item.hDC, nullptr);
        PaintClosedBox(item.hDC, GetClientRect());
    } else if (const auto index = static_cast<int>(item.itemID); index >= 0) {
        ComboBoxPainter(Impl(), item.hDC).PaintListItem(index, item.rcItem, item.itemState & ODS_SELECTED);
    }
    return true;
}

HBRUSH ComboBoxMFC::OnCtlColor(CDC& dc, HWND control, UINT kind)
{
    const HBRUSH standard = WidgetWindow::OnCtlColor(dc, control, kind);
    dc.SetBkMode(TRANSPARENT);
    const auto brushOf = [&](Palette entry) {
        SetDCBrushColor(dc, Opaque(Color(entry)));
        return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
    };

    const SkinManager& skin = GetSkinManager();
    const bool skinned = skin.GetSkinMode() != SkinMode::Default;
    if (control != GetEditCtrl())
        return skinned ? brushOf(Palette::ComboBackground) : standard;

    const bool enabled = IsWindowEnabled();
    const bool disabledEditList = editListMode && !enabled;
    dc.SetBkColor(Opaque(Color(Palette::EditBackground)));
    if (skinned || skin[Palette::ComboText].IsChanged())
        dc.SetTextColor(Opaque(Color(Palette::ComboText)));
    else if (disabledEditList)
        dc.SetTextColor(Opaque(Color(Palette::ComboDisabledText)));

    if (skinned || skin[Palette::ComboDisabledBackground].IsChanged())
        return brushOf(enabled ? Palette::EditBackground : Palette::ComboDisabledBackground);
    return disabledEditList ? brushOf(Palette::EditBackground) : standard;
}

bool ComboBoxMFC::PreTranslateMessage(MSG& message)
{
    switch (message.message) {
    case WM_KEYDOWN:
        NoteKey(static_cast<UINT>(message.wParam));
        return SteerList(message);
    case WM_KEYUP:
        direction_ = Direction::None;
        return false;
    case WM_MOUSEMOVE:
    case WM_MOUSEHOVER:
    case WM_MOUSELEAVE:
        TrackHover(message);
        return false;
    case WM_RBUTTONDOWN:
        return !Impl().IsEditable();
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        return editListMode && IsOnDropButton(message.pt);
    default:
        return false;
    }
}

void ComboBoxMFC::NoteKey(UINT key)
{
    // Completing again would bring back what the user has just deleted.
    autoCompleteAllowed_ = key != VK_DELETE && key != VK_BACK;

    if (key == VK_PRIOR || key == VK_LEFT || key == VK_UP)
        direction_ = Direction::Up;
    else if (key == VK_NEXT || key == VK_RIGHT || key == VK_DOWN)
        direction_ = Direction::Down;
    else
        direction_ = Direction::None;

    if (key == VK_RETURN && addToListOnEnter && Impl().IsEditable())
        AddTypedText();
}

void ComboBoxMFC::TrackHover(const MSG& message)
{
    constexpr DWORD kHoverDelay = 50;

    if (message.message == WM_MOUSEMOVE) {
        TRACKMOUSEEVENT request{sizeof request, TME_HOVER | TME_LEAVE, message.hwnd, kHoverDelay};
        if (message.hwnd != trackedPart_ && ::TrackMouseEvent(&request))
            trackedPart_ = message.hwnd;
        return;
    }

    // Going from one part to the other is not leaving the box.
    if (message.hwnd != trackedPart_)
        return;
    const bool hover = message.message == WM_MOUSEHOVER;
    if (!hover)
        trackedPart_ = nullptr;
    if (std::exchange(hover_, hover) != hover)
        Redraw();
}

bool ComboBoxMFC::IsOnDropButton(POINT screenPoint) const
{
    constexpr int kFrame = 3;

    CRect button = MapRect(GetInnerInfo().rcButton, inner_, HWND_DESKTOP);
    button.InflateRect(kFrame, kFrame);
    return button.PtInRect(screenPoint);
}

}  // namespace TeskLib
