#pragma once

#include <TeskLib/Enums.h>
#include <TeskLib/Export.h>
#include <TeskLib/platform/Win32.h>

#include <memory>
#include <string>

namespace TeskLib {

/// A system balloon with a fixed text that points at one window. It hides when that window moves, changes its size
/// or is destroyed. See also BaseGUIObject::InsertPromptsPopup. Until Create succeeds its operations do nothing.
class TESKLIB_API PromptsPopup {
public:
    PromptsPopup();
    PromptsPopup(const PromptsPopup&) = delete;
    PromptsPopup& operator=(const PromptsPopup&) = delete;
    virtual ~PromptsPopup();

    /// Makes the balloon, hidden, in place of any earlier one. The text wraps at maxWidth pixels, and the balloon
    /// hides timeout milliseconds after it was last shown; 0 or less means neither. With followFocus it shows only
    /// while parent itself has the focus. False, and no change, for a null parent.
    virtual bool Create(HWND parent, const std::wstring& text, int maxWidth, int timeout, bool followFocus);

    /// Shows the balloon at a point of the screen, or hides it. When either coordinate is negative it points at the
    /// window's caret, else at the box of a check box or radio button, else at the window's centre.
    virtual void Show(bool show, int x = -1, int y = -1);
    bool IsDisplayed();

    /// Puts a system icon above the text.
    virtual void SetTitleIcon(BalloonTipIconType icon);

    /// These have no effect: a prompt has no title, and only the system's icons.
    virtual void SetTitle(const std::wstring&) {}
    virtual void SetTitleIcon(const std::wstring&) {}
    virtual void SetTitleIcon(const unsigned char*, int) {}

private:
    class Balloon;
    std::unique_ptr<Balloon> balloon_;
};

}  // namespace TeskLib
