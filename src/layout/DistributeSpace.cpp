#include "layout/DistributeSpace.h"

#include <vector>

namespace TeskLib {
namespace {

using Slots = std::span<LayoutSlot>;
using std::int64_t;

/// The size a slot asks for before stretch factors come into play.
int SmartSize(const LayoutSlot& slot)
{
    return slot.stretch > 0 ? slot.minimum : slot.preferred;
}

/// Bounded so that a stretch factor times a fixed-point length fits in 64 bits.
int Stretch(const LayoutSlot& slot)
{
    constexpr int kLimit = 1 << 22;
    return std::clamp(slot.stretch, -kLimit, kLimit);
}

/// Turns a series of fixed-point shares into whole pixels, handing each rounding error on to the next share.
class PixelRounder {
public:
    static constexpr int64_t kOne = 256;

    int Take(int64_t share)
    {
        carried_ += share;
        const int64_t pixels = carried_ / kOne + (carried_ % kOne >= kOne / 2 ? 1 : 0);
        carried_ -= pixels * kOne;
        return SaturateLength(pixels);
    }

private:
    int64_t carried_ = 0;
};

struct Totals {
    int64_t preferred = 0;
    int64_t minimum = 0;
    int64_t spacing = 0;
    int gaps = 0;
};

Totals AddUp(Slots slots)
{
    Totals totals;
    const LayoutSlot* previous = nullptr;
    for (const LayoutSlot& slot : slots) {
        totals.preferred += SmartSize(slot);
        totals.minimum += slot.minimum;
        if (slot.empty)
            continue;
        if (previous && previous->spacing >= 0) {
            totals.spacing += previous->spacing;
            ++totals.gaps;
        }
        previous = &slot;
    }
    return totals;
}

/// Not even the minimums fit: the largest are cut down to a common limit.
void CutBelowMinimums(Slots slots, int64_t available)
{
    std::vector<int> minimums(slots.size());
    std::ranges::transform(slots, minimums.begin(), &LayoutSlot::minimum);
    std::ranges::sort(minimums);

    int64_t uncut = 0;
    int64_t used = 0;
    int64_t level = 0;
    int64_t cutCount = std::ssize(slots) + 1;
    for (auto minimum = minimums.begin(); used < available && minimum != minimums.end(); ++minimum) {
        level = *minimum;
        used = uncut + level * --cutCount;
        uncut += level;
    }

    const int64_t deficit = used - available;
    int64_t carried = 0;
    for (LayoutSlot& slot : slots) {
        int64_t limit = level - deficit / cutCount;
        carried += deficit % cutCount;
        if (carried >= cutCount) {
            carried -= cutCount;
            --limit;
        }
        slot.size = SaturateLength(std::min<int64_t>(slot.minimum, limit));
        slot.settled = true;
    }
}

/// Takes overdraft evenly from the count unsettled slots. Stops at, and returns, the first that cannot bear its part.
LayoutSlot* ShareOverdraft(Slots slots, int64_t overdraft, int64_t count)
{
    PixelRounder rounder;
    for (LayoutSlot& slot : slots) {
        if (slot.settled)
            continue;
        slot.size = AddLengths(SmartSize(slot), -rounder.Take(overdraft * PixelRounder::kOne / count));
        if (slot.size < slot.minimum)
            return &slot;
    }
    return nullptr;
}

/// The minimums fit but the preferred sizes do not.
void ShrinkTowardsMinimums(Slots slots, int64_t overdraft)
{
    for (LayoutSlot& slot : slots) {
        slot.size = SmartSize(slot);
        slot.settled = slot.minimum >= slot.size;
    }
    for (int64_t count = std::ranges::count(slots, false, &LayoutSlot::settled); count > 0; --count) {
        LayoutSlot* exhausted = ShareOverdraft(slots, overdraft, count);
        if (!exhausted)
            return;
        exhausted->size = exhausted->minimum;
        exhausted->settled = true;
        overdraft -= int64_t{SmartSize(*exhausted)} - exhausted->minimum;
    }
}

/// There is room for every preferred size: shares are offered until no slot has too little or too much.
class Growth {
public:
    Growth(Slots slots, int64_t available) : slots_(slots), available_(available), unsettled_(std::ssize(slots))
    {
        for (LayoutSlot& slot : slots_) {
            slot.settled = false;
            stretch_ += Stretch(slot);
            expanding_ += slot.expanding;
        }
    }

    /// Returns the space that no slot may take.
    int64_t Run()
    {
        SettleRigidSlots();
        while (unsettled_ > 0) {
            const int64_t excess = OfferShares();
            SettleMisfits(excess);
            if (excess == 0)
                break;
        }
        return unsettled_ == 0 ? available_ : 0;
    }

private:
    void SettleRigidSlots()
    {
        const bool allIdle = std::ranges::all_of(
            slots_, [](const LayoutSlot& slot) { return slot.empty && !slot.expanding && slot.stretch <= 0; });
        for (LayoutSlot& slot : slots_) {
            const bool idle = slot.empty && !slot.expanding && slot.stretch == 0;
            if (slot.maximum <= SmartSize(slot) || (idle && !allIdle))
                Settle(slot, SmartSize(slot));
        }
    }

    /// Returns what the shares exceed the maximums by, less what they fall short of the smart sizes.
    int64_t OfferShares()
    {
        int64_t excess = 0;
        PixelRounder rounder;
        for (LayoutSlot& slot : slots_) {
            if (slot.settled)
                continue;
            slot.size = rounder.Take(ShareOf(slot));
            excess += int64_t{slot.size} - std::clamp(slot.size, SmartSize(slot), slot.maximum);
        }
        return excess;
    }

    int64_t ShareOf(const LayoutSlot& slot) const
    {
        const int64_t whole = SaturateLength(available_) * PixelRounder::kOne;
        if (stretch_ > 0)
            return Stretch(slot) * whole / stretch_;
        if (expanding_ > 0)
            return slot.expanding ? whole / expanding_ : 0;
        return whole / unsettled_;
    }

    void SettleMisfits(int64_t excess)
    {
        for (LayoutSlot& slot : slots_) {
            if (slot.settled)
                continue;
            if (excess <= 0 && slot.size < SmartSize(slot))
                Settle(slot, SmartSize(slot));
            else if (excess >= 0 && slot.size > slot.maximum)
                Settle(slot, slot.maximum);
        }
    }

    void Settle(LayoutSlot& slot, int size)
    {
        slot.size = size;
        slot.settled = true;
        available_ -= size;
        stretch_ -= Stretch(slot);
        expanding_ -= slot.expanding;
        --unsettled_;
    }

    Slots slots_;
    int64_t available_;
    int64_t unsettled_;
    int64_t stretch_ = 0;
    int64_t expanding_ = 0;
};

}  // namespace

void DistributeSpace(std::span<LayoutSlot> slots, int position, int space)
{
    const Totals totals = AddUp(slots);
    const int64_t available = space - totals.spacing;
    int64_t leftover = 0;
    if (available < totals.minimum)
        CutBelowMinimums(slots, available);
    else if (available < totals.preferred)
        ShrinkTowardsMinimums(slots, totals.preferred - available);
    else
        leftover = Growth(slots, available).Run();

    const int64_t gap = leftover / (totals.gaps + 2);
    int next = AddLengths(position, gap);
    for (LayoutSlot& slot : slots) {
        slot.position = next;
        next = AddLengths(next, slot.size, slot.empty ? 0 : slot.spacing + gap);
    }
}

}  // namespace TeskLib
