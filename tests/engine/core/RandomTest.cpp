/*
 * Checks that random draws stay in their bounds and that the same seed repeats the same sequence.
 * The integer range excludes its upper bound, while the float checks admit theirs.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Random, RangesHoldTheirBoundsAndSeedsRepeat) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 1000; ++i) {
        int v = Random::Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        float f = Random::Range(-1.0f, 2.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 2.0f);
        float u = Random::Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        first.push_back(v);
    }
    Random::InitState(42);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(Random::Range(3, 7), first[static_cast<size_t>(i)]);
        // These results are unused, but the draws keep the generator in step with the first pass.
        Random::Range(-1.0f, 2.0f);
        Random::Value();
    }
    EXPECT_EQ(Random::Range(5, 5), 5); // empty range answers its start
    EXPECT_EQ(Random::Range(5, 2), 5);
}

} // namespace
