// A dialog inside another one: as a child window, or with its widgets merged into the other's.

#include "MFC/dialogs/DialogImplMFC.h"
#include "MFC/dialogs/WidgetWindows.h"
#include "layout/Layout.h"
#include "platform/DialogTemplate.h"
#include "platform/SafeDestruction.h"

namespace TeskLib {
namespace {

using GuiType = BaseGUIObject::GuiType;

/// The dialog or child dialog whose window is the parent of the widget's, or null.
BaseGUIObject* ContainerOf(const BaseGUIObject& widget)
{
    const BaseImplMFC* parent = BaseImplMFC::FromWindow(GetParent(widget.GetPlatformHandle()));
    BaseGUIObject* container = parent ? parent->Owner() : nullptr;
    const bool holdsWidgets =
        container && (container->Type() == GuiType::Dialog || container->Type() == GuiType::ChildDialog);
    return holdsWidgets ? container : nullptr;
}

/// The mode in which to load a palette that is to follow parent. A custom skin cannot be loaded, but its colours show
/// through any skin that is loaded under it.
SkinMode ModeUnder(const SkinManager& parent)
{
    return parent.GetSkinMode() == SkinMode::Custom ? SkinMode::Default : parent.GetSkinMode();
}

bool LiesIn(const BaseGUIObject* widget, const BaseGUIObject& container)
{
    while (widget && widget != &container)
        widget = BaseImplMFC::Of(widget)->GetParentObject();
    return widget != nullptr;
}

}  // namespace

void Dialog::impl::ForgetOuterDialog()
{
    parentDialog_ = nullptr;
    keepsLayoutOnResize_ = false;
    window_->tabWindow = false;
}

void Dialog::impl::CreateTabWindow(HWND parent, bool tabWindow)
{
    const auto window = window_;
    if (!window)
        return;
    ForgetOuterDialog();
    if (parent)
        creationParent_ = parent;
    parentDialog_ = dynamic_cast<impl*>(BaseImplMFC::FromWindow(parent));
    window->tabWindow = tabWindow;
    if (failed_)
        return;

    // A child from the start, or it would flash up as a window of its own and take the activation from its parent.
    std::vector<BYTE> dialogTemplate = contents_.templateBytes;
    if (creationParent_)
        ModifyTemplateStyle(dialogTemplate, WS_POPUP, WS_CHILD);
    window->CreateIndirect(dialogTemplate, creationParent_);

    window->ModifyStyleEx(WS_EX_DLGMODALFRAME, WS_EX_CONTROLPARENT);
    window->ModifyStyle(WS_CAPTION, 0, SWP_FRAMECHANGED);
    keepsLayoutOnResize_ = tabWindow;
}

void Dialog::impl::CreateTabWindowEx(BaseGUIObject& placeholder, bool tabWindow)
{
    auto* host = dynamic_cast<impl*>(OwnerDialog::Of(&placeholder));
    if (!host || !window_ || Handle() || contents_.elements.empty())
        return;

    const KeepAlive hostAlive(*host);
    const WeakLink<BaseGUIObject> placeholderLink(&placeholder);
    host->window_->tabWindow = tabWindow;
    parentDialog_ = host;
    window_.reset();

    if (BaseGUIObject* container = ContainerOf(placeholder))
        MergeInto(*host, *container, placeholder);
    if (placeholderLink)
        host->RetirePlaceholder(placeholder);
    if (!hostAlive || !Owner())
        return;

    GetSkinManager().InitSkinManager(&host->GetSkinManager(), ModeUnder(host->GetSkinManager()));
    if (defaultButtonId_)
        ShareDefaultButtonId(*defaultButtonId_);
    OwningDialog()->InitializeControls();
    SendInitialShowEvents();
}

void Dialog::impl::MergeInto(impl& host, BaseGUIObject& container, BaseGUIObject& placeholder)
{
    const DialogElement* containerElement = ElementIndex(host.contents_.elements).Find(&container);
    const HWND containerWindow = container.GetPlatformHandle();
    const SkinMode mode = ModeUnder(container.GetSkinManager());
    HWND previous = placeholder.GetPlatformHandle();

    // In a group box the placeholder's window lies beside the box's, but it belongs to the box, and so do the widgets
    // that take its place.
    BaseGUIObject* placeholderParent = BaseImplMFC::Of(&placeholder)->GetParentObject();
    BaseGUIObject& belongsTo = placeholderParent ? *placeholderParent : container;

    TakePlaceInLayout(placeholder);
    MoveTopWidgetsUnder(container, belongsTo, containerElement ? containerElement->name : std::wstring());
    host.contents_.elements.insert(host.contents_.elements.end(), contents_.elements.begin(), contents_.elements.end());

    for (const HWND window :
         CreateChildWindows(contents_.elements, *host.window_, containerWindow, host.contents_.font)) {
        SetWindowPos(window, previous, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
        previous = window;
    }
    CloseRadioGroups(contents_.elements);
    PropagateSkin(mode, SkinSource::AnyParent);
    ColorChildDialogs(static_cast<int>(host.Color(Palette::DialogBackground)));
}

void Dialog::impl::TakePlaceInLayout(BaseGUIObject& placeholder)
{
    const BaseImplMFC* parent = BaseImplMFC::Of(BaseImplMFC::Of(&placeholder)->GetParentObject());
    Layout* outer = parent ? parent->TopLayout() : nullptr;
    if (!outer)
        return;

    // The outer layout becomes the one owner of this dialog's layout, just as the outer dialog shares its widgets.
    if (Layout* own = TopLayout()) {
        own->ClearPendingRequests();
        std::unique_ptr<LayoutItem> item = TakeTopLayout();
        outer->ReplaceItem(&placeholder, item);
    } else {
        outer->ReplaceWidget(&placeholder, Owner());
    }
    outer->InvalidateParents();
    outer->Invalidate(true);
}

void Dialog::impl::MoveTopWidgetsUnder(BaseGUIObject& container, BaseGUIObject& belongsTo,
                                       const std::wstring& containerName)
{
    const ElementIndex index(contents_.elements);
    for (const DialogElement& element : contents_.elements) {
        BaseGUIObject& widget = *element.widget;
        if (index.WindowParentOf(widget))
            continue;

        BaseImplMFC& widgetImpl = *BaseImplMFC::Of(&widget);
        widgetImpl.GetCreateInfo().parentName = containerName;
        widget.SetParentWindow(container.GetPlatformHandle());
        // What lies in a group box or a tab view has its window beside theirs, and still belongs to them.
        if (!index.Find(widgetImpl.GetParentObject())) {
            widgetImpl.SetParentObject(&belongsTo);
            widget.SetParent(&belongsTo);
        }
    }
}

void Dialog::impl::RetirePlaceholder(BaseGUIObject& placeholder)
{
    std::vector<std::shared_ptr<BaseGUIObject>> contents;
    for (DialogElement& element : contents_.elements) {
        if (LiesIn(element.widget.get(), placeholder)) {
            element.replaced = true;
            contents.push_back(element.widget);
        }
    }
    BaseImplMFC::Of(&placeholder)->SetParentObject(nullptr);
    Platform::DestroyWindowSafely(placeholder.GetPlatformHandle());
    for (const auto& widget : contents) {
        if (const HWND window = widget->GetPlatformHandle())
            Platform::DestroyWindowSafely(window);
    }
}

void Dialog::impl::ShowEmbeddedWidgets(bool show, bool keepHidden)
{
    const auto widgets = Widgets();
    const ElementIndex index(contents_.elements);
    for (const auto& widget : widgets) {
        // A widget inside another's window goes with that, and keeps its own visibility.
        if (!widget->GetPlatformHandle() || index.WindowParentOf(*widget))
            continue;
        if (!(show && keepHidden) || widget->IsVisible())
            widget->Show(show, false);
    }
    if (!show)
        return;
    for (const auto& widget : widgets) {
        if (widget->GetPlatformHandle())
            BaseImplMFC::Of(widget.get())->ShowCurrentPageAgain();
    }
}

}  // namespace TeskLib
