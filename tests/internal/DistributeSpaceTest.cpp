/*
 * Checks how a length is shared among slots in a row. The slots are both input and output:
 * DistributeSpace reads their limits and writes a size and a position into each. A table gives
 * worked examples, random slots check rules that must hold for ordinary numbers, and extreme
 * values check that the arithmetic stays in range.
 */
#include "layout/DistributeSpace.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

namespace TeskLib {
namespace {

// Serves as a maximum that is never reached in the table or in the random rounds.
constexpr int kCap = 524287;

// The expected sizes and positions are in the order of the slots, and space is the whole length,
// spacing included.
struct Case {
    const char* name;
    std::vector<LayoutSlot> slots;
    int space;
    std::vector<int> sizes;
    std::vector<int> positions;
};

TEST(DistributeSpaceTest, SharesTheSpace)
{
    // Preferred size and minimum are equal, so any lack of space cuts straight into the minimum.
    const auto least = [](int minimum) {
        return LayoutSlot{.preferred = minimum, .maximum = kCap, .minimum = minimum};
    };
    const LayoutSlot plain{.preferred = 100, .maximum = kCap, .spacing = 6};
    const LayoutSlot expanding{.preferred = 100, .maximum = kCap, .spacing = 6, .expanding = true};
    const LayoutSlot rigid{.preferred = 100, .maximum = 100, .minimum = 100, .spacing = 6};
    const LayoutSlot supple{.preferred = 100, .maximum = kCap, .minimum = 50};
    const LayoutSlot stiff{.preferred = 100, .maximum = kCap, .minimum = 95};
    const LayoutSlot spacer{.preferred = 20, .maximum = kCap, .empty = true};
    const LayoutSlot once{.stretch = 1, .maximum = kCap};
    const LayoutSlot twice{.stretch = 2, .maximum = kCap};

    // In the first cut 30 stays whole and the other two share the remaining 90. Three plain slots
    // in 360 lose two spacings of 6, and 348 / 3 is 116. Three rigid ones in 400 leave 88 over,
    // which makes four gaps of 22. Three equal shares of 100 end at 33, 67 and 100, so the middle
    // one gets 34.
    const Case cases[] = {
        {"no slots", {}, -5, {}, {}},
        {"the largest minimums are cut first", {least(30), least(50), least(80)}, 120, {30, 45, 45}, {0, 30, 75}},
        {"an odd cut", {least(50), least(50)}, 95, {48, 47}, {0, 48}},
        {"only the spacing fits", {rigid, rigid, rigid}, 12, {0, 0, 0}, {0, 6, 12}},
        {"not even the spacing fits", {rigid, rigid, rigid}, 0, {-3, -3, -3}, {0, 3, 6}},
        {"all shrink alike", {supple, supple}, 150, {75, 75}, {0, 75}},
        {"one reaches its minimum", {supple, stiff}, 160, {65, 95}, {0, 65}},
        {"all grow alike", {plain, plain, plain}, 360, {116, 116, 116}, {0, 122, 244}},
        {"only the expanding grows", {plain, expanding, plain}, 360, {100, 148, 100}, {0, 106, 260}},
        {"the leftover is spread", {rigid, rigid, rigid}, 400, {100, 100, 100}, {22, 150, 278}},
        {"stretch factors", {once, twice}, 300, {100, 200}, {0, 100}},
        {"rounding is carried on", {once, once, once}, 100, {33, 34, 33}, {0, 33, 67}},
        {"a maximum frees space", {{.stretch = 5, .maximum = 40}, once}, 300, {40, 260}, {0, 40}},
        {"a spacer takes no spacing or share", {plain, spacer, plain}, 246, {110, 20, 110}, {0, 116, 136}},
        {"spacers alone do share", {spacer, spacer}, 100, {50, 50}, {0, 50}},
    };
    // Each case is copied because the call writes into its slots and the table is constant.
    for (Case each : cases) {
        DistributeSpace(each.slots, 0, each.space);
        std::vector<int> sizes;
        std::vector<int> positions;
        for (const LayoutSlot& slot : each.slots) {
            sizes.push_back(slot.size);
            positions.push_back(slot.position);
        }
        EXPECT_EQ(sizes, each.sizes) << each.name;
        EXPECT_EQ(positions, each.positions) << each.name;
    }
}

TEST(DistributeSpaceTest, FillsTheSpaceExactlyWithinTheLimits)
{
    // The fixed seed makes a failing round repeatable, and its number is printed with the failure.
    std::mt19937 random(1);
    const auto upTo = [&](int limit) { return std::uniform_int_distribution(0, limit)(random); };
    for (int round = 0; round < 2000; ++round) {
        std::vector<LayoutSlot> slots(1 + upTo(6));
        int space = upTo(400);
        for (LayoutSlot& slot : slots) {
            slot = {.stretch = upTo(2), .maximum = kCap, .minimum = upTo(50), .expanding = upTo(1) == 1};
            slot.preferred = slot.minimum + upTo(80);
            // Adding each minimum to a random surplus ensures that all minimums fit, without which
            // the check of the sizes below could not hold.
            space += slot.minimum;
        }
        DistributeSpace(slots, 7, space);
        // No slot is near its maximum, so the last must end exactly at the start plus the space.
        // The start of 7 reveals a position counted from zero.
        ASSERT_EQ(slots.back().End(), 7 + space) << round;
        for (const LayoutSlot& slot : slots)
            ASSERT_GE(slot.size, slot.minimum) << round;
    }
}

TEST(DistributeSpaceTest, AbsurdNumbersNeitherOverflowNorHang)
{
    // The extremes of int are mixed with small values of both signs, so that sums and products
    // would overflow in plain int arithmetic.
    constexpr int kValues[] = {INT_MIN, -1, 0, 1, 100, INT_MAX};
    std::mt19937 random(2);
    const auto any = [&] { return kValues[random() % std::size(kValues)]; };
    for (int round = 0; round < 20000; ++round) {
        std::vector<LayoutSlot> slots(1 + random() % 5);
        // Filled by position, so that every field, including those that the call overwrites,
        // starts with an arbitrary value.
        for (LayoutSlot& slot : slots)
            slot = {any(), any(), any(), any(), any(), any() > 0, any() > 0};
        DistributeSpace(slots, any(), any());
        // A position that saturating leaves unchanged is already within the permitted range. Sizes
        // are not checked here.
        for (const LayoutSlot& slot : slots)
            ASSERT_EQ(slot.position, SaturateLength(slot.position)) << round;
    }
}

}  // namespace
}  // namespace TeskLib
