#pragma once

#include "layout/DistributeSpace.h"

#include <TeskLib/Geometry.h>

namespace TeskLib {

/// Space kept free around some content, in device pixels. To a layout, a negative margin stands for the default.
struct LayoutMargins {
    int left = -1;
    int top = -1;
    int right = -1;
    int bottom = -1;

    /// The size of the whole, for content of this size.
    Size Around(const Size& content) const
    {
        return {AddLengths(content.width, left, right), AddLengths(content.height, top, bottom)};
    }

    /// What is left of rect for the content.
    Rect Inside(const Rect& rect) const
    {
        const Size taken = Around(Size());
        return {AddLengths(rect.left, left), AddLengths(rect.top, top), AddLengths(rect.Width(), -taken.width),
                AddLengths(rect.Height(), -taken.height)};
    }

    friend bool operator==(const LayoutMargins&, const LayoutMargins&) = default;
};

}  // namespace TeskLib
