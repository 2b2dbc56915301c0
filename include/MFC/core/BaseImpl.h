#pragma once

#include "MFC/Platform.h"

#include <TeskLib/BaseGUIObject.h>
#include <TeskLib/platform/Wnd.h>

namespace TeskLib {

/// The window services behind BaseGUIObject, which documents them. Sizes are in device pixels.
class BaseImpl : public Linkable {
public:
    virtual ~BaseImpl() = default;

    /// The window object; null when the implementation has none.
    virtual CWnd* GetPlatformWindow() = 0;

    virtual void Show(bool show, bool updateLayout) = 0;
    virtual bool IsVisible() = 0;
    virtual void Enable(bool enable, bool remember) = 0;
    virtual bool IsEnabled() = 0;

    virtual int GetLogicalPixelsX() = 0;
    virtual int GetLogicalPixelsY() = 0;
    virtual Rect GetWindowRect() = 0;
    virtual Rect GetClientRect() = 0;
    virtual Point ScreenToClient(Point point) = 0;
    virtual Point ClientToScreen(Point point) = 0;
    virtual int GetFrameWidth() = 0;
    virtual int GetWidthForText(const std::wstring& text, const FontData* font) = 0;

    virtual Size IdealSize() = 0;
    virtual Size MinimumIdealSize() = 0;
    virtual Size MinimumSize() = 0;
    virtual Size MaximumSize() = 0;
    virtual void SetMinimumSize(const Size& size) = 0;
    virtual void SetMaximumSize(const Size& size) = 0;
    virtual SizePolicy GetSizePolicy() = 0;
    virtual void SetSizePolicy(const SizePolicy& policy) = 0;
    virtual void MoveWindow(int x, int y, int width, int height, bool repaint) = 0;

    virtual unsigned SetTimer(unsigned id, unsigned elapse) = 0;
    virtual void KillTimer(unsigned id) = 0;

    virtual void Update(const Region& region) = 0;
    virtual void Update() = 0;
    virtual void Repaint(const Region& region) = 0;
    virtual void Repaint() = 0;

    virtual void SetAcceptDrops(bool accept) = 0;
    virtual bool IsAcceptDrops() = 0;
    virtual void SetTrackMouseEvent() = 0;
    virtual bool IsMouseTracked() = 0;
    virtual void SetMouseTracked(bool tracked) = 0;

    virtual bool ShowBalloonTipEx(const std::wstring& text, BalloonTipIconType icon, bool above, bool persistent) = 0;
    virtual bool ShowBalloonTipEx(const std::wstring& text, const unsigned char* icon, int length, bool above,
                                  bool persistent) = 0;
    virtual bool ShowBalloonTipEx(const std::wstring& text, const std::wstring& iconPath, bool above,
                                  bool persistent) = 0;
    virtual bool HideBalloonTipEx() = 0;
    virtual bool IsBalloonTipDisplayed() = 0;

    /// An entry of the widget's palette has been assigned.
    virtual void OnColorChanged() = 0;
};

}  // namespace TeskLib
