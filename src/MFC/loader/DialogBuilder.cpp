#include "MFC/loader/DialogBuilder.h"

#include "MFC/core/DialogFont.h"
#include "MFC/loader/DialogTemplate.h"
#include "MFC/loader/TabOrder.h"
#include "MFC/loader/UiValues.h"
#include "MFC/loader/WidgetNodes.h"
#include "core/ReadingDirection.h"
#include "core/Utf.h"
#include "core/Xml.h"
#include "loader/UiLoader.h"

#include <TeskLib/BaseGUIObject.h>
#include <TeskLib/Config.h>
#include <TeskLib/Exception.h>
#include <TeskLib/TeskLibUtils.h>
#include <TeskLib/platform/Module.h>
#include <TeskLib/platform/Wnd.h>

#include <algorithm>

namespace TeskLib {

namespace {

constexpr DWORD kResizableFlag = 0x2;

/// The creation flags that stand for the extended styles of the same values.
constexpr DWORD kExtendedStyleFlags = WS_EX_DLGMODALFRAME | WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_CONTEXTHELP;

constexpr const char* kErrorSource = "src\\MFC\\DialogImplMFC";

/// The units of a file's title that reach the caption. A caption shows far fewer, and the system may refuse to make a
/// window from a template with a title of a million.
constexpr std::size_t kMaxTitleLength = 65'535;

/// The root's geometry is the one place where a value that is no number does not fail the load.
int IntegerOrZero(const UINode& root, UiSlot slot)
{
    return IsInteger(root.Text(slot)) ? ToInteger(root.Text(slot)) : 0;
}

/// Registers the system's dialog class under another name.
bool RegisterDialogClass(const std::wstring& name)
{
    const ActivationScope commonControls;
    WNDCLASSW windowClass{};
    if (name.empty() || !::GetClassInfoW(AfxGetInstanceHandle(), L"#32770", &windowClass))
        return false;
    windowClass.hInstance = AfxGetInstanceHandle();
    windowClass.lpszClassName = name.c_str();
    return AfxRegisterClass(windowClass);
}

/// The title of the root, cut to its limit without leaving half a surrogate pair at its end.
std::wstring CaptionOf(const UINode& root)
{
    const std::wstring& title = root.Text(UiSlot::Title);
    std::size_t length = std::min(title.size(), kMaxTitleLength);
    if (length < title.size() && title[length - 1] >= 0xD800 && title[length - 1] < 0xDC00)
        --length;
    return title.substr(0, length);
}

std::vector<BYTE> MakeTemplate(const UINode& root, DWORD style, DWORD exStyle, const std::wstring& windowClassName)
{
    DLGTEMPLATE header{.style = style, .dwExtendedStyle = exStyle};
    header.x = static_cast<short>(IntegerOrZero(root, UiSlot::X));
    if (IsDialogMirrored())
        header.dwExtendedStyle |= WS_EX_LAYOUTRTL | WS_EX_RTLREADING;
    const std::wstring title = DirectedTitle(CaptionOf(root));
    return BuildDialogTemplate(header, RegisterDialogClass(windowClassName) ? windowClassName : std::wstring(), title,
                               GetFontInfo()->lfFaceName);
}

UILoader ParseDocument(const std::wstring& document, DialogContents& contents)
{
    UILoader loader;
    try {
        if (loader.Parse(document))
            return loader;
    } catch (const XmlError& error) {
        contents.fault = L"not well-formed XML, " + FromUtf8(error.what()).value_or(L"");
        throw;
    } catch (...) {
        contents.fault = loader.fault;
        throw;
    }
    contents.fault = loader.fault;
    throw OrlaneUIException(kErrorSource, 216, "Could not load and parse UI file");
}

}  // namespace

bool IsDialogMirrored()
{
    return GetLayoutRTL() || IsRightToLeft();
}

std::wstring DirectedTitle(const std::wstring& title)
{
    return IsDialogMirrored() ? TeskLibUtils::WrapRtl(TeskLibUtils::RemoveBidiControlChars(title)) : title;
}

void BuildDialog(const std::wstring& document, BaseGUIObject& dialog, DWORD style, const std::wstring& windowClassName,
                 DialogContents& contents)
{
    contents.font = MakeDialogFont();

    const UILoader loader = ParseDocument(document, contents);
    if (!loader.root || loader.root->className != L"QDialog") {
        const std::wstring& className = loader.root ? loader.root->className : std::wstring();
        contents.fault = !loader.root        ? loader.fault
                         : className.empty() ? L"the root widget has no class, and is not a QDialog"
                                             : L"the root widget is a " + className + L", not a QDialog";
        throw OrlaneUIException(kErrorSource, 224, "Cannot to parse UI tree.");
    }
    const UINode& root = *loader.root;

    contents.resizable = (style & kResizableFlag) != 0;
    contents.style = style & ~(kResizableFlag | kExtendedStyleFlags);
    contents.designWidth = ScaledLength(IntegerOrZero(root, UiSlot::Width));
    contents.designHeight = ScaledLength(IntegerOrZero(root, UiSlot::Height));
    ApplySizeLimits(root, dialog);
    if (root.Has(UiSlot::Title))
        dialog.SetName(root.Text(UiSlot::Title));

    const ButtonGroups buttonGroups = BuildChildren(root, dialog, contents);
    ApplyTabOrder(contents.elements, loader.tabStops);
    AssignControlIds(contents.elements, buttonGroups);

    contents.templateBytes = MakeTemplate(root, contents.style | (contents.scrollable ? WS_HSCROLL | WS_VSCROLL : 0),
                                          style & kExtendedStyleFlags, windowClassName);
}

}  // namespace TeskLib
