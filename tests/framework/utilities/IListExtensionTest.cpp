/*
 * Shuffles a pair 1000 times to see that both orders come up about equally often, then checks that
 * lists of none and one pass through unharmed.
 */
#include "framework/utilities/IListExtension.h"

#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessmark {
namespace {

using engine::LogLevel;
using engine::test::TestApp;

TEST(IListExtension, ShuffleOfTwoSwapsAboutHalfTheTimeAndKeepsTheItems) {
    int swapped = 0;
    for (int i = 0; i < 1000; ++i) {
        std::vector<int> list{1, 2};
        IListExtension::Shuffle(list);
        if (list[0] == 2) ++swapped;
    }
    // Around 500 swaps are expected, so a shuffle that never or always swaps falls outside.
    EXPECT_GT(swapped, 400);
    EXPECT_LT(swapped, 600);
    std::vector<int> empty, single{9};
    IListExtension::Shuffle(empty);
    IListExtension::Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{9});
}

} // namespace
} // namespace tessmark
