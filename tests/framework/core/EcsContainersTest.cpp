/*
 * Exercises the bit set, the list that fills gaps from its end and the pool of disposable bags,
 * with no world or entities around them. The list tests change the list from inside a range-for,
 * which pins down what a walk sees when the count or the storage changes under it. The pool test
 * follows one bag from being handed out to being reused.
 */
#include "framework/core/BitSet.h"
#include "framework/core/DisposablesPool.h"
#include "framework/core/EcsReadOnlyList.h"

#include "engine/reactive/Disposable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace tessmark {
namespace {

BitSet Bits(std::initializer_list<int> indices) {
    BitSet set;
    for (int index : indices) set.SetBit(index);
    return set;
}

TEST(BitSet, SubsetAndIntersectionAcrossWordCounts) {
    struct Case {
        BitSet a;
        BitSet b;
        bool subset;
        bool intersects;
    };
    // Clearing the bit leaves the set longer than {3}, so the comparison has to cope with words
    // that the other side lacks.
    BitSet wideButZero = Bits({70});
    wideButZero.ClearBit(70); // three words, all zero
    const Case cases[] = {
        {Bits({1}), Bits({1, 2}), true, true},
        {Bits({1, 40}), Bits({1}), false, true},
        {wideButZero, Bits({3}), true, false},
        {Bits({}), Bits({}), true, false},
        {Bits({33}), Bits({1, 33, 64}), true, true},
        {Bits({5}), Bits({6}), false, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].a.IsSubsetOf(cases[i].b), cases[i].subset) << i;
        EXPECT_EQ(cases[i].a.IsIntersectWith(cases[i].b), cases[i].intersects) << i;
    }
}

TEST(BitSet, ClearAllKeepsTheWordsAndClearingBeyondThemIsHarmless) {
    BitSet set = Bits({2, 95});
    EXPECT_EQ(set.WordCount(), 3u);
    set.ClearBit(500);
    set.ClearAll();
    EXPECT_EQ(set.WordCount(), 3u);
    EXPECT_FALSE(set.HasBit(95));
}

TEST(EcsReadOnlyList, RemovalMovesTheLastIntoTheGapAndWalksSeeTheCountNow) {
    EcsReadOnlyList<int> list(1);
    for (int i = 1; i <= 5; ++i) list.Add(i);
    EXPECT_GE(list.Capacity(), 5);
    // The items become 1, 5, 3, 4: the last one fills slot 1, so order is not kept.
    list.Remove(2);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list[1], 5);
    list.Remove(42); // absent: nothing
    EXPECT_EQ(list.Count(), 4);

    std::vector<int> seen;
    for (int value : list) {
        seen.push_back(value);
        // The walk reads the count as it goes, so this 9 is still reached.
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
    for (const int& value : list) {
        if (value == 1)
            for (int i = 10; i < 40; ++i) list.Add(i); // the storage moves several times
        seen.push_back(value);                          // still the value handed out
    }
    ASSERT_EQ(seen.size(), 32u);
    EXPECT_EQ(seen[0], 1);
    EXPECT_EQ(seen[1], 2);

    seen.clear();
    for (int value : list) {
        seen.push_back(value);
        // The slots now hold 1, 39, 10 to 38. The walk goes on at slot 2 and so misses 39.
        if (value == 2) list.Remove(2); // 39 moves into its slot and is not visited
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 39), 0);
    EXPECT_EQ(list.Count(), 31);
}

TEST(DisposablesPool, ReturnedBagEndsItsSubscriptionsAndThePoolDoublesWhenDry) {
    DisposablesPool pool(1);
    engine::CompositeDisposable* first = pool.GetDisposable();
    bool ended = false;
    first->Add(engine::Disposable::Create([&] { ended = true; }));
    engine::CompositeDisposable* second = pool.GetDisposable();
    EXPECT_NE(first, second);
    EXPECT_EQ(pool.Capacity(), 2);
    // The captured flag turns true during this call, before the bag is handed out again.
    pool.ReturnDisposable(first);
    EXPECT_TRUE(ended);
    EXPECT_EQ(pool.GetDisposable(), first); // reused, not newly made
}

} // namespace
} // namespace tessmark
