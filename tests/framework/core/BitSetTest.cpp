/*
 * Checks how a bit set compares with another of a different length and what clearing does to its
 * storage. Bits builds the operands from a list of indices.
 */
#include "framework/core/BitSet.h"

#include <gtest/gtest.h>

#include <initializer_list>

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
    // Words are 32 bits wide: 95 / 32 = 2, so bit 95 lies in the third.
    EXPECT_EQ(set.WordCount(), 3u);
    set.ClearBit(500);
    set.ClearAll();
    EXPECT_EQ(set.WordCount(), 3u);
    EXPECT_FALSE(set.HasBit(95));
}

} // namespace
} // namespace tessmark
