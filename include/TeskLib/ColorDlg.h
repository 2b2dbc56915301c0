#pragma once

#include <TeskLib/Export.h>

#include <list>
#include <memory>

namespace TeskLib {

namespace Platform {
class CColorDialog;
class CWnd;
}  // namespace Platform

/// How a colour dialog ended.
enum class ColorDlgReturnVal { NotShown = 0, OK = 1, Cancel = 2 };

/// The system's colour dialog, fully open. In Arabic with right-to-left reading it is translated and mirrored.
class TESKLIB_API ColorDlg {
public:
    /// Starts from black, without a parent.
    ColorDlg();
    /// color is a COLORREF, whose top byte is dropped. Without a parent, the window that is active at DoModal owns it.
    ColorDlg(unsigned int color, Platform::CWnd* parent);
    ColorDlg(const ColorDlg&) = delete;
    ColorDlg& operator=(const ColorDlg&) = delete;
    ~ColorDlg();

    /// Shows the dialog, starting from the colour that was chosen last.
    ColorDlgReturnVal DoModal();

    /// The chosen colour as a COLORREF; the initial one until the user has confirmed another.
    unsigned int GetColor() const;

    /// The 16 custom colours, which all colour dialogs of the process share.
    std::list<unsigned int> GetSavedCustomColors() const;

private:
    std::shared_ptr<Platform::CColorDialog> dialog_;
};

}  // namespace TeskLib
