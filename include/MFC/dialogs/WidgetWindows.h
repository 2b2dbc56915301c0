#pragma once

#include "MFC/loader/DialogBuilder.h"

#include <TeskLib/platform/Wnd.h>

#include <unordered_map>
#include <vector>

namespace TeskLib {

/// Gives the elements their windows, parents first, and makes them ready: font, first pages, visibility and events.
/// Those that lie in no other element become children of parent, which is dialog's window or one inside it. A widget
/// whose window cannot be made is passed over. Returns the new children of parent, in tab order.
///
/// This calls the host, which may destroy the dialog's window.
std::vector<HWND> CreateChildWindows(const ElementList& elements, CWnd& dialog, HWND parent, HFONT font);

/// The system's arrow keys move within a run of windows from one WS_GROUP window to the next, and only the first radio
/// button of a group starts one. So whatever the keys would reach after a group's last button starts the next run:
/// otherwise they would walk on from the group into check boxes and push buttons, which carry no WS_GROUP of their
/// own. To be called once the windows of the elements stand in their final order.
void CloseRadioGroups(const ElementList& elements);

/// The elements of a list, by their widgets.
class ElementIndex {
public:
    explicit ElementIndex(const ElementList& elements);

    /// Null for a widget that is not in the list.
    const DialogElement* Find(const BaseGUIObject* widget) const;

    /// The element whose window is to be the parent of the widget's, or null.
    ///
    /// The creation record names it, but names may be empty or used twice. It is therefore looked for among the
    /// widgets that enclose this one, which also means that no chain of parents can run in a circle.
    const DialogElement* WindowParentOf(const BaseGUIObject& widget) const;

private:
    std::unordered_map<const BaseGUIObject*, const DialogElement*> elements_;
};

}  // namespace TeskLib
