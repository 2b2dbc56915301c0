#include "MFC/dialogs/DialogImplMFC.h"

#include "MFC/dialogs/ButtonBoxImplMFC.h"
#include "MFC/dialogs/ScrollState.h"
#include "core/HostCalls.h"
#include "core/Utf.h"
#include "layout/Layout.h"
#include "platform/SafeDestruction.h"
#include "translation/Protection.h"
#include "translation/UiText.h"

#include <TeskLib/Button.h>
#include <TeskLib/Event.h>
#include <TeskLib/Exception.h>
#include <TeskLib/Logger.h>
#include <TeskLib/Translator.h>
#include <TeskLib/platform/Barrier.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <utility>

namespace TeskLib {
namespace {

using GuiType = BaseGUIObject::GuiType;

constexpr int kFailed = -1;
constexpr int kRefuseToEnd = -1;

/// A default button that no control can be, so that Enter presses nothing.
constexpr int kNoDefaultButton = 0x7FFFFFFF;

int ControlIdOf(BaseGUIObject& widget)
{
    const HWND window = widget.GetPlatformHandle();
    return window ? GetDlgCtrlID(window) : static_cast<int>(BaseImplMFC::Of(&widget)->GetCreateInfo().id);
}

/// True the first time a file is named: a host may open the same dialog again and again, and the log, which keeps every
/// entry, needs to hear what the file lacks only once.
bool IsFirstReportOf(const std::wstring& uiPath)
{
    static std::mutex mutex;
    static std::set<std::wstring> reported;
    const std::scoped_lock lock(mutex);
    return reported.insert(uiPath).second;
}

}  // namespace

Dialog::impl::impl(HWND parent, double screenFraction)
    : window_(std::make_shared<BaseDialogMFC>(*this)), creationParent_(parent), screenFraction_(screenFraction)
{
}

void Dialog::impl::Load(const std::wstring& uiPath, DWORD style, const std::wstring& windowClassName)
{
    // The host sees only DoModal's -1, or a dialog with less in it than its file, so the log says why.
    std::wstring fault;
    failed_ = !Barrier([&] {
        try {
            std::wstring document = TranslateUiFile(Translator::GetInstance(), uiPath, true);
            if (document.empty()) {
                FileText file = ReadProtectedText(uiPath);
                document = std::move(file.text);
                fault = std::move(file.fault);
            }
            BuildDialog(document, *Owner(), style, windowClassName, contents_);
        } catch (const std::exception& error) {
            if (fault.empty())
                fault = contents_.fault.empty() ? FromUtf8(error.what()).value_or(L"") : contents_.fault;
            throw;
        }
    });

    TeskLibLogger& log = TeskLibLogger::GetInstance();
    if (fault.ends_with(L'.'))
        fault.pop_back();
    if (failed_) {
        log.LogError(L"The dialog \"" + uiPath + L"\" cannot open: " + (fault.empty() ? L"it failed" : fault) + L".");
        return;
    }
    const std::vector<std::wstring> leftOut = std::exchange(contents_.leftOut, {});
    if (leftOut.empty() || !IsFirstReportOf(uiPath))
        return;
    for (const std::wstring& element : leftOut)
        log.LogWarning(L"In the dialog \"" + uiPath + L"\", " + element + L".");
}

int Dialog::impl::DoModal()
{
    const auto window = window_;
    if (!window)
        return 0;
    if (failed_)
        return kFailed;
    ForgetOuterDialog();
    if (!window->InitModalIndirect(contents_.templateBytes, creationParent_))
        throw OrlaneUIException("src\\MFC\\DialogImplMFC", 239, "Cannot create dialog from dialog template data.");
    return window->DoModal();
}

void Dialog::impl::DoModeless(HWND parent)
{
    if (parent)
        creationParent_ = parent;
    if (const auto window = window_; window && !failed_) {
        ForgetOuterDialog();
        window->CreateIndirect(contents_.templateBytes, parent);
    }
}

void Dialog::impl::Done(int state)
{
    if (!window_ || !Owner())
        return;
    if (!Handle())
        throw OrlaneUIException("include\\MFC\\DialogImplMFC", 338, "Invalid Control!");

    const KeepAlive alive(*this);
    // An editor that is still open when the dialog is ended by code or by its close box would otherwise end as its
    // window goes, after FilterDone, and write what the user typed into a dialog that has ended. Any state but Cancel
    // keeps it, before FilterDone, which reads it. Cancel discards it, as Escape in the editor does, once FilterDone
    // has let the dialog end: one that keeps the dialog open keeps the edit too. Clicking a button has ended such an
    // edit already, as the editor lost the focus.
    const bool cancel = state == static_cast<int>(Dialog::DoneState::Cancel);
    const unsigned endings = endings_;
    const auto ended = [&] { return !alive || !Handle() || endings_ != endings; };
    if (!cancel)
        EndEditsWithin(Handle(), true);
    if (ended())
        return;
    // An exception must not keep the dialog open: a modal one could never be closed then.
    if (CallHost(state, [&] { return OwningDialog()->FilterDone(state); }) == kRefuseToEnd || !alive)
        return;
    if (cancel)
        EndEditsWithin(Handle(), false);
    if (ended())
        return;
    ++endings_;
    if (OwningDialog()->IsModalMode())
        window_->EndDialog(state);
    else
        window_->DestroyWindow();
}

void Dialog::impl::EndEditsWithin(HWND window, bool save)
{
    // Gathered first: ending an edit runs the host's slots, which may destroy any of these.
    std::vector<std::weak_ptr<BaseImplMFC>> widgets;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM found) {
            if (BaseImplMFC* widget = FromWindow(child))
                reinterpret_cast<std::vector<std::weak_ptr<BaseImplMFC>>*>(found)->push_back(widget->weak_from_this());
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&widgets));
    for (const std::weak_ptr<BaseImplMFC>& each : widgets) {
        if (const auto widget = each.lock())
            widget->EndEditing(save);
    }
}

void Dialog::impl::OnOutlivingOwner()
{
    if (!Handle())
        return;
    window_->EndDialog(kFailed);

    // The window goes when the call that holds it has returned. The widgets must fall silent now, since their slots
    // may well refer to the dialog.
    for (const auto& widget : Widgets()) {
        if (const HWND window = widget->GetPlatformHandle())
            Platform::DestroyWindowSafely(window);
    }
}

void Dialog::impl::Show(bool show, bool)
{
    if (!window_) {
        ShowEmbeddedWidgets(show, false);
        return;
    }
    ShowWindowAndLayOut(show);
    window_->UpdateWindow();
}

void Dialog::impl::ShowButKeepHiddenChildren(bool show)
{
    if (window_)
        ShowWindowAndLayOut(show);
    else
        ShowEmbeddedWidgets(show, true);
}

void Dialog::impl::ShowWindowAndLayOut(bool show)
{
    const bool wasVisible = (window_->GetStyle() & WS_VISIBLE) != 0;
    window_->ShowWindow(show ? SW_SHOWNORMAL : SW_HIDE);
    // A hidden dialog does not answer layout requests.
    if (show && !wasVisible && Owner() && Handle())
        Layout::ActivateAll(*Owner());
}

void Dialog::impl::Enable(bool enable, bool remember)
{
    if (window_) {
        BaseImplMFC::Enable(enable, remember);
        return;
    }
    for (const auto& widget : Widgets()) {
        if (widget->GetPlatformHandle())
            widget->Enable(enable, remember);
    }
}

Rect Dialog::impl::GetLayoutRect()
{
    if (!window_)
        return {};
    const Rect client = BaseImplMFC::GetLayoutRect();
    if (!contents_.scrollable)
        return client;

    // Content that fits takes all of a window that has grown.
    const CSize content = ScrolledContentSize();
    const auto length = [](int content, int visible, int barMetric) {
        return visible < content ? content - GetSystemMetrics(barMetric) : visible;
    };
    return {client.left, client.top, length(content.cx, client.Width(), SM_CXHSCROLL),
            length(content.cy, client.Height(), SM_CYVSCROLL)};
}

CSize Dialog::impl::ScrolledContentSize()
{
    const CSize least = LeastContentSize();
    return {std::max<int>(contents_.designWidth, least.cx), std::max<int>(contents_.designHeight, least.cy)};
}

CSize Dialog::impl::LeastContentSize()
{
    const Size least = TopLayout() ? TopLayout()->TotalMinimumSize() : Size();
    return {least.Width(), least.Height()};
}

Size Dialog::impl::ImposedLeastSize()
{
    if (!window_ || !contents_.scrollable || !TopLayout())
        return BaseImplMFC::ImposedLeastSize();
    // What the scroll areas hold is reached with the bars, so only what lies outside them limits the window.
    const SIZE least =
        ScrollState::LeastClientSize(LeastSizeOutsideScrollAreas(), ScrolledContentSize(), LeastContentSize());
    return {least.cx, least.cy};
}

CSize Dialog::impl::LeastSizeOutsideScrollAreas()
{
    const OutsideScrollAreas measuring;
    return LeastContentSize();
}

void Dialog::impl::OnLaidOut()
{
    // What the layout holds may have grown or shrunk.
    if (window_ && contents_.scrollable)
        window_->FollowContent();
}

void Dialog::impl::Resize(int width, int height)
{
    if (!Handle())
        return;
    const CSize outerSizeBefore = window_->GetWindowRect().Size();
    contents_.designWidth = width;
    contents_.designHeight = height;
    window_->ResizeClient({width, height});
    if (outerSizeBefore != CSize(width, height))
        Emit(&Dialog::sizeChanged);
}

void Dialog::impl::LayOutForSize(const Size& size)
{
    if (!keepsLayoutOnResize_)
        BaseImplMFC::LayOutForSize(size);
}

void Dialog::impl::OnSizeLimitsChanged()
{
    // The system asks for the limits whenever the window is sized, also to the size that it has.
    if (Handle()) {
        const CSize size = window_->GetWindowRect().Size();
        window_->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

std::vector<std::shared_ptr<BaseGUIObject>> Dialog::impl::Widgets() const
{
    std::vector<std::shared_ptr<BaseGUIObject>> widgets;
    widgets.reserve(contents_.elements.size());
    for (const DialogElement& element : contents_.elements)
        widgets.push_back(element.widget);
    return widgets;
}

std::shared_ptr<BaseGUIObject> Dialog::impl::GetElementByName(const std::wstring& name) const
{
    const auto found = std::ranges::find(contents_.elements, name, &DialogElement::name);
    return found == contents_.elements.end() ? nullptr : found->widget;
}

std::shared_ptr<BaseGUIObject> Dialog::impl::GetFocusedCtrlPtr() const
{
    // The focus may lie in a window inside a widget's own, as in a spin edit or a combo box; the nearest widget holds
    // it.
    const HWND dialog = window_ ? window_->GetSafeHwnd() : nullptr;
    for (HWND window = GetFocus(); window && window != dialog; window = GetAncestor(window, GA_PARENT)) {
        if (auto widget = WidgetOfWindow(window))
            return widget;
    }
    return nullptr;
}

std::shared_ptr<BaseGUIObject> Dialog::impl::WidgetOfWindow(HWND window) const
{
    for (const DialogElement& element : contents_.elements) {
        if (element.widget->GetPlatformHandle() == window)
            return element.widget;
        for (const auto& button : StandardButtonsOf(*element.widget)) {
            if (button->GetPlatformHandle() == window)
                return button;
        }
    }

    // A link inside a label stands for the label.
    for (const BaseGUIObject* extra : extraObjects_) {
        if (!extra || extra->Type() != GuiType::HyperLinkElement || extra->GetPlatformHandle() != window)
            continue;
        if (const BaseGUIObject* label = BaseImplMFC::Of(extra)->GetParentObject();
            label && label->Type() == GuiType::Label)
            return GetElementByName(label->GetName());
    }
    return nullptr;
}

Dialog::impl& Dialog::impl::OutermostDialog()
{
    impl* dialog = this;
    while (dialog->parentDialog_)
        dialog = dialog->parentDialog_;
    return *dialog;
}

void Dialog::impl::SetFocusToCtrl(BaseGUIObject* widget)
{
    BaseImplMFC* target = BaseImplMFC::Of(widget);
    const HWND window = target && target->TakesDialogFocus() ? target->Handle() : nullptr;
    if (const CWnd* dialog = OutermostDialog().Window())
        dialog->Send(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(window), TRUE);
}

void Dialog::impl::SetDefaultButton(BaseGUIObject* button)
{
    ShareDefaultButtonId(button ? ControlIdOf(*button) : kNoDefaultButton);
}

void Dialog::impl::ShareDefaultButtonId(int id)
{
    defaultButtonId_ = id;
    if (parentDialog_ && id != kNoDefaultButton)
        parentDialog_->ShareDefaultButtonId(id);
    else if (window_)
        window_->Send(DM_SETDEFID, id);
}

void Dialog::impl::AnnounceDefaultButton()
{
    if (defaultButtonId_)
        ShareDefaultButtonId(*defaultButtonId_);
    else if (BaseGUIObject* button = ChooseDefaultButton())
        SetDefaultButton(dynamic_cast<Button*>(button));
}

BaseGUIObject* Dialog::impl::ChooseDefaultButton() const
{
    BaseGUIObject* firstButton = nullptr;
    const ButtonBox* lastBox = nullptr;
    for (const DialogElement& element : contents_.elements) {
        BaseGUIObject* widget = element.widget.get();
        if (widget->Type() == GuiType::ButtonBox)
            lastBox = dynamic_cast<ButtonBox*>(widget);
        if (widget->Type() != GuiType::Button || element.replaced)
            continue;
        if (BaseImplMFC::Of(widget)->GetCreateInfo().isDefault)
            return widget;
        if (!firstButton)
            firstButton = widget;
    }
    if (const auto ok = lastBox ? lastBox->GetButton(StandardButton::OK) : nullptr)
        return ok.get();
    // A page does not take the default from the dialog around it unless its file says so.
    return parentDialog_ ? nullptr : firstButton;
}

void Dialog::impl::SendInitialShowEvents()
{
    const KeepAlive alive(*this);
    for (const auto& widget : Widgets()) {
        BaseImplMFC& widgetImpl = *BaseImplMFC::Of(widget.get());
        if (alive && !std::exchange(widgetImpl.showEventSent, true)) {
            ShowEvent event;
            widgetImpl.Deliver(event);
        }
    }
}

void Dialog::impl::AddExtraObject(BaseGUIObject& widget)
{
    std::erase_if(extraObjects_, [](const BaseGUIObject* extra) { return !extra; });
    if (std::ranges::find(extraObjects_, &widget, &WeakLink<BaseGUIObject>::Get) == extraObjects_.end())
        extraObjects_.emplace_back(&widget);
}

void Dialog::impl::RemoveExtraObject(BaseGUIObject& widget)
{
    std::erase_if(extraObjects_, [&](const BaseGUIObject* extra) { return extra == &widget; });
}

BaseGUIObject* Dialog::impl::FindObjectByWindow(HWND window)
{
    if (!window)
        return nullptr;
    for (const DialogElement& element : contents_.elements) {
        if (element.widget->GetPlatformHandle() == window)
            return element.widget.get();
    }
    for (BaseGUIObject* extra : extraObjects_) {
        if (extra && extra->GetPlatformHandle() == window)
            return extra;
    }
    return nullptr;
}

void Dialog::impl::RelayToDisabledButtonTips(const MSG& mouse)
{
    toolTips.RelayToDisabledButtons(mouse);
}

void Dialog::impl::OnWindowRecreated(BaseGUIObject& widget, HWND)
{
    toolTips.FollowNewWindow(widget);
}

void Dialog::impl::ShowFocused(HWND window)
{
    if (window_)
        window_->ShowInView(window);
}

}  // namespace TeskLib
