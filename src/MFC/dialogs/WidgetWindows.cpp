#include "MFC/dialogs/WidgetWindows.h"

#include "MFC/core/BaseImplMFC.h"
#include "MFC/core/EventSubclass.h"
#include "MFC/platform/ChildWindows.h"
#include "core/HostCalls.h"

#include <TeskLib/Logger.h>
#include <TeskLib/platform/Barrier.h>

#include <unordered_set>

namespace TeskLib {
namespace {

using GuiType = BaseGUIObject::GuiType;

BaseGUIObject* ParentObjectOf(const BaseGUIObject& widget)
{
    return BaseImplMFC::Of(&widget)->GetParentObject();
}

bool IsPage(const BaseGUIObject& widget)
{
    const BaseGUIObject* parent = ParentObjectOf(widget);
    return parent && (parent->Type() == GuiType::TabView || parent->Type() == GuiType::StackedDialog);
}

BOOL CALLBACK SendFont(HWND window, LPARAM font)
{
    SendMessageW(window, WM_SETFONT, font, FALSE);
    return TRUE;
}

/// The window of parent in which widget is to be created. In a splitter, the contents of a group box or tab view, which
/// are its siblings, go into its pane.
HWND WindowToHold(const BaseGUIObject& widget, const BaseGUIObject& parent)
{
    if (parent.Type() != GuiType::Splitter)
        return parent.GetPlatformHandle();
    const BaseGUIObject* view = &widget;
    while (ParentObjectOf(*view) != &parent)
        view = ParentObjectOf(*view);
    return GetParent(view->GetPlatformHandle());
}

class WindowCreator {
public:
    WindowCreator(const ElementList& elements, HWND parent) : index_(elements), parent_(parent) {}

    void CreateWithParents(const DialogElement& element)
    {
        BaseGUIObject& widget = *element.widget;
        if (element.replaced || !attempted_.insert(&widget).second)
            return;

        // A splitter makes the windows of its views itself.
        const DialogElement* container = index_.Find(ParentObjectOf(widget));
        if (container && container->widget->Type() == GuiType::Splitter)
            CreateWithParents(*container);

        const DialogElement* parent = index_.WindowParentOf(widget);
        if (parent)
            CreateWithParents(*parent);
        if (widget.GetPlatformHandle())
            return;

        const HWND parentWindow = parent ? WindowToHold(widget, *parent->widget) : nullptr;
        CallHost([&] { widget.Create(parentWindow ? parentWindow : parent_); });
        // The dialog opens without it (a hook may have refused it, or the process have run out of windows), and the
        // log is the only place where the host can learn of that.
        if (!widget.GetPlatformHandle())
            TeskLibLogger::GetInstance().LogError(L"The window of the widget \"" + widget.GetName() +
                                                  L"\" could not be made; the dialog opens without it.");
    }

private:
    ElementIndex index_;
    HWND parent_;
    std::unordered_set<const BaseGUIObject*> attempted_;
};

void CreateWindows(const ElementList& elements, CWnd& dialog, HWND parent)
{
    for (const DialogElement& element : elements) {
        element.widget->SetTopLevelDlg(&dialog);
        // In a second run the layouts still count as activated.
        BaseImplMFC::Of(element.widget.get())->UpdateLayout();
    }

    // Group boxes come last, so that they lie behind the widgets in them.
    WindowCreator creator(elements, parent);
    for (const bool groupBoxes : {false, true}) {
        for (const DialogElement& element : elements) {
            if ((element.widget->Type() == GuiType::GroupBox) == groupBoxes)
                creator.CreateWithParents(element);
        }
    }

    for (const DialogElement& element : elements)
        BaseImplMFC::Of(element.widget.get())->created = true;
}

}  // namespace

ElementIndex::ElementIndex(const ElementList& elements)
{
    for (const DialogElement& element : elements)
        elements_.emplace(element.widget.get(), &element);
}

const DialogElement* ElementIndex::Find(const BaseGUIObject* widget) const
{
    const auto found = elements_.find(widget);
    return found == elements_.end() ? nullptr : found->second;
}

const DialogElement* ElementIndex::WindowParentOf(const BaseGUIObject& widget) const
{
    const std::wstring& name = BaseImplMFC::Of(&widget)->GetCreateInfo().parentName;
    if (name.empty())
        return nullptr;
    const DialogElement* ancestor = Find(ParentObjectOf(widget));
    while (ancestor && ancestor->name != name)
        ancestor = Find(ParentObjectOf(*ancestor->widget));
    return ancestor;
}

namespace {

/// Where the system's arrow keys go after window, within the dialog that holds it: the next sibling, or when there is
/// none the next sibling of the nearest enclosing control parent, or at the top the first child again; and from a
/// visible control parent on to its first child.
HWND NextInGroupOrder(HWND window)
{
    HWND next = GetWindow(window, GW_HWNDNEXT);
    while (!next) {
        const HWND parent = GetParent(window);
        const bool enclosed = (GetWindowLongPtrW(parent, GWL_STYLE) & WS_CHILD) &&
                              (GetWindowLongPtrW(parent, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
        if (!enclosed)
            return GetWindow(parent, GW_CHILD);
        window = parent;
        next = GetWindow(window, GW_HWNDNEXT);
    }
    while ((GetWindowLongPtrW(next, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) &&
           (GetWindowLongPtrW(next, GWL_STYLE) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE) {
        const HWND child = GetWindow(next, GW_CHILD);
        if (!child)
            break;
        next = child;
    }
    return next;
}

}  // namespace

void CloseRadioGroups(const ElementList& elements)
{
    for (const DialogElement& element : elements) {
        const HWND button = element.widget->GetPlatformHandle();
        if (element.widget->Type() != GuiType::RadioButton || !IsWindow(button))
            continue;
        // The first button of the next group starts a group already, and so does the first of this one when the
        // search comes round to it.
        const HWND next = NextInGroupOrder(button);
        if (!next || (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
            continue;
        if (const LONG_PTR style = GetWindowLongPtrW(next, GWL_STYLE); !(style & WS_GROUP))
            SetWindowLongPtrW(next, GWL_STYLE, style | WS_GROUP);
    }
}

std::vector<HWND> CreateChildWindows(const ElementList& elements, CWnd& dialog, HWND parent, HFONT font)
{
    // The host may merge further elements into the list from any of the calls below.
    const ElementList own = elements;  // NOLINT(performance-unnecessary-copy-initialization)

    const std::vector<HWND> before = ChildWindowsOf(parent);
    CreateWindows(own, dialog, parent);
    std::vector<HWND> added = ChildWindowsOf(parent);
    std::erase_if(added,
                  [old = std::unordered_set(before.begin(), before.end())](HWND child) { return old.contains(child); });

    for (const HWND child : added) {
        SendFont(child, reinterpret_cast<LPARAM>(font));
        EnumChildWindows(child, SendFont, reinterpret_cast<LPARAM>(font));
    }

    for (const DialogElement& element : own) {
        if (element.widget->GetPlatformHandle())
            Barrier([&] { BaseImplMFC::Of(element.widget.get())->OnDialogWindowsCreated(); });
    }

    for (const DialogElement& element : own) {
        BaseGUIObject& widget = *element.widget;
        // Child dialogs are visible from the start, and the pages that have just been hidden must stay so.
        if (widget.GetPlatformHandle() && widget.Type() != GuiType::ChildDialog && !IsPage(widget))
            widget.Show(true, true);
        if (const HWND window = widget.GetPlatformHandle())
            InstallEventSubclass(window, &widget);
    }
    return added;
}

}  // namespace TeskLib
