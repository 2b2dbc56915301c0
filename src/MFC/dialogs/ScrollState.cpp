#include "MFC/dialogs/ScrollState.h"

#include "core/Numbers.h"

#include <algorithm>
#include <cstdlib>

namespace TeskLib {
namespace {

constexpr int kLineStep = 60;

/// A notch of the wheel scrolls one step when the system is set to this many lines, as it usually is.
constexpr UINT kWheelLinesPerStep = 3;

int TrackPosition(HWND window, int bar)
{
    SCROLLINFO info{sizeof(info), SIF_TRACKPOS};
    GetScrollInfo(window, bar, &info);
    return info.nTrackPos;
}

/// How far the view must move to show start to end, where it shows 0 to size.
int DistanceIntoView(int start, int end, int size)
{
    if (start < 0)
        return start;
    if (end <= size || (end - start > size && start < size))
        return 0;
    return end - start > size ? start : end - size;
}

}  // namespace

ScrollState::ScrollState(HWND window) : window_(window) {}

void ScrollState::UpdateScrollBars(SIZE content, SIZE least)
{
    RECT client{};
    GetClientRect(window_, &client);
    const auto style = GetWindowLongPtrW(window_, GWL_STYLE);
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    const int widthWithoutBar = client.right + (style & WS_VSCROLL ? barWidth : 0);
    const int heightWithoutBar = client.bottom + (style & WS_HSCROLL ? barHeight : 0);

    const Bars bars = NeededBars({widthWithoutBar, heightWithoutBar}, content, least);
    SetScrollBar(horizontal_, widthWithoutBar, widthWithoutBar - (bars.vertical ? barWidth : 0), content.cx, least.cx);
    SetScrollBar(vertical_, heightWithoutBar, heightWithoutBar - (bars.horizontal ? barHeight : 0), content.cy,
                 least.cy);
}

ScrollState::Bars ScrollState::NeededBars(SIZE room, SIZE content, SIZE least)
{
    // Which bars the content needs is decided from the room without either, not from the bars that happen to show:
    // two bars that each take the room that the other direction lacks would otherwise keep each other. A bar that is
    // needed takes room across, which may then need the other bar.
    Bars bars{content.cx > room.cx || least.cx > room.cx, content.cy > room.cy || least.cy > room.cy};
    for (int pass = 0; pass < 2; ++pass) {
        bars.horizontal = bars.horizontal || (bars.vertical && least.cx > room.cx - GetSystemMetrics(SM_CXVSCROLL));
        bars.vertical = bars.vertical || (bars.horizontal && least.cy > room.cy - GetSystemMetrics(SM_CYHSCROLL));
    }
    return bars;
}

SIZE ScrollState::LeastClientSize(SIZE visible, SIZE content, SIZE least)
{
    // The bars that show at a size decide the size: the first choice of bars that the content needs at the size that
    // they make is taken; where none is, both bars.
    const auto plus = [](LONG length, bool bar, int metric) {
        return SaturatingCast<LONG>(static_cast<long long>(length) + (bar ? GetSystemMetrics(metric) : 0));
    };
    const auto withBars = [&](Bars bars) {
        return SIZE{plus(visible.cx, bars.vertical, SM_CXVSCROLL), plus(visible.cy, bars.horizontal, SM_CYHSCROLL)};
    };
    for (const Bars bars : {Bars{false, false}, Bars{false, true}, Bars{true, false}}) {
        if (NeededBars(withBars(bars), content, least) == bars)
            return withBars(bars);
    }
    return withBars({true, true});
}

void ScrollState::SetScrollBar(Axis& axis, int available, int visible, int content, int least)
{
    // Content that can be no smaller than least, beside the other bar, needs a bar of its own to reach its end.
    const bool fits = available >= content && visible >= least;
    if (!fits)
        content = std::max(content, SaturatingCast<int>(static_cast<long long>(least) + available - visible));
    if (fits && !axis.shown)
        return;

    int position = 0;
    if (!fits && axis.page > 0) {
        const auto proportional = static_cast<long long>(axis.position) * available / axis.page;
        position = std::min(SaturatingCast<int>(proportional), content - available - 1);
    }
    axis.shown = !fits;
    axis.content = content;
    axis.page = fits ? 0 : available;

    // The children move first: a bar that comes or goes resizes the client area, and the layout pass that follows puts
    // them where the new position wants them.
    MoveContent(axis, position);
    const SCROLLINFO info{sizeof(info), SIF_ALL, 0, fits ? 0 : content - 1, static_cast<UINT>(axis.page), position};
    SetScrollInfo(window_, axis.bar, &info, TRUE);
}

void ScrollState::ScrollByCode(int bar, UINT code, HWND scrollBar)
{
    Axis& axis = bar == SB_HORZ ? horizontal_ : vertical_;

    long long target = axis.position;
    switch (code) {
    case SB_LINEUP:
        target -= kLineStep;
        break;
    case SB_LINEDOWN:
        target += kLineStep;
        break;
    case SB_PAGEUP:
        target -= axis.page;
        break;
    case SB_PAGEDOWN:
        target += axis.page;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        target = scrollBar ? TrackPosition(scrollBar, SB_CTL) : TrackPosition(window_, bar);
        break;
    default:
        return;
    }
    ScrollTo(axis, target);
}

bool ScrollState::Scrolls(int bar) const
{
    return (bar == SB_HORZ ? horizontal_ : vertical_).page > 0;
}

void ScrollState::ScrollToEnd(int bar, bool end)
{
    Axis& axis = bar == SB_HORZ ? horizontal_ : vertical_;
    ScrollTo(axis, end ? axis.content : 0);
}

void ScrollState::ScrollIntoView(const RECT& target)
{
    RECT client{};
    GetClientRect(window_, &client);
    ScrollTo(horizontal_, PositionShowing(horizontal_, target.left, target.right, client.right));
    ScrollTo(vertical_, PositionShowing(vertical_, target.top, target.bottom, client.bottom));
}

bool ScrollState::Shows(const RECT& target) const
{
    RECT client{};
    GetClientRect(window_, &client);
    return PositionShowing(horizontal_, target.left, target.right, client.right) == horizontal_.position &&
           PositionShowing(vertical_, target.top, target.bottom, client.bottom) == vertical_.position;
}

int ScrollState::PositionShowing(const Axis& axis, int start, int end, int size)
{
    if (axis.page == 0)
        return axis.position;
    const long long target = static_cast<long long>(axis.position) + DistanceIntoView(start, end, size);
    return std::clamp(SaturatingCast<int>(target), 0, axis.content - axis.page);
}

void ScrollState::ScrollTo(Axis& axis, long long target)
{
    if (axis.page == 0)
        return;
    const int position = std::clamp(SaturatingCast<int>(target), 0, axis.content - axis.page);
    if (position == axis.position)
        return;
    SetScrollPos(window_, axis.bar, position, TRUE);
    MoveContent(axis, position);
}

bool ScrollState::ScrollByWheel(int delta)
{
    if (vertical_.page == 0)
        return false;

    UINT lines = kWheelLinesPerStep;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    if (lines == WHEEL_PAGESCROLL) {
        ScrollByCode(SB_VERT, delta > 0 ? SB_PAGEUP : SB_PAGEDOWN, nullptr);
        return true;
    }

    const UINT steps = std::max(1U, std::abs(delta) / WHEEL_DELTA * lines / kWheelLinesPerStep);
    for (UINT step = 0; step < steps; ++step)
        ScrollByCode(SB_VERT, delta > 0 ? SB_LINEUP : SB_LINEDOWN, nullptr);
    return true;
}

void ScrollState::MoveContent(Axis& axis, int position)
{
    const int delta = axis.position - position;
    axis.position = position;
    if (delta != 0)
        ScrollWindow(window_, axis.bar == SB_HORZ ? delta : 0, axis.bar == SB_VERT ? delta : 0, nullptr, nullptr);
}

}  // namespace TeskLib
