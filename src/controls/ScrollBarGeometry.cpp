#include "controls/ScrollBarGeometry.h"

#include <algorithm>

namespace TeskLib {

namespace {

/// How many positions the range has. Sums like this one need 64 bits, because a range may span every int.
long long Extent(const ScrollValues& values)
{
    return static_cast<long long>(values.maximum) - values.minimum + 1;
}

/// How many positions the thumb's travel stands for.
long long Steps(const ScrollValues& values)
{
    return std::max(Extent(values) - values.page, 0LL);
}

}  // namespace

int ScrollValues::Last() const
{
    const long long last = static_cast<long long>(maximum) - (std::max(page, 1) - 1);
    return static_cast<int>(std::max<long long>(minimum, last));
}

int ScrollValues::Clamp(long long value) const
{
    return static_cast<int>(std::clamp<long long>(value, minimum, Last()));
}

ScrollBarGeometry::ScrollBarGeometry(const ScrollValues& values, int length, int thickness)
    : values_(values), length_(length)
{
    const long long track = std::max(length - 2 * thickness, 0);
    arrow_ = track > 0 ? thickness : length / 2;

    const long long steps = Steps(values);
    if (steps == 0) {
        // With nothing to scroll there is no thumb, and the two halves of the track meet in the middle.
        thumb_.begin = thumb_.end = arrow_ + static_cast<int>(track / 2);
        return;
    }
    const auto thumb = static_cast<int>(track * values.page / Extent(values));
    const long long scrolled = static_cast<long long>(values.Clamp(values.position)) - values.minimum;
    travel_ = static_cast<int>(track) - thumb;
    thumb_.begin = arrow_ + static_cast<int>(travel_ * scrolled / steps);
    thumb_.end = thumb_.begin + thumb;
}

ScrollBarGeometry::Span ScrollBarGeometry::SpanOf(ScrollPart part) const
{
    switch (part) {
    case ScrollPart::FirstArrow:
        return {0, arrow_};
    case ScrollPart::TrackBefore:
        return {arrow_, thumb_.begin};
    case ScrollPart::Thumb:
        return thumb_;
    case ScrollPart::TrackAfter:
        return {thumb_.end, length_ - arrow_};
    case ScrollPart::SecondArrow:
        return {length_ - arrow_, length_};
    default:
        return {};
    }
}

ScrollPart ScrollBarGeometry::PartAt(int coordinate) const
{
    if (coordinate < 0)
        return ScrollPart::None;
    using enum ScrollPart;
    for (const ScrollPart part : {FirstArrow, TrackBefore, Thumb, TrackAfter, SecondArrow}) {
        if (coordinate < SpanOf(part).end)
            return part;
    }
    return None;
}

int ScrollBarGeometry::Dragged(int start, int pixels) const
{
    return values_.Clamp(start + (travel_ > 0 ? Steps(values_) * pixels / travel_ : 0));
}

}  // namespace TeskLib
