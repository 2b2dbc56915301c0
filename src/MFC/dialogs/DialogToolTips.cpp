/*
 * Gives each widget its own system tooltip control, kept with its content in a list of tips. Set
 * creates the control at first and later changes it in place, while FollowNewWindow builds it
 * again after the widget's window was replaced. Creation and update both describe the tool through
 * Describe, and the control finds the tool again only if both descriptions name the same window
 * and id. Mouse messages for disabled buttons have to be passed in through RelayToDisabledButtons.
 */
#include "MFC/dialogs/DialogToolTips.h"

#include "core/ReadingDirection.h"

#include <TeskLib/platform/Module.h>

#include <algorithm>

namespace TeskLib {
namespace {

// A window without a parent is its own host.
HWND HostOf(HWND window)
{
    const HWND parent = GetParent(window);
    return parent ? parent : window;
}

/// Before it shows, a tip makes sure that the cursor is still over its tool. The system's answer passes over disabled
/// windows.
class ToolTipControl : public CWnd {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != TTM_WINDOWFROMPOINT)
            return CWnd::WindowProc(message, wParam, lParam);

        CPoint point = *reinterpret_cast<const POINT*>(lParam);
        const HWND enabled = WindowFromPoint(point);
        ::ScreenToClient(enabled, &point);
        // Yields the enabled window itself when the point hits none of its children, so only a
        // disabled child replaces the first answer.
        const HWND child = ChildWindowFromPointEx(enabled, point, CWP_SKIPINVISIBLE);
        return reinterpret_cast<LRESULT>(child && !::IsWindowEnabled(child) ? child : enabled);
    }
};

}  // namespace

// A widget without a window is ignored and its content is not kept, so the call has to come after
// the window exists.
void DialogToolTips::Set(const std::shared_ptr<BaseGUIObject>& widget, ToolTipContent content)
{
    if (!widget || !widget->GetPlatformHandle())
        return;

    Tip* tip = Find(*widget);
    if (!tip)
        tip = &tips_.emplace_back(Tip{widget, {}, std::make_unique<ToolTipControl>()});
    if (tip->control->GetSafeHwnd()) {
        // The area decides how Describe identifies the tool, so a live tip keeps the one it was
        // created with.
        content.area = tip->content.area;
        tip->content = std::move(content);
        tip->Update();
    } else {
        tip->content = std::move(content);
        tip->Create();
    }
}

void DialogToolTips::FollowNewWindow(const BaseGUIObject& widget)
{
    // Only a tip whose control was really destroyed is created again, from the content it still
    // holds.
    if (Tip* tip = Find(widget); tip && tip->control->DestroyWindow())
        tip->Create();
}

void DialogToolTips::RelayToDisabledButtons(const MSG& mouse) const
{
    for (const Tip& tip : tips_) {
        if (tip.widget->Type() != BaseGUIObject::GuiType::Button)
            continue;
        const CWnd& button = *tip.widget->GetPlatformWindow();
        if (!button.GetSafeHwnd() || button.IsWindowEnabled())
            continue;

        // PtInRect already leaves out the right and bottom edges, and this takes off one pixel
        // more: with left 10 and right 110, the last x inside is 108.
        CRect area = button.GetWindowRect();
        area.DeflateRect(0, 0, 1, 1);
        if (mouse.message == WM_MOUSEMOVE && !area.PtInRect(mouse.pt)) {
            tip.control->Send(TTM_POP);
            continue;
        }
        // The tip finds its tool by the point in the message, which must therefore be the button's own.
        const CPoint inButton = button.ScreenToClient(mouse.pt);
        MSG relayed = mouse;
        relayed.hwnd = button.GetSafeHwnd();
        relayed.lParam = MAKELPARAM(inButton.x, inButton.y);
        tip.control->Send(TTM_RELAYEVENT, 0, &relayed);
    }
}

DialogToolTips::Tip* DialogToolTips::Find(const BaseGUIObject& widget)
{
    const auto found = std::ranges::find(tips_, &widget, [](const Tip& tip) { return tip.widget.get(); });
    return found == tips_.end() ? nullptr : &*found;
}

void DialogToolTips::Tip::Create()
{
    DWORD exStyle = 0;
    if (IsRightToLeft())
        exStyle = WS_EX_RTLREADING | (content.area ? WS_EX_LAYOUTRTL : 0);
    const DWORD style = WS_POPUP | (content.allowPrefix ? 0 : TTS_NOPREFIX);
    control->CreateEx(exStyle, TOOLTIPS_CLASSW, {}, style, CRect(), HostOf(widget->GetPlatformHandle()));

    TOOLINFOW tool = Describe();
    control->Send(TTM_ADDTOOLW, 0, &tool);
    Configure();
}

void DialogToolTips::Tip::Update()
{
    // Added bits win over removed ones, so this sets the style when prefixes are off and clears it
    // when they are allowed.
    control->ModifyStyle(TTS_NOPREFIX, content.allowPrefix ? 0 : TTS_NOPREFIX);
    Configure();

    TOOLINFOW tool = Describe();
    if (IsRightToLeft())
        tool.uFlags |= TTF_RTLREADING;
    control->Send(TTM_UPDATETIPTEXTW, 0, &tool);
}

void DialogToolTips::Tip::Configure()
{
    control->Send(TTM_SETTITLEW, TTI_NONE, content.title.c_str());
    control->Send(TTM_SETMAXTIPWIDTH, 0, content.maxWidth);
    control->Send(TTM_ACTIVATE, TRUE);
    // The automatic setting derives all three delays from one value: 500 ms gives 500 before
    // showing, 100 between tools and 5000 on screen.
    control->Send(TTM_SETDELAYTIME, TTDT_AUTOMATIC, GetDoubleClickTime());
}

// The text pointer leads into content, so the result is good only until content changes. With an
// area the tool is a rectangle inside the widget's window, and without one it is the whole window,
// named by its handle.
TOOLINFOW DialogToolTips::Tip::Describe()
{
    const HWND window = widget->GetPlatformHandle();
    TOOLINFOW tool{sizeof tool, TTF_SUBCLASS};
    tool.hinst = AfxGetInstanceHandle();
    tool.lpszText = content.text.data();
    if (content.area) {
        tool.hwnd = window;
        tool.uId = reinterpret_cast<UINT_PTR>(widget.get());
        tool.rect = *content.area;
    } else {
        tool.uFlags |= TTF_IDISHWND;
        tool.hwnd = HostOf(window);
        tool.uId = reinterpret_cast<UINT_PTR>(window);
    }
    return tool;
}

}  // namespace TeskLib
