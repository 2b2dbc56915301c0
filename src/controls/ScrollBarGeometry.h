#pragma once

namespace TeskLib {

/// A part of a scroll bar. Its value is the scroll code that it sends; the first end is the top or the left.
enum class ScrollPart { None = -1, FirstArrow = 0, SecondArrow = 1, TrackBefore = 2, TrackAfter = 3, Thumb = 5 };

/// What a scroll bar shows.
struct ScrollValues {
    int minimum = 0;
    int maximum = 0;
    int page = 0;
    int position = 0;

    /// The greatest position: the one that shows the last page.
    int Last() const;
    int Clamp(long long value) const;
};

/// Where the parts of a skinned scroll bar lie, in pixels along the bar.
class ScrollBarGeometry {
public:
    struct Span {
        int begin = 0;
        int end = 0;
    };

    ScrollBarGeometry(const ScrollValues& values, int length, int thickness);

    Span SpanOf(ScrollPart part) const;
    ScrollPart PartAt(int coordinate) const;

    /// The position of a thumb that was grabbed at position start and has been moved by pixels since.
    int Dragged(int start, int pixels) const;

private:
    ScrollValues values_;
    int length_;
    int arrow_ = 0;
    int travel_ = 0;  // how far the thumb can move
    Span thumb_;
};

}  // namespace TeskLib
