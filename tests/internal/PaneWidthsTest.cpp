/*
 * Feeds SharePanes a table of chosen widths, limits and room, and compares the widths it returns.
 * The table covers proportion, rounding, panes held at a limit, and room that is too small or
 * negative.
 */
#include "layout/PaneWidths.h"

#include <gtest/gtest.h>

#include <vector>

namespace TeskLib {
namespace {

// The vectors run in parallel, with one entry per pane.
struct Case {
    const char* name;
    std::vector<int> chosen;
    std::vector<int> least;
    std::vector<int> greatest;
    int room;
    std::vector<int> widths;
};

TEST(PaneWidthsTest, SharesTheRoomInProportionBetweenTheLeastAndGreatestWidths)
{
    constexpr int kAny = 32767;
    // With 280 for {100, 250, 236} and a least of 93, the first pane's share would be about 47, so
    // it is held at 93. The other 187 split 250 to 236 into 96 and 90, and the pixel left over
    // goes to the first of them, giving 97.
    const Case cases[] = {
        {"no panes", {}, {}, {}, 50, {}},
        {"the room that was chosen", {100, 250, 236}, {0, 0, 0}, {kAny, kAny, kAny}, 586, {100, 250, 236}},
        {"more room in proportion", {100, 300}, {0, 0}, {kAny, kAny}, 440, {110, 330}},
        {"rounding goes to the first", {1, 1, 1}, {0, 0, 0}, {kAny, kAny, kAny}, 100, {34, 33, 33}},
        {"nothing chosen shares equally", {0, 0}, {0, 0}, {kAny, kAny}, 9, {5, 4}},
        {"a pane held at its least", {100, 250, 236}, {93, 0, 0}, {kAny, kAny, kAny}, 280, {93, 97, 90}},
        {"holding one holds another", {10, 10, 80}, {20, 25, 0}, {kAny, kAny, kAny}, 100, {20, 25, 55}},
        {"too little room for all", {50, 50, 50}, {40, 40, 40}, {kAny, kAny, kAny}, 100, {40, 40, 20}},
        {"no room", {10, 10}, {5, 5}, {kAny, kAny}, -3, {0, 0}},
        {"a pane held at its greatest", {200, 200, 200}, {0, 0, 0}, {120, kAny, kAny}, 600, {120, 240, 240}},
        {"rounding passes a full pane by", {1, 1, 1}, {0, 0, 0}, {33, kAny, kAny}, 100, {33, 34, 33}},
        {"least and greatest at once", {100, 100, 100}, {0, 150, 0}, {50, kAny, kAny}, 300, {50, 150, 100}},
        {"every pane full", {1, 1}, {0, 0}, {30, 40}, 100, {30, 40}},
        {"a greatest below the least", {1, 1}, {60, 0}, {20, kAny}, 100, {60, 40}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(SharePanes(each.chosen, each.least, each.greatest, each.room), each.widths) << each.name;
}

}  // namespace
}  // namespace TeskLib
