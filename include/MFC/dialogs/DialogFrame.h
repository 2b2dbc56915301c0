#pragma once

#include "MFC/Platform.h"

#include <TeskLib/platform/Wnd.h>

#include <string>

namespace TeskLib {

class SkinManager;

/// The caption, close button and border that a dialog draws for itself in the dark and custom skins.
class DialogFrame {
public:
    /// Measures the frame as the window has it now.
    explicit DialogFrame(const CWnd& window);

    void Paint(const SkinManager& skin) const;
    /// Makes the frame black, as a new window is where nothing has painted it yet: what the system leaves of its own
    /// frame then looks as it does on a window that was never skinned.
    void Clear() const;
    bool IsOnCloseButton(CPoint screenPoint) const;

private:
    void PaintTitle(CDC& dc, const SkinManager& skin) const;
    void PaintCloseButton(CDC& dc, const SkinManager& skin) const;
    CRect CloseButton() const;
    CRect CenteredInCaption(CRect rect) const;

    const CWnd& window_;
    CRect screenRect_;
    bool mirrored_;
    bool hasCloseButton_;

    // In the coordinates of the window's own context, which are mirrored with it.
    CRect whole_;
    CRect interior_;  ///< The client area with the scroll bars.
    CRect caption_;   ///< As the system's metrics give it; the interior may cover some of it.
};

}  // namespace TeskLib
