/*
 * Pins down what a list does when items are removed or added, also in the middle of a range-for.
 * Removal trades order for speed by filling the gap from the end, and a walk follows the live
 * count and storage.
 */
#include "framework/core/EcsReadOnlyList.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessmark {
namespace {

TEST(EcsReadOnlyList, RemovalMovesTheLastIntoTheGapAndWalksSeeTheCountNow) {
    EcsReadOnlyList<int> list(1);
    for (int i = 1; i <= 5; ++i) list.Add(i);
    EXPECT_GE(list.Capacity(), 5);
    list.Remove(2);
    EXPECT_EQ(list.Count(), 4);
    // Slot 1 held the 2 and now holds the former last item.
    EXPECT_EQ(list[1], 5);
    list.Remove(42); // absent: nothing
    EXPECT_EQ(list.Count(), 4);

    std::vector<int> seen;
    for (int value : list) {
        seen.push_back(value);
        if (value == 1) list.Add(9);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 5, 3, 4, 9}));
    EXPECT_EQ(list.GetIndex(9), 4);
}

TEST(EcsReadOnlyList, WalkSurvivesTheStorageMovingAndRemovalOfTheCurrentItemSkipsTheMovedOne) {
    EcsReadOnlyList<int> list(2);
    list.Add(1);
    list.Add(2);
    std::vector<int> seen;
    // The reference must stay readable after Add moves the storage, since it is read again below.
    for (const int& value : list) {
        if (value == 1)
            for (int i = 10; i < 40; ++i) list.Add(i); // the storage moves several times
        seen.push_back(value);                          // still the value handed out
    }
    // Two first items plus the thirty from 10 to 39.
    ASSERT_EQ(seen.size(), 32u);
    EXPECT_EQ(seen[0], 1);
    EXPECT_EQ(seen[1], 2);

    seen.clear();
    for (int value : list) {
        seen.push_back(value);
        if (value == 2) list.Remove(2); // 39 moves into its slot and is not visited
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 39), 0);
    EXPECT_EQ(list.Count(), 31);
}

} // namespace
} // namespace tessmark
