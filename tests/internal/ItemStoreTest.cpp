/*
 * Checks that ids grow without reuse and that stored values are found by id and sub key and handed
 * out as copies.
 */
#include "core/ItemDataStore.h"

#include <gtest/gtest.h>

namespace TeskLib {
namespace {

TEST(ItemStoreTest, NeverUsesAnIdTwice)
{
    ItemDataStore store;
    EXPECT_EQ(store.Add(10, 0), 1);
    EXPECT_EQ(store.Set(1, 3, 13), 1);
    // Id 7 is unknown, so the value goes under the next new id, 2.
    EXPECT_EQ(store.Set(7, 0, 20), 2);
    EXPECT_TRUE(store.Get(7, 0).empty());
    store.Clear();
    EXPECT_TRUE(store.Get(1, 0).empty());
    // Clear keeps the counter: after 1 and 2 comes 3.
    EXPECT_EQ(store.Add(30, 0), 3);
}

TEST(ItemStoreTest, HandsOutCopiesBySubKey)
{
    ItemDataStore store;
    const int id = store.Add(1, 0);
    store.Set(id, 2, 2);
    store.Set(id, 0, 3);
    any copy = store.Get(id, 0);
    *any_cast<int>(&copy) = 4;

    EXPECT_EQ(any_cast<int>(store.Get(id, 0)), 3);
    EXPECT_TRUE(store.Get(id, 1).empty());
    store.Remove(id);
    EXPECT_EQ(store.Find(id, 2), nullptr);
}

}  // namespace
}  // namespace TeskLib
