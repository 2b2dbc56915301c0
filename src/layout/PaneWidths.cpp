#include "layout/PaneWidths.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace TeskLib {

std::vector<int> SharePanes(std::span<const int> chosen, std::span<const int> least, int room)
{
    const std::size_t count = std::min(chosen.size(), least.size());
    const auto leastOf = [&](std::size_t pane) { return std::max(least[pane], 0); };
    const auto weightOf = [&](std::size_t pane) { return std::int64_t{std::max(chosen[pane], 0)}; };
    std::vector<int> widths(count, 0);
    int left = std::max(room, 0);

    std::int64_t leastTotal = 0;
    for (std::size_t pane = 0; pane < count; ++pane)
        leastTotal += leastOf(pane);
    if (leastTotal >= left) {
        for (std::size_t pane = 0; pane < count; ++pane)
            left -= widths[pane] = std::min(leastOf(pane), left);
        return widths;
    }

    // Holding a pane at its least width leaves less for the others, so a pane once held stays held.
    std::vector<bool> held(count, false);
    for (bool settled = false; !settled;) {
        std::int64_t budget = left;
        std::int64_t weight = 0;
        std::int64_t free = 0;
        for (std::size_t pane = 0; pane < count; ++pane) {
            if (held[pane]) {
                budget -= leastOf(pane);
            } else {
                weight += weightOf(pane);
                ++free;
            }
        }
        settled = true;
        std::int64_t given = 0;
        for (std::size_t pane = 0; pane < count; ++pane) {
            if (held[pane]) {
                widths[pane] = leastOf(pane);
                continue;
            }
            const std::int64_t share = weight > 0 ? budget * weightOf(pane) / weight : budget / free;
            if (share < leastOf(pane)) {
                held[pane] = true;
                settled = false;
            }
            widths[pane] = static_cast<int>(share);
            given += share;
        }
        // What the rounding down left over goes a pixel each to the first panes that are not held.
        for (std::size_t pane = 0; settled && given < budget && pane < count; ++pane) {
            if (!held[pane]) {
                ++widths[pane];
                ++given;
            }
        }
    }
    return widths;
}

}  // namespace TeskLib
