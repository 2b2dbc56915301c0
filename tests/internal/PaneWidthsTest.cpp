#include "layout/PaneWidths.h"

#include <gtest/gtest.h>

#include <vector>

namespace TeskLib {
namespace {

struct Case {
    const char* name;
    std::vector<int> chosen;
    std::vector<int> least;
    int room;
    std::vector<int> widths;
};

TEST(PaneWidthsTest, SharesTheRoomInProportionAboveTheLeastWidths)
{
    const Case cases[] = {
        {"no panes", {}, {}, 50, {}},
        {"the room that was chosen", {100, 250, 236}, {0, 0, 0}, 586, {100, 250, 236}},
        {"more room in proportion", {100, 300}, {0, 0}, 440, {110, 330}},
        {"rounding goes to the first", {1, 1, 1}, {0, 0, 0}, 100, {34, 33, 33}},
        {"nothing chosen shares equally", {0, 0}, {0, 0}, 9, {5, 4}},
        {"a pane held at its least", {100, 250, 236}, {93, 0, 0}, 280, {93, 97, 90}},
        {"holding one holds another", {10, 10, 80}, {20, 25, 0}, 100, {20, 25, 55}},
        {"too little room for all", {50, 50, 50}, {40, 40, 40}, 100, {40, 40, 20}},
        {"no room", {10, 10}, {5, 5}, -3, {0, 0}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(SharePanes(each.chosen, each.least, each.room), each.widths) << each.name;
}

}  // namespace
}  // namespace TeskLib
