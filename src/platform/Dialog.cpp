#include <TeskLib/platform/Dialog.h>

#include "MFC/platform/InputState.h"
#include "platform/DialogTemplate.h"
#include "platform/Reflector.h"

#include <TeskLib/platform/Module.h>

#include <algorithm>
#include <array>

namespace TeskLib::Platform {

namespace {

constexpr int kNoResult = -1;

/// The undocumented timer message that makes the caret blink.
constexpr UINT kCaretTimer = 0x0118;

/// The system initialises only a dialog that has a procedure. The messages go to the attached object.
INT_PTR CALLBACK PassiveDialogProcedure(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

bool IsChildWindow(HWND window)
{
    return (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) != 0;
}

/// Keeps a modal dialog's owner from taking input.
class DisabledOwner {
public:
    explicit DisabledOwner(HWND owner) : owner_(owner && IsWindowEnabled(owner) ? owner : nullptr)
    {
        if (owner_)
            EnableWindow(owner_, FALSE);
    }
    DisabledOwner(const DisabledOwner&) = delete;
    DisabledOwner& operator=(const DisabledOwner&) = delete;
    ~DisabledOwner()
    {
        if (owner_)
            EnableWindow(owner_, TRUE);
    }

private:
    HWND owner_;
};

/// Dispatches the thread's messages while isRunning says so, or until WM_QUIT.
template <typename Condition>
void RunModalLoop(HWND dialog, Condition isRunning)
{
    bool idleAnnounced = false;
    while (isRunning()) {
        MSG message;
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (!isRunning())
                return;
            if (std::exchange(idleAnnounced, true))
                WaitMessage();
            else
                SendMessageW(dialog, WM_KICKIDLE, MSGF_DIALOGBOX, 0);
            continue;
        }
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
        // Idle work may well cause a paint, which must not cause more idle work.
        if (message.message != WM_PAINT && message.message != kCaretTimer)
            idleAnnounced = false;
    }
}

/// Owner-drawn buttons, check boxes and radio buttons are none.
bool IsPushButton(HWND control)
{
    return HasWindowClass(control, WC_BUTTONW) &&
           (SendMessageW(control, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
}

bool TakesFocusByClick(HWND control)
{
    return !HasWindowClass(control, WC_STATICW) && !(GetWindowLongPtrW(control, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
}

/// Gives the heavy border to the button that Enter presses while control has the focus: to control itself if it is a
/// push button, or else to the dialog's default one.
void MoveDefaultBorder(HWND dialog, HWND control)
{
    const LRESULT defaultId = SendMessageW(dialog, DM_GETDEFID, 0, 0);
    struct Choice {
        HWND focusedButton;
        LRESULT defaultId;
    } choice{IsPushButton(control) ? control : nullptr, defaultId};

    const WNDENUMPROC mark = [](HWND button, LPARAM data) -> BOOL {
        const auto& [focusedButton, id] = *reinterpret_cast<const Choice*>(data);
        const LONG type = GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK;
        const bool chosen =
            focusedButton ? button == focusedButton : id == MAKELRESULT(GetDlgCtrlID(button), DC_HASDEFID);
        if (type == (chosen ? BS_PUSHBUTTON : BS_DEFPUSHBUTTON) && IsPushButton(button))
            SendMessageW(button, BM_SETSTYLE, chosen ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
        return TRUE;
    };
    EnumChildWindows(dialog, mark, reinterpret_cast<LPARAM>(&choice));
}

CPoint CenteredIn(const CRect& area, CSize size)
{
    return {area.left + (area.Width() - size.cx) / 2, area.top + (area.Height() - size.cy) / 2};
}

}  // namespace

bool HasWindowClass(HWND window, const wchar_t* className)
{
    std::array<wchar_t, 256> name{};
    GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    return CompareStringOrdinal(name.data(), -1, className, -1, TRUE) == CSTR_EQUAL;
}

bool CDialog::InitModalIndirect(std::span<const BYTE> dialogTemplate, HWND parent)
{
    modalTemplate_ = CopyWithFont(dialogTemplate);
    // DoModal shows the window itself, unless it has ended while it was initialised.
    ModifyTemplateStyle(modalTemplate_, WS_VISIBLE, 0);
    modalParent_ = parent;
    return !modalTemplate_.empty();
}

int CDialog::DoModal()
{
    if (GetSafeHwnd())
        return kNoResult;

    const auto keptObject = weak_from_this().lock();
    const WeakLink<CDialog> self(this);
    const auto isRunning = [&] { return self && self->GetSafeHwnd() && !self->modalResult_; };
    const HWND owner = IsWindow(modalParent_) ? GetAncestor(modalParent_, GA_ROOT) : GetActiveWindow();
    const HWND previousFocus = GetFocus();

    isModal_ = true;
    modalResult_.reset();
    {
        // The owner must be enabled again before the dialog goes, or another application's window becomes active.
        const DisabledOwner disabled(owner);
        CreateFromTemplate(modalTemplate_, owner);
        if (isRunning()) {
            const HWND window = GetSafeHwnd();
            ShowWindow(SW_SHOWNORMAL);
            RunModalLoop(window, isRunning);
        }
    }
    if (self)
        DestroyWindow();

    // An owner loses its focus when it is disabled, before it could remember the control that had it.
    if (owner && GetActiveWindow() == owner && IsChild(owner, previousFocus) && GetFocus() != previousFocus)
        ::SetFocus(previousFocus);
    if (!self)
        return kNoResult;
    isModal_ = false;
    return modalResult_.value_or(kNoResult);
}

bool CDialog::CreateIndirect(std::span<const BYTE> dialogTemplate, HWND parent)
{
    return CreateFromTemplate(CopyWithFont(dialogTemplate), parent);
}

bool CDialog::CreateFromTemplate(const std::vector<BYTE>& dialogTemplate, HWND parent)
{
    if (GetSafeHwnd() || dialogTemplate.empty())
        return false;

    hasTemplate_ = true;
    const ActivationScope commonControls6;
    const CreationScope attaching(*this);
    const auto* header = reinterpret_cast<const DLGTEMPLATE*>(dialogTemplate.data());
    return CreateDialogIndirectParamW(AfxGetInstanceHandle(), header, parent, PassiveDialogProcedure, 0) != nullptr;
}

bool CDialog::CreateAsChild(DWORD style, const RECT& rect, HWND parent, UINT id)
{
    const wchar_t* className = AfxRegisterWndClass(CS_DBLCLKS, LoadCursorW(nullptr, IDC_ARROW));
    return CreateChild(className, {}, style, rect, parent, id, WS_EX_CONTROLPARENT);
}

void CDialog::EndDialog(int result)
{
    if (!isModal_) {
        ShowWindow(SW_HIDE);
        return;
    }
    modalResult_ = result;
    // The loop may be waiting while a message from another thread gets here.
    Post(WM_NULL);
}

void CDialog::CenterWindow()
{
    const CSize size = GetWindowRect().Size();
    CPoint origin;
    if (GetStyle() & WS_CHILD) {
        CRect parentArea;
        ::GetClientRect(GetParent(), &parentArea);
        origin = CenteredIn(parentArea, size);
        origin = {std::max(origin.x, 0L), std::max(origin.y, 0L)};
    } else {
        const HWND owner = GetWindow(GetSafeHwnd(), GW_OWNER);
        MONITORINFO monitor{sizeof monitor};
        GetMonitorInfoW(MonitorFromWindow(owner ? owner : GetSafeHwnd(), MONITOR_DEFAULTTOPRIMARY), &monitor);
        const CRect workArea = monitor.rcWork;
        CRect reference = workArea;
        if (owner && ::IsWindowVisible(owner) && !IsIconic(owner))
            ::GetWindowRect(owner, &reference);

        // Of a window that is too large, the corner with the caption stays in view.
        origin = CenteredIn(reference, size);
        origin.x = std::max(std::min(origin.x, workArea.right - size.cx), workArea.left);
        origin.y = std::max(std::min(origin.y, workArea.bottom - size.cy), workArea.top);
    }
    SetWindowPos(nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CDialog::PreTranslateMessage(MSG& message)
{
    const bool isKey = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    if (!(isKey || message.message == WM_LBUTTONDOWN) || !hasTemplate_ || OuterDialog())
        return false;
    if (isKey)
        return IsDialogMessageW(GetSafeHwnd(), &message);

    // IsDialogMessage would do this too, but would also dispatch the click, and so hide it from the thread's loop.
    if (message.hwnd != GetSafeHwnd() && TakesFocusByClick(message.hwnd))
        MoveDefaultBorder(GetSafeHwnd(), message.hwnd);
    return false;
}

const CDialog* CDialog::OuterDialog() const
{
    const CDialog* outermost = nullptr;
    for (HWND window = GetSafeHwnd(); IsChildWindow(window);) {
        window = ::GetParent(window);
        const auto* outer = FromHandleAs<CDialog>(window);
        if (outer && outer->hasTemplate_)
            outermost = outer;
    }
    return outermost;
}

/// A multi-line edit answers Tab, Enter and Escape with these messages to its parent, which it takes for the dialog.
bool CDialog::IsMeantForOuterDialog(UINT message) const
{
    if (message != WM_CLOSE && message != WM_NEXTDLGCTL && message != DM_GETDEFID)
        return false;
    if (!hasTemplate_)
        return true;
    // A nested dialog can still be closed by the program, and asked for its own default button.
    const bool isForKey = message == WM_NEXTDLGCTL || (message == WM_CLOSE && IsKeyDown(VK_ESCAPE));
    return isForKey && OuterDialog();
}

bool CDialog::OnInitDialog()
{
    return true;
}

void CDialog::OnOK()
{
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        return OnInitDialog();
    if (!IsMeantForOuterDialog(message))
        return CWnd::WindowProc(message, wParam, lParam);
    const CDialog* outer = OuterDialog();
    return outer ? outer->Send(message, wParam, lParam) : 0;
}

bool CDialog::OnCommand(UINT id, UINT code, HWND)
{
    if (!hasTemplate_ || code != BN_CLICKED || (id != IDOK && id != IDCANCEL))
        return false;
    if (id == IDOK)
        OnOK();
    else
        OnCancel();
    return true;
}

bool CDialog::OnNotify(NMHDR&, LRESULT& result)
{
    // Under a procedure of the host's the notice goes on. Under the passive one the system would only call that and
    // answer 0, which took a list a good part of what it spends deselecting a row.
    if (GetWindowLongPtrW(GetSafeHwnd(), DWLP_DLGPROC) != reinterpret_cast<LONG_PTR>(PassiveDialogProcedure))
        return false;
    result = 0;
    return true;
}

void CDialogEx::SetBackgroundColor(COLORREF color, bool repaint)
{
    background_ = CBrush(color);
    if (repaint)
        Invalidate();
}

bool CDialogEx::OnEraseBkgnd(CDC& dc)
{
    if (!background_)
        return CDialog::OnEraseBkgnd(dc);
    dc.FillRect(GetClientRect(), background_);
    return true;
}

HBRUSH CDialogEx::OnCtlColor(CDC& dc, HWND control, UINT kind)
{
    if (background_ && kind == CTLCOLOR_DLG)
        return background_;
    if (!background_ || kind != CTLCOLOR_STATIC ||
        !(HasWindowClass(control, WC_STATICW) || HasWindowClass(control, WC_BUTTONW))) {
        return CDialog::OnCtlColor(dc, control, kind);
    }
    dc.SetBkMode(TRANSPARENT);
    const HBRUSH own = Reflector::AskColor(dc, control, kind);
    return own ? own : background_.Get();
}

}  // namespace TeskLib::Platform
