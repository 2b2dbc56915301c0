#pragma once

#include <cstdint>

namespace TeskLib {

/// A set of directions.
enum class Orientation { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

constexpr Orientation operator|(Orientation first, Orientation second)
{
    return static_cast<Orientation>(static_cast<int>(first) | static_cast<int>(second));
}

constexpr Orientation operator&(Orientation first, Orientation second)
{
    return static_cast<Orientation>(static_cast<int>(first) & static_cast<int>(second));
}

constexpr Orientation& operator|=(Orientation& directions, Orientation more)
{
    return directions = directions | more;
}

/// How a layout may stretch and shrink a widget, relative to its ideal size.
class SizePolicy {
public:
    /// What a Policy is made of.
    enum class Flag { Grow = 1, Expand = 2, Shrink = 4, Ignore = 8 };

    enum class Policy {
        Fixed = 0,             ///< Always the ideal size.
        Minimum = 1,           ///< May grow.
        MinimumExpanding = 3,  ///< May grow, and asks for spare room.
        Maximum = 4,           ///< May shrink.
        Preferred = 5,         ///< May grow and shrink.
        Expanding = 7,         ///< May grow and shrink, and asks for spare room.
        Ignored = 13,          ///< May grow and shrink; the ideal size does not count.
    };

    static constexpr bool HasFlag(Policy policy, Flag flag)
    {
        return (static_cast<int>(policy) & static_cast<int>(flag)) != 0;
    }

    /// Fixed in both directions.
    constexpr SizePolicy() = default;
    constexpr SizePolicy(Policy horizontal, Policy vertical)
        : horizontal_(static_cast<std::uint32_t>(horizontal) & kPolicyMask),
          vertical_(static_cast<std::uint32_t>(vertical) & kPolicyMask)
    {
    }

    constexpr Policy GetHorizontalPolicy() const { return static_cast<Policy>(horizontal_); }
    constexpr Policy GetVerticalPolicy() const { return static_cast<Policy>(vertical_); }

    /// The widget's share of spare room, from 0 to 255. The setters clamp to that range.
    constexpr int GetHorizontalStretch() const { return horizontalStretch_; }
    constexpr int GetVerticalStretch() const { return verticalStretch_; }
    constexpr void SetHorizontalStretch(int stretch) { horizontalStretch_ = ClampStretch(stretch); }
    constexpr void SetVerticalStretch(int stretch) { verticalStretch_ = ClampStretch(stretch); }

    /// Whether the widget's height depends on its width, as that of wrapped text does.
    constexpr bool HasHeightForWidth() const { return heightForWidth_; }
    constexpr void SetHeightForWidth(bool dependent) { heightForWidth_ = dependent; }

    /// The directions in which the widget asks for spare room.
    constexpr Orientation ExpandingDirections() const
    {
        return (HasFlag(GetHorizontalPolicy(), Flag::Expand) ? Orientation::Horizontal : Orientation::None) |
               (HasFlag(GetVerticalPolicy(), Flag::Expand) ? Orientation::Vertical : Orientation::None);
    }

    friend constexpr bool operator==(const SizePolicy&, const SizePolicy&) = default;

private:
    static constexpr std::uint32_t kPolicyMask = 0xF;
    static constexpr int kMaxStretch = 255;

    static constexpr std::uint32_t ClampStretch(int stretch)
    {
        return static_cast<std::uint32_t>(stretch < 0 ? 0 : stretch > kMaxStretch ? kMaxStretch : stretch);
    }

    std::uint32_t horizontalStretch_ : 8 = 0;
    std::uint32_t verticalStretch_ : 8 = 0;
    std::uint32_t horizontal_ : 4 = 0;
    std::uint32_t vertical_ : 4 = 0;
    std::uint32_t : 5;
    std::uint32_t heightForWidth_ : 1 = 0;
};

static_assert(sizeof(SizePolicy) == sizeof(std::uint32_t));

}  // namespace TeskLib
