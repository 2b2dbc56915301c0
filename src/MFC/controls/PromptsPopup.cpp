/*
 * Shows a balloon prompt next to a window and closes it when its time is up, when the window moves
 * or disappears, or, if asked to follow the focus, when the focus is elsewhere. PromptsPopup owns
 * one Balloon, made by Create, and showing or hiding does nothing before that. Opening the balloon
 * records the window's rectangle and starts the timers, and their ticks then decide when to close
 * it.
 */
#include <TeskLib/PromptsPopup.h>

#include "MFC/controls/TrackingToolTip.h"
#include "MFC/core/BalloonIcon.h"
#include "MFC/core/PopupPlace.h"
#include "core/ReadingDirection.h"

#include <TeskLib/TeskLibUtils.h>

namespace TeskLib {

namespace {

constexpr UINT_PTR kTimeoutTimer = 1001;
constexpr UINT_PTR kWatchTimer = 1002;
// Windows raises timer periods below 10 milliseconds to 10.
constexpr UINT kWatchInterval = 5;

/// How far the balloon's tip lies beyond the caret, or inside the edge of a check box.
constexpr int kAnchorInset = 5;

/// Empty once the window is gone.
CRect ScreenRectOf(HWND window)
{
    CRect rect;
    return ::GetWindowRect(window, &rect) ? rect : CRect();
}

bool IsCheckBoxOrRadioButton(HWND window)
{
    if (::lstrcmpiW(TeskLibUtils::GetWindowClassName(window).c_str(), WC_BUTTONW) != 0)
        return false;
    const auto type = ::GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK;
    // BS_CHECKBOX to BS_AUTO3STATE are the values 2 to 6 and include BS_RADIOBUTTON.
    // BS_AUTORADIOBUTTON is 9, beyond the group box at 7, and needs its own test.
    return (type >= BS_CHECKBOX && type <= BS_AUTO3STATE) || type == BS_AUTORADIOBUTTON;
}

CPoint AnchorIn(HWND window)
{
    const CRect rect = ScreenRectOf(window);
    const int inset = IsRightToLeft() ? -kAnchorInset : kAnchorInset;
    // A caret outside the window's rectangle, for instance one scrolled out of view, is passed
    // over.
    if (const auto caret = FindCaret(window); caret && rect.PtInRect(caret->TopLeft()))
        return caret->TopLeft() + CSize(inset, rect.Height() / 2);

    const int middle = rect.top + rect.Height() / 2;
    // The inset points into the box from the side where reading starts: a left edge of 100 gives
    // 105, and from right to left a right edge of 300 gives 295.
    if (IsCheckBoxOrRadioButton(window))
        return {(IsRightToLeft() ? rect.right : rect.left) + inset, middle};
    return {rect.right - rect.Width() / 2, middle};
}

}  // namespace

class PromptsPopup::Balloon : public TrackingToolTip {
public:
    Balloon(int timeout, bool followFocus) : timeout_(timeout), followFocus_(followFocus) {}

    void Open(int x, int y)
    {
        if (!MayShow())
            return;
        ShowAt(x >= 0 && y >= 0 ? CPoint(x, y) : AnchorIn(GetToolWindow()));
        // A timeout of zero or less sets no time limit, and only the watch timer or the caller
        // closes the balloon.
        if (timeout_ > 0)
            SetTimer(kTimeoutTimer, timeout_);

        // A child window is not told when one of its ancestors moves, so its place is polled.
        parentRect_ = ScreenRectOf(GetToolWindow());
        SetTimer(kWatchTimer, kWatchInterval);
    }

    void Close()
    {
        KillTimer(kTimeoutTimer);
        KillTimer(kWatchTimer);
        Hide();
    }

protected:
    void OnTimer(UINT_PTR id) override
    {
        // Other timers may belong to the tooltip control itself and must reach it.
        if (id != kTimeoutTimer && id != kWatchTimer)
            Default();
        else if (id == kTimeoutTimer || !MayShow() || ScreenRectOf(GetToolWindow()) != parentRect_)
            Close();
    }

private:
    bool MayShow() const { return ::IsWindow(GetToolWindow()) && (!followFocus_ || ::GetFocus() == GetToolWindow()); }

    int timeout_;
    bool followFocus_;
    CRect parentRect_;  ///< As it was when the balloon was shown.
};

PromptsPopup::PromptsPopup() = default;

// Defined here because deleting the balloon needs its complete type.
PromptsPopup::~PromptsPopup() = default;

bool PromptsPopup::Create(HWND parent, const std::wstring& text, int maxWidth, int timeout, bool followFocus)
{
    if (!parent)
        return false;

    // A repeated call destroys the previous balloon.
    balloon_ = std::make_unique<Balloon>(timeout, followFocus);
    if (!balloon_->Create(parent, IsRightToLeft() ? WS_EX_LAYOUTRTL : 0,
                          TTS_USEVISUALSTYLE | TTS_BALLOON | TTS_ALWAYSTIP, TTF_IDISHWND | TTF_SUBCLASS, text))
        return false;
    if (maxWidth > 0)
        balloon_->SetMaxWidth(maxWidth);
    return true;
}

void PromptsPopup::Show(bool show, int x, int y)
{
    if (!balloon_)
        return;
    if (show)
        balloon_->Open(x, y);
    else
        balloon_->Close();
}

bool PromptsPopup::IsDisplayed()
{
    // Asks the window itself, so a balloon closed by one of its timers is reported correctly.
    return balloon_ && (balloon_->GetStyle() & WS_VISIBLE) != 0;
}

void PromptsPopup::SetTitleIcon(BalloonTipIconType icon)
{
    // The control shows no icon without a title.
    if (balloon_)
        balloon_->Send(TTM_SETTITLEW, SystemBalloonIcon(icon), icon == BalloonTipIconType::None ? L"" : L" ");
}

}  // namespace TeskLib
