#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

namespace TeskLib {

/// Narrows a length or position to a range in which the sum or difference of two of them cannot overflow.
constexpr int SaturateLength(std::int64_t length)
{
    constexpr std::int64_t kLimit = 1 << 29;
    return static_cast<int>(std::clamp(length, -kLimit, kLimit));
}

/// Adds lengths with saturation: "unlimited" maximums and the numbers of a .ui file would overflow a plain sum.
template <typename... Lengths>
constexpr int AddLengths(Lengths... lengths)
{
    return SaturateLength((std::int64_t{0} + ... + lengths));
}

/// One item of a box layout, or one row or column of a grid, along the direction being distributed.
struct LayoutSlot {
    int stretch = 0;
    int preferred = 0;
    int maximum = 0;
    int minimum = 0;
    int spacing = 0;  ///< The gap to the next slot that is not empty.
    bool expanding = false;
    bool empty = false;    ///< An empty slot takes no spacing and no share of the leftover space.
    bool settled = false;  ///< DistributeSpace's own: the size is final.
    int position = 0;      ///< Result.
    int size = 0;          ///< Result.

    int End() const { return AddLengths(position, size); }
};

/// Divides space pixels, starting at position, among the slots and writes each one's position and size. Space that no
/// slot may take is spread evenly before, between and after them.
void DistributeSpace(std::span<LayoutSlot> slots, int position, int space);

}  // namespace TeskLib
