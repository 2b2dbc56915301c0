#pragma once

#include "MFC/Platform.h"

#include <TeskLib/platform/Gdi.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace TeskLib {

class BaseGUIObject;

struct DialogElement {
    std::wstring name;
    std::shared_ptr<BaseGUIObject> widget;
    bool replaced = false;  ///< An embedded dialog has taken its place, so it gets no window any more.
};

/// The widgets of a dialog in tab order, which is also the order in which their windows are made.
using ElementList = std::list<DialogElement>;

/// What a .ui document gives a dialog, short of its windows.
struct DialogContents {
    ElementList elements;
    CFont font;
    int designWidth = 0;  ///< Of the client area, in device pixels.
    int designHeight = 0;
    DWORD style = 0;                  ///< The requested style without the creation flags that the builder has used up.
    bool resizable = false;           ///< The creation flag 0x2 was given.
    bool scrollable = false;          ///< The document has a scroll area, so the whole dialog scrolls.
    std::vector<BYTE> templateBytes;  ///< A DLGTEMPLATE without controls.
    std::wstring fault;               ///< Why BuildDialog threw, as a log would say it; empty when it cannot tell.
    std::vector<std::wstring> leftOut;  ///< The elements of classes that the library does not make, as a log says.
};

/// Whether the configuration asks for dialogs that are laid out from right to left.
bool IsDialogMirrored();

/// A dialog's title as its caption shows it: in a mirrored dialog, with just the marks of the reading direction.
std::wstring DirectedTitle(const std::wstring& title);

/// Builds the widgets and layouts of a .ui document into contents. The dialog, whose GetBaseImpl must already work,
/// gets its name (the title), its size limits and its top layout, and becomes the parent object of the top widgets.
/// A window class is registered when windowClassName is not empty.
///
/// Throws when the document is bad in any way; contents then holds the elements built so far.
void BuildDialog(const std::wstring& document, BaseGUIObject& dialog, DWORD style, const std::wstring& windowClassName,
                 DialogContents& contents);

}  // namespace TeskLib
