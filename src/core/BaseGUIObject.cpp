/*
 * Gives the controls their common behaviour by passing calls to an MFC implementation that points
 * back to its owner. The two are joined in the constructor and parted in ReleaseImpl. The name,
 * parent handle, host callbacks, context menu and prompt are kept here, while sizes, visibility,
 * drawing and timers are left to the implementation. A control is built first and gets its window
 * in Create.
 */
#include <TeskLib/BaseGUIObject.h>

#include "MFC/core/BaseImplMFC.h"
#include "core/Dpi.h"
#include "core/TeskLibConfig.h"

#include <TeskLib/PromptsPopup.h>

#include <cmath>

namespace TeskLib {

namespace {

Size ToDevicePixels(const Size& logical)
{
    // Rounds to the nearest pixel instead of cutting off: at a scale factor of 1.25, a length of
    // 102 gives 127.5 and becomes 128.
    const auto rounded = [](double length) {
        return SaturatingCast<int>(std::round(length * TeskLibUtils::GetScaleFactor()));
    };
    return {rounded(logical.width), rounded(logical.height)};
}

std::wstring WithTitle(const std::wstring& title, const std::wstring& text)
{
    // The tip functions take a single text, so the title becomes its first line: "A" and "b" give
    // "A", a line feed and "b".
    return title + L'\n' + text;
}

/// A host's function is called through a copy, since it may replace itself or destroy its widget. All copies of the
/// result call the same object, so that what a mutable lambda keeps is still there at its next call.
template <typename Function>
Function SharingItsState(const Function& function)
{
    // An empty function has to stay empty. Wrapped in the lambda it would look set to a caller
    // that tests it, and would throw when called.
    if (!function)
        return {};
    return [shared = std::make_shared<Function>(function)](auto... arguments) { return (*shared)(arguments...); };
}

}  // namespace

BaseGUIObject::BaseGUIObject() = default;

BaseGUIObject::BaseGUIObject(GuiType type, std::shared_ptr<BaseImplMFC> implementation)
    : type_(type), impl_(std::move(implementation))
{
    // The implementation must not be null, as it is used here without a test. The derived part of
    // the control is not yet built, so the pointer can only be stored at this point.
    impl_->owner_ = this;
}

BaseGUIObject::~BaseGUIObject()
{
    // For a derived class whose destructor has already released the implementation, impl_ is empty
    // by now and LoseOwner is not called again.
    ReleaseImpl();
}

// Derived destructors call this themselves, so that the implementation loses its owner while the
// derived members still exist. After it, the control has no implementation any more.
void BaseGUIObject::ReleaseImpl() noexcept
{
    CutLinks();
    // The pointer is moved out first, so anything that LoseOwner calls back into finds impl_
    // empty. The local holds one share, so a count above 1 means that somebody else still holds
    // the implementation and it will outlive this call.
    if (const auto implementation = std::move(impl_))
        implementation->LoseOwner(*this, implementation.use_count() > 1);
}

const std::shared_ptr<BaseImplMFC>& BaseGUIObject::CheckedImpl() const
{
    // Turns use after release into an exception instead of a null dereference.
    if (!impl_)
        ThrowControlNotValid();
    return impl_;
}

std::shared_ptr<BaseImpl> BaseGUIObject::GetBaseImpl() const
{
    // Unlike CheckedImpl, this gives null after release, and callers have to test for it.
    return impl_;
}

BaseGUIObject::GuiType BaseGUIObject::Type() const
{
    return type_;
}

const std::wstring& BaseGUIObject::GetName() const
{
    return name_;
}

void BaseGUIObject::SetName(const std::wstring& name)
{
    name_ = name;
}

bool BaseGUIObject::Create(HWND parent)
{
    // Stored before the window is made, so code that runs during creation can already ask for the
    // parent. It stays stored when creation fails.
    SetParentWindow(parent);
    const auto impl = Impl();
    if (!impl->Create(parent))
        return false;
    // Reached only once the implementation reports success, so a control that failed to create
    // joins no dialog.
    impl->JoinOpenDialog(parent);
    return true;
}

Size BaseGUIObject::IdealSize()
{
    return Impl()->IdealSize();
}

Size BaseGUIObject::MinimumIdealSize()
{
    return Impl()->MinimumIdealSize();
}

Size BaseGUIObject::MinimumSize()
{
    return Impl()->MinimumSize();
}

Size BaseGUIObject::MaximumSize()
{
    return Impl()->MaximumSize();
}

void BaseGUIObject::SetMinimumSize(const Size& size)
{
    // Limits are set in logical units and converted here, whereas MinimumSize and MaximumSize
    // return the implementation's sizes without converting them back.
    Impl()->SetMinimumSize(ToDevicePixels(size));
}

void BaseGUIObject::SetMaximumSize(const Size& size)
{
    Impl()->SetMaximumSize(ToDevicePixels(size));
}

SizePolicy BaseGUIObject::GetSizePolicy() const
{
    return Impl()->GetSizePolicy();
}

void BaseGUIObject::SetSizePolicy(const SizePolicy& policy)
{
    Impl()->SetSizePolicy(policy);
}

void BaseGUIObject::Show(bool show, bool updateLayout)
{
    Impl()->Show(show, updateLayout);
}

bool BaseGUIObject::IsVisible()
{
    return Impl()->IsVisible();
}

void BaseGUIObject::Enable(bool enable, bool remember)
{
    const auto implementation = Impl();
    implementation->Enable(enable, remember);
    // A link may be empty when its child is gone, and a child without a window is skipped. Each
    // child's own Enable deals with its children in turn, so the state and the remember flag reach
    // the whole tree below this control.
    for (const WeakLink<BaseGUIObject>& child : implementation->GetChildObjects()) {
        if (child && child->GetPlatformHandle())
            child->Enable(enable, remember);
    }
}

bool BaseGUIObject::IsEnabled()
{
    return Impl()->IsEnabled();
}

void BaseGUIObject::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    Impl()->MoveWindow(x, y, width, height, repaint);
}

void BaseGUIObject::MoveWindowUnscaled(int x, int y, int width, int height, bool repaint)
{
    Impl()->MoveWindow(Unscaled(x), Unscaled(y), Scaled(width), Scaled(height), repaint);
}

Rect BaseGUIObject::GetWindowRect()
{
    return Impl()->GetWindowRect();
}

Rect BaseGUIObject::GetWindowRectUnscaled()
{
    const Rect rect = Impl()->GetWindowRect();
    const int left = Scaled(rect.left);
    return {left, rect.top, Unscaled(Scaled(rect.right) - left), Unscaled(rect.bottom - rect.top)};
}

Rect BaseGUIObject::GetClientRect()
{
    return Impl()->GetClientRect();
}

Point BaseGUIObject::ScreenToClient(Point point)
{
    return Impl()->ScreenToClient(point);
}

Point BaseGUIObject::ClientToScreen(Point point)
{
    return Impl()->ClientToScreen(point);
}

int BaseGUIObject::GetFrarmeWidth()
{
    return Impl()->GetFrameWidth();
}

int BaseGUIObject::GetLogicalPixelsX()
{
    return Impl()->GetLogicalPixelsX();
}

int BaseGUIObject::GetLogicalPixelsY()
{
    return Impl()->GetLogicalPixelsY();
}

int BaseGUIObject::GetWidthForText(const std::wstring& text, const FontData* font)
{
    return Impl()->GetWidthForText(text, font);
}

void BaseGUIObject::Update(const Region& region)
{
    Impl()->Update(region);
}

void BaseGUIObject::Update()
{
    Impl()->Update();
}

void BaseGUIObject::Repaint(const Region& region)
{
    Impl()->Repaint(region);
}

void BaseGUIObject::Repaint()
{
    Impl()->Repaint();
}

unsigned BaseGUIObject::SetTimer(unsigned id, unsigned elapse)
{
    return Impl()->SetTimer(id, elapse);
}

void BaseGUIObject::KillTimer(unsigned id)
{
    Impl()->KillTimer(id);
}

const SkinManager& BaseGUIObject::GetSkinManager()
{
    // Works without an implementation too: a control that has released its own gets the global
    // skin.
    return impl_ ? impl_->GetSkinManager() : TeskLibConfig::Instance().globalSkin;
}

bool BaseGUIObject::SetSkinMode(SkinMode mode, bool redraw)
{
    return Impl()->SetSkinMode(mode, redraw);
}

void BaseGUIObject::SetEventProcedure(const EventProcedureType& procedure)
{
    // Passing an empty function removes the handler, because SharingItsState keeps it empty.
    eventProcedure_ = SharingItsState(procedure);
}

const BaseGUIObject::EventProcedureType& BaseGUIObject::EventProcedure() const
{
    return eventProcedure_;
}

void BaseGUIObject::SetPreTranslateMessage(const PreTranslateFunction& function)
{
    preTranslateMessage_ = SharingItsState(function);
}

const BaseGUIObject::PreTranslateFunction& BaseGUIObject::PreTranslateMessage() const
{
    return preTranslateMessage_;
}

void BaseGUIObject::SetAcceptDrops(bool accept)
{
    Impl()->SetAcceptDrops(accept);
}

bool BaseGUIObject::IsAcceptDrops()
{
    return Impl()->IsAcceptDrops();
}

void BaseGUIObject::SetTrackMouseEvent()
{
    Impl()->SetTrackMouseEvent();
}

std::shared_ptr<PromptsPopup> BaseGUIObject::InsertPromptsPopup(const std::wstring& text, int maxWidth, int timeout,
                                                                bool followFocus)
{
    // A control keeps one prompt. A second call drops its share of the first, which lives on only
    // while somebody else holds it.
    promptsPopup_ = std::make_shared<PromptsPopup>();
    // The handle is taken as it is now, so the control should have its window before a prompt is
    // inserted.
    promptsPopup_->Create(GetPlatformHandle(), text, maxWidth, timeout, followFocus);
    return promptsPopup_;
}

void BaseGUIObject::ShowPromptsPopup(const std::shared_ptr<PromptsPopup>& prompt, bool show)
{
    // Acts on the prompt passed in, which need not be the one kept by this control; null is
    // ignored.
    if (prompt)
        prompt->Show(show);
}

void BaseGUIObject::InsertContextMenu(const std::shared_ptr<ContextMenu>& menu)
{
    // The menu is shared with the caller, and a later call replaces it.
    contextMenu_ = menu;
}

void BaseGUIObject::RemoveContextMenu()
{
    contextMenu_.reset();
}

std::shared_ptr<ContextMenu> BaseGUIObject::GetContextMenu() const
{
    return contextMenu_;
}

bool BaseGUIObject::ShowBalloonTipEx(const std::wstring& text, const std::wstring& iconPath, bool above,
                                     bool persistent)
{
    return Impl()->ShowBalloonTipEx(text, iconPath, above, persistent);
}

bool BaseGUIObject::ShowBalloonTipEx(const std::wstring& text, const unsigned char* icon, int length, bool above,
                                     bool persistent)
{
    return Impl()->ShowBalloonTipEx(text, icon, length, above, persistent);
}

bool BaseGUIObject::ShowBalloonTipEx(const std::wstring& text, BalloonTipIconType icon, bool above, bool persistent)
{
    return Impl()->ShowBalloonTipEx(text, icon, above, persistent);
}

bool BaseGUIObject::ShowBalloonTipEx(const std::wstring& title, const std::wstring& text, const std::wstring& iconPath,
                                     bool above, bool persistent)
{
    return ShowBalloonTipEx(WithTitle(title, text), iconPath, above, persistent);
}

bool BaseGUIObject::ShowBalloonTipEx(const std::wstring& title, const std::wstring& text, const unsigned char* icon,
                                     int length, bool above, bool persistent)
{
    return ShowBalloonTipEx(WithTitle(title, text), icon, length, above, persistent);
}

bool BaseGUIObject::ShowBalloonTipEx(const std::wstring& title, const std::wstring& text, BalloonTipIconType icon,
                                     bool above, bool persistent)
{
    return ShowBalloonTipEx(WithTitle(title, text), icon, above, persistent);
}

bool BaseGUIObject::HideBalloonTipEx()
{
    return Impl()->HideBalloonTipEx();
}

bool BaseGUIObject::IsBalloonTipDisplayed()
{
    return Impl()->IsBalloonTipDisplayed();
}

HWND BaseGUIObject::GetParentWindow()
{
    // This is the handle last stored by Create or SetParentWindow; the system is not asked.
    return parentWindow_;
}

void BaseGUIObject::SetParentWindow(HWND parent)
{
    // Only records the handle; the window itself is not moved to another parent.
    parentWindow_ = parent;
}

CWnd* BaseGUIObject::GetTopLevelDlg()
{
    return topLevelDlg_;
}

void BaseGUIObject::SetTopLevelDlg(CWnd* dialog)
{
    // Only the pointer is stored, so the dialog has to outlive its use through GetTopLevelDlg.
    topLevelDlg_ = dialog;
}

CWnd* BaseGUIObject::GetPlatformWindow() const
{
    // Null after release instead of an exception, so it can still be asked while a control is
    // being torn down.
    return impl_ ? impl_->GetPlatformWindow() : nullptr;
}

HWND BaseGUIObject::GetPlatformHandle() const
{
    // Enable relies on a null handle to recognise children that have no window.
    return impl_ ? impl_->Handle() : nullptr;
}

}  // namespace TeskLib
