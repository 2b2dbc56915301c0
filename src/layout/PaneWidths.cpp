#include "layout/PaneWidths.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace TeskLib {

std::vector<int> SharePanes(std::span<const int> chosen, std::span<const int> least, std::span<const int> greatest,
                            int room)
{
    const std::size_t count = std::min({chosen.size(), least.size(), greatest.size()});
    const auto leastOf = [&](std::size_t pane) { return std::max(least[pane], 0); };
    const auto greatestOf = [&](std::size_t pane) { return std::max(greatest[pane], leastOf(pane)); };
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

    // Holding a pane at a limit changes what the others get, so a pane once held stays held. Of the panes that would
    // go past a limit, those that would go further past theirs are held first, as the rest comes out nearer to them.
    enum class Held { No, AtLeast, AtGreatest };
    std::vector<Held> held(count, Held::No);
    const auto heldWidth = [&](std::size_t pane) {
        return held[pane] == Held::AtLeast ? leastOf(pane) : greatestOf(pane);
    };
    for (bool settled = false; !settled;) {
        std::int64_t budget = left;
        std::int64_t weight = 0;
        std::int64_t free = 0;
        for (std::size_t pane = 0; pane < count; ++pane) {
            if (held[pane] != Held::No) {
                budget -= heldWidth(pane);
            } else {
                weight += weightOf(pane);
                ++free;
            }
        }
        std::int64_t given = 0;
        std::int64_t deficit = 0;
        std::int64_t surplus = 0;
        for (std::size_t pane = 0; pane < count; ++pane) {
            if (held[pane] != Held::No) {
                widths[pane] = heldWidth(pane);
                continue;
            }
            const std::int64_t share = weight > 0 ? budget * weightOf(pane) / weight : budget / free;
            deficit += std::max<std::int64_t>(leastOf(pane) - share, 0);
            surplus += std::max<std::int64_t>(share - greatestOf(pane), 0);
            widths[pane] = static_cast<int>(share);
            given += share;
        }
        settled = deficit == 0 && surplus == 0;
        for (std::size_t pane = 0; !settled && pane < count; ++pane) {
            if (held[pane] != Held::No)
                continue;
            if (deficit >= surplus && widths[pane] < leastOf(pane))
                held[pane] = Held::AtLeast;
            else if (deficit < surplus && widths[pane] > greatestOf(pane))
                held[pane] = Held::AtGreatest;
        }
        // What the rounding down left over goes a pixel each to the first panes that are not held.
        for (std::size_t pane = 0; settled && given < budget && pane < count; ++pane) {
            if (held[pane] == Held::No && widths[pane] < greatestOf(pane)) {
                ++widths[pane];
                ++given;
            }
        }
    }
    return widths;
}

}  // namespace TeskLib
