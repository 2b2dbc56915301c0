#pragma once

#include <TeskLib/Geometry.h>
#include <TeskLib/SizePolicy.h>

namespace TeskLib {

/// Picks the horizontal or the vertical half of a value, so that each layout rule is written once for both.
class Axis {
public:
    constexpr explicit Axis(Orientation orientation) : horizontal_(orientation == Orientation::Horizontal) {}

    constexpr bool IsHorizontal() const { return horizontal_; }
    constexpr Axis Cross() const { return Axis(horizontal_ ? Orientation::Vertical : Orientation::Horizontal); }

    int Of(const Size& size) const { return horizontal_ ? size.Width() : size.Height(); }

    bool IsIn(Orientation directions) const
    {
        const Orientation own = horizontal_ ? Orientation::Horizontal : Orientation::Vertical;
        return (static_cast<int>(directions) & static_cast<int>(own)) != 0;
    }

    int StretchOf(const SizePolicy& policy) const
    {
        return horizontal_ ? policy.GetHorizontalStretch() : policy.GetVerticalStretch();
    }

    bool MayGrow(const SizePolicy& policy) const { return HasFlag(policy, SizePolicy::Policy::Minimum); }
    bool MayShrink(const SizePolicy& policy) const { return HasFlag(policy, SizePolicy::Policy::Maximum); }
    bool IgnoresHint(const SizePolicy& policy) const { return PolicyOf(policy) == SizePolicy::Policy::Ignored; }

    friend constexpr bool operator==(Axis, Axis) = default;

private:
    SizePolicy::Policy PolicyOf(const SizePolicy& policy) const
    {
        return horizontal_ ? policy.GetHorizontalPolicy() : policy.GetVerticalPolicy();
    }

    /// A policy is a set of flags, of which Minimum is "may grow" alone and Maximum is "may shrink" alone.
    bool HasFlag(const SizePolicy& policy, SizePolicy::Policy flag) const
    {
        return (static_cast<int>(PolicyOf(policy)) & static_cast<int>(flag)) != 0;
    }

    bool horizontal_;
};

inline constexpr Axis kHorizontal(Orientation::Horizontal);
inline constexpr Axis kVertical(Orientation::Vertical);

/// The size whose width and height are what length gives for each axis.
template <typename Length>
Size PerAxis(Length length)
{
    return Size(length(kHorizontal), length(kVertical));
}

/// The directions for whose axis test holds.
template <typename Test>
Orientation DirectionsWhere(Test test)
{
    return static_cast<Orientation>((test(kHorizontal) ? static_cast<int>(Orientation::Horizontal) : 0) |
                                    (test(kVertical) ? static_cast<int>(Orientation::Vertical) : 0));
}

}  // namespace TeskLib
