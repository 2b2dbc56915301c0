#pragma once

#include "MFC/Platform.h"

namespace TeskLib {

/// Scrolls the children of a window, whose content may be larger than its client area, with the window's own bars.
class ScrollState {
public:
    /// The window has both bars and has not been scrolled.
    explicit ScrollState(HWND window);

    /// Gives each bar the range that the content needs at the window's present size, or removes the bar. The content
    /// is laid out a bar narrower or lower than it is where the other bar shows, but never below least.
    void UpdateScrollBars(SIZE content, SIZE least);

    /// The least client size, with the room of the bars, at which a window shows at least visible of its content and
    /// has no bar that the content does not need there.
    static SIZE LeastClientSize(SIZE visible, SIZE content, SIZE least);

    /// Acts on the line, page and thumb codes of WM_HSCROLL or WM_VSCROLL. scrollBar is the sending control, if any.
    void ScrollByCode(int bar, UINT code, HWND scrollBar);

    /// Returns false when there is nothing to scroll vertically.
    bool ScrollByWheel(int delta);

    /// Whether the content is larger than the window in that direction.
    bool Scrolls(int bar) const;

    /// Scrolls to the start or to the end of the content.
    void ScrollToEnd(int bar, bool end);

    /// Scrolls the least distance that shows the rectangle, in the window's client coordinates, whole; of one that is
    /// larger than the client area, the least distance that shows its top and its leading edge.
    void ScrollIntoView(const RECT& target);

    /// Whether ScrollIntoView would leave the view where it is.
    bool Shows(const RECT& target) const;

private:
    struct Axis {
        int bar = SB_HORZ;
        int content = 0;
        int page = 0;  ///< The visible part of the content; 0 while all of it fits.
        int position = 0;
        bool shown = true;
    };

    struct Bars {
        bool horizontal;
        bool vertical;
        friend bool operator==(const Bars&, const Bars&) = default;
    };

    /// The bars that the content needs in a client area of this size without bars.
    static Bars NeededBars(SIZE room, SIZE content, SIZE least);

    void SetScrollBar(Axis& axis, int available, int visible, int content, int least);
    void ScrollTo(Axis& axis, long long target);
    /// Where the axis stands once it shows start to end, in a client area as long as size, as far as it can move.
    static int PositionShowing(const Axis& axis, int start, int end, int size);
    void MoveContent(Axis& axis, int position);

    HWND window_;
    Axis horizontal_{SB_HORZ};
    Axis vertical_{SB_VERT};
};

}  // namespace TeskLib
