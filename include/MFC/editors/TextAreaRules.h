#pragma once

#include "core/Dpi.h"

#include <TeskLib/Geometry.h>

// What the plain and the rich multi-line field have in common.

namespace TeskLib::TextArea {

inline Size IdealSize()
{
    return {Scaled(256), Scaled(192)};
}

inline Size MinimumIdealSize()
{
    return {Scaled(70), Scaled(70)};
}

/// Resolves an end of -1; false for a selection that is to be ignored.
template <typename Selection>
bool Resolve(Selection& selection, int textLength)
{
    if (selection.end == -1)
        selection.end = textLength;
    return selection.start >= 0 && selection.start <= selection.end;
}

/// Calls apply(flag, on) for each flag that is named in either set. Removing wins.
template <typename Flag, typename Apply>
void ForEachChange(Flag removed, Flag added, std::initializer_list<Flag> flags, Apply apply)
{
    const auto holds = [](Flag set, Flag flag) { return set > Flag::None && (set | flag) == set; };
    for (const Flag flag : flags) {
        if (holds(removed, flag) || holds(added, flag))
            apply(flag, !holds(removed, flag));
    }
}

}  // namespace TeskLib::TextArea
