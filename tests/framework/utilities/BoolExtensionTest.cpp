/*
 * Seeds the engine's random generator, then counts the true results in 1000 draws for each
 * probability, with values outside 0 to 1 and NaN among them.
 */
#include "framework/utilities/BoolExtension.h"

#include "engine/core/Random.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace tessmark {
namespace {

using engine::LogLevel;
using engine::test::TestApp;

TEST(BoolExtension, RandomBoolFollowsItsClampedProbability) {
    engine::Random::InitState(11);
    struct Case {
        float probability;
        int minTrue;
        int maxTrue;
    };
    // 5.0 must behave like certainty, while -1 and NaN may yield at most 5 trues.
    const Case cases[] = {{1.0f, 1000, 1000}, {5.0f, 1000, 1000}, {0.5f, 400, 600}, {-1.0f, 0, 5}, {std::nanf(""), 0, 5}};
    for (const Case& c : cases) {
        int trues = 0;
        for (int i = 0; i < 1000; ++i) trues += BoolExtension::RandomBool(c.probability) ? 1 : 0;
        EXPECT_GE(trues, c.minTrue) << c.probability;
        EXPECT_LE(trues, c.maxTrue) << c.probability;
    }
}

} // namespace
} // namespace tessmark
