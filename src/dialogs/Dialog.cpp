/*
 * Presents a dialog window to callers and forwards nearly all work to a shared implementation
 * object, keeping only the path, the string table and two flags itself. The main constructor
 * creates that object and loads the layout; the window comes later, through DoModal, DoModeless or
 * one of the tab window calls. Methods that need the window do nothing before then, and most
 * others first test that there is an implementation at all.
 */
#include <TeskLib/Dialog.h>

#include "MFC/dialogs/DialogImplMFC.h"
#include "core/Opaque.h"
#include "core/TeskLibConfig.h"

#include <TeskLib/Button.h>

namespace TeskLib {

Dialog::Dialog(const std::wstring& uiPath, HWND parent, unsigned long style, double screenFraction,
               const std::wstring& windowClassName)
    : BaseGUIObject(GuiType::Dialog, MakeImpl<impl>(parent, screenFraction)), uiPath_(uiPath)
{
    // The parent is recorded before loading, so it is already in place while the layout is read. A
    // style of 0 asks for the default style.
    BaseGUIObject::SetParentWindow(parent);
    GetImpl()->Load(uiPath, style ? style : GetDefaultDialogStyle(), windowClassName);
}

// Hands no implementation to the base class, which is why the methods below allow for GetImpl
// giving null.
Dialog::Dialog() = default;

Dialog::~Dialog()
{
    ReleaseImpl();
}

unsigned long Dialog::GetDefaultDialogStyle()
{
    return WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
}

std::shared_ptr<Dialog::impl> Dialog::GetImpl() const
{
    return std::static_pointer_cast<impl>(GetBaseImpl());
}

bool Dialog::Create(HWND)
{
    return true;
}

// Gives -1 without running anything if the window already exists or there is no implementation.
int Dialog::DoModal()
{
    if (GetHandle())
        return -1;
    modal_ = true;
    // This local shared pointer keeps the implementation alive until its DoModal returns, even if
    // the dialog object releases it in the meantime.
    const auto dialog = GetImpl();
    return dialog ? dialog->DoModal() : -1;
}

// Uses the parent recorded earlier; the argument has no effect.
void Dialog::DoModeless(bool)
{
    DoModeless(CWnd::FromHandle(GetParentWindow()));
}

void Dialog::DoModeless(CWnd* parent, bool)
{
    if (GetHandle())
        return;
    // Set ahead of the creation, so that code running during it already gets the right answer from
    // IsModalMode.
    modal_ = false;
    if (const auto dialog = GetImpl())
        dialog->DoModeless(parent ? parent->GetSafeHwnd() : nullptr);
}

void Dialog::CreateTabWindow(CWnd* parent, bool tabWindow)
{
    if (GetHandle())
        return;
    modal_ = false;
    if (const auto dialog = GetImpl())
        dialog->CreateTabWindow(parent ? parent->GetSafeHwnd() : nullptr, tabWindow);
}

// Does nothing without a placeholder, and leaves the modal flag as it was.
void Dialog::CreateTabWindowEx(BaseGUIObject* placeholder, bool tabWindow)
{
    if (const auto dialog = GetImpl(); dialog && placeholder)
        dialog->CreateTabWindowEx(*placeholder, tabWindow);
}

void Dialog::Done(DoneState state)
{
    if (const auto dialog = GetImpl())
        dialog->Done(static_cast<int>(state));
}

int Dialog::FilterDone(int state)
{
    return state;
}

bool Dialog::InitializeControls()
{
    return true;
}

bool Dialog::IsModalMode() const
{
    return modal_;
}

std::shared_ptr<BaseGUIObject> Dialog::GetElementByName(const std::wstring& name) const
{
    const auto dialog = GetImpl();
    return dialog ? dialog->GetElementByName(name) : nullptr;
}

std::shared_ptr<BaseGUIObject> Dialog::GetFocusedCtrlPtr() const
{
    const auto dialog = GetImpl();
    return dialog ? dialog->GetFocusedCtrlPtr() : nullptr;
}

void Dialog::SetFocusToCtrl(BaseGUIObject* control)
{
    if (const auto dialog = GetImpl())
        dialog->SetFocusToCtrl(control);
}

void Dialog::SetDefaultButton(Button* button)
{
    if (const auto dialog = GetImpl())
        dialog->SetDefaultButton(button);
}

// The tip goes to the dialog that owns the widget, which need not be this one; if the owner is of
// another kind, nothing happens. The rectangle is copied, so the caller's may go away after the
// call, and null means that none was given.
void Dialog::SetToolTip(const std::shared_ptr<BaseGUIObject>& widget, const std::wstring& text,
                        const std::wstring& title, int maxWidth, CRect* rect, bool allowPrefix)
{
    if (auto* dialog = dynamic_cast<impl*>(OwnerDialog::Of(widget.get())))
        dialog->toolTips.Set(widget, {text, title, maxWidth, rect ? std::optional(*rect) : std::nullopt, allowPrefix});
}

// The second argument is ignored; the implementation is always passed false.
void Dialog::Show(bool show, bool)
{
    if (const auto dialog = GetImpl())
        dialog->Show(show, false);
}

void Dialog::ShowButKeepHiddenChildren(bool show)
{
    if (const auto dialog = GetImpl())
        dialog->ShowButKeepHiddenChildren(show);
}

void Dialog::Enable(bool enable, bool remember)
{
    if (const auto dialog = GetImpl())
        dialog->Enable(enable, remember);
}

// Without a window object of its own the dialog falls back on UpdateWindow, and the region is then
// dropped.
void Dialog::Update(const Region& region)
{
    GetWndPtr() ? BaseGUIObject::Update(region) : UpdateWindow();
}

void Dialog::Update()
{
    GetWndPtr() ? BaseGUIObject::Update() : UpdateWindow();
}

void Dialog::Repaint(const Region& region)
{
    GetWndPtr() ? BaseGUIObject::Repaint(region) : UpdateWindow();
}

void Dialog::Repaint()
{
    GetWndPtr() ? BaseGUIObject::Repaint() : UpdateWindow();
}

void Dialog::UpdateWindow()
{
    if (const auto dialog = GetImpl())
        dialog->UpdateWindow();
}

// Needs the window: a title set before it exists is not kept for later.
void Dialog::SetWindowTitle(const std::wstring& title)
{
    if (CWnd* window = GetWndPtr())
        window->SetText(DirectedTitle(title));
}

void Dialog::SetBackgroundColor(int color)
{
    if (const auto dialog = GetImpl())
        dialog->SetBackgroundColor(color);
}

int Dialog::GetBackgroundColor() const
{
    const auto dialog = GetImpl();
    // Without an implementation the colour starts as 0, and Opaque is applied to either value.
    const COLORREF color = dialog ? dialog->Color(Palette::DialogBackground) : 0;
    return static_cast<int>(Opaque(color));
}

// Without an implementation this is the global skin itself, not a copy, so a change made through
// the reference reaches everything that uses that skin.
SkinManager& Dialog::GetSkinManager()
{
    const auto dialog = GetImpl();
    return dialog ? dialog->GetSkinManager() : TeskLibConfig::Instance().globalSkin;
}

void Dialog::SetSkinManager(const SkinManager& skin, bool redraw)
{
    if (const auto dialog = GetImpl())
        dialog->SetCustomSkin(skin, redraw);
}

// The type is stored on the window, so a call before the window exists has no effect.
void Dialog::SetCursorType(CursorTypes type)
{
    if (const auto dialog = GetImpl(); dialog && dialog->Window())
        dialog->Window()->cursorType = type;
}

bool Dialog::LoadCustomCursor(const std::wstring& path, int hotX, int hotY)
{
    const auto dialog = GetImpl();
    return dialog && dialog->images.LoadCustomCursor(path, {hotX, hotY});
}

bool Dialog::LoadCustomCursor(const unsigned char* data, int size, int hotX, int hotY, ImageTypes type)
{
    const auto dialog = GetImpl();
    return dialog && dialog->images.LoadCustomCursor(data, size, {hotX, hotY}, type);
}

// Applies only to an existing window; an icon given earlier is not remembered.
void Dialog::SetIcon(const unsigned char* data, int size, ImageTypes type, bool big)
{
    if (GetHandle())
        GetImpl()->images.SetIcon(*GetWndPtr(), data, size, type, big);
}

void Dialog::SetIcon(const std::wstring& path, bool big)
{
    if (GetHandle())
        GetImpl()->images.SetIcon(*GetWndPtr(), path, big);
}

// Replaces the stored path only. The layout was loaded in the constructor and is not loaded again
// here.
void Dialog::SetUIPath(const std::wstring& uiPath)
{
    uiPath_ = uiPath;
}

void Dialog::SetStringTable(const std::string& stringTable)
{
    stringTable_ = stringTable;
}

std::string Dialog::GetStringTable() const
{
    return stringTable_;
}

void Dialog::SupportPerformanceTest(bool support)
{
    supportPerformanceTest_ = support;
}

bool Dialog::SupportPerformanceTest() const
{
    return supportPerformanceTest_;
}

CWnd* Dialog::GetWndPtr() const
{
    return GetPlatformWindow();
}

HWND Dialog::GetHandle() const
{
    return GetPlatformHandle();
}

}  // namespace TeskLib
