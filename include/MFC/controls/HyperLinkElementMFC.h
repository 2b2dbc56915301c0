/*
 * Declares the window of a link, which keeps its own visited, hover and underline state and draws
 * itself when the parent passes back the button's draw request.
 */
#pragma once

#include "MFC/core/WidgetWindow.h"

#include <TeskLib/platform/Button.h>

#include <optional>
#include <string>

namespace TeskLib {

// Only declared here, because the header that defines it includes this one and needs the window
// class complete.
class HyperLinkElementImpl;

/// A link's window: an owner-drawn button.
class HyperLinkElementMFC : public WidgetWindow<CButton, HyperLinkElementImpl> {
public:
    using WidgetWindow::WidgetWindow;

    void SetVisited(bool visited);
    bool GetVisited() const { return visited_; }
    void SetUnderline(bool underline);
    bool GetUnderline() const { return underline_; }

    /// The address that the control opens by itself: on Enter, while the link does not emit.
    void SetURL(const std::wstring& url) { url_ = url; }
    // May differ from the impl's public url, since a direct write to that field does not reach
    // this copy.
    const std::wstring& GetURL() const { return url_; }

    bool PreTranslateMessage(MSG& message) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnLButtonUp(UINT keys, CPoint point) override;
    bool OnSetCursor(HWND under, UINT hitTest) override;
    bool OnReflectedCommand(UINT code) override;
    bool DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    void SetHover(bool hover);
    void ReleaseMouse();
    Palette TextEntry() const;

    bool visited_ = false;
    bool hover_ = false;
    bool underline_ = true;
    bool mouseMoved_ = false;
    std::wstring url_;
    // Empty while no release point is held; a plain CPoint could not tell that from a release at
    // (0, 0).
    std::optional<CPoint> releasedAt_;
};

}  // namespace TeskLib
