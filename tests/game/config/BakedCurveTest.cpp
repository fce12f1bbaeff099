/*
 * Holds BakedCurve to the answers of the AnimationCurve it was baked from, inside the key span,
 * outside it and at extreme times. A second test covers noticing that the source curve has changed
 * and baking it again.
 */
#include "game/config/BakedCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {

TEST(BakedCurve, AnswersWhatTheCurveAnswersBeforeOnAndAfterItsKeys) {
    struct Case {
        const char* what;
        AnimationCurve curve;
    };
    std::vector<Keyframe> many;
    // Twelve keys at times 0 to 1.1 with differing slopes; a curve too long to bake must still
    // give the same answers.
    for (int i = 0; i < 12; ++i) many.push_back({i * 0.1f, std::sin(i * 0.7f), 0.3f * i, -0.2f * i});
    const Case cases[] = {
        {"the cars' size curve", AnimationCurve({{0.0f, 0.4f, 0.0f, 6.0f}, {0.1f, 1.0f, 0.0f, 0.0f}, {0.9f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.4f, -6.0f, 0.0f}})},
        {"ease in and out", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f)},
        {"a line over a shifted span", AnimationCurve::Linear(-2.0f, 3.0f, 5.0f, -1.0f)},
        {"one key", AnimationCurve({{0.5f, 0.7f, 0.0f, 0.0f}})},
        {"two keys at one time", AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {0.5f, 2.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}})},
        {"more keys than are baked", AnimationCurve(many)},
        {"no keys", AnimationCurve()},
    };
    for (const Case& c : cases) {
        const BakedCurve baked(c.curve);
        // From a little before the first key to a little after the last.
        const float first = c.curve.IsEmpty() ? 0.0f : c.curve.Keys.front().Time;
        const float last = c.curve.IsEmpty() ? 1.0f : c.curve.Keys.back().Time;
        // The floor of 1 keeps the sampled span from shrinking to a point: one key at 0.5 gives a
        // margin of 0.3 and samples from 0.2 to 0.8.
        const float margin = std::max(last - first, 1.0f) * 0.3f;
        for (int i = 0; i <= 400; ++i) {
            const float t = first - margin + (last - first + 2.0f * margin) * static_cast<float>(i) / 400.0f;
            EXPECT_NEAR(baked.Evaluate(t), c.curve.Evaluate(t), 2e-6f) << c.what << " at " << t;
        }
        // Compared exactly, not nearly. NaN equals nothing, so a NaN answer would fail too: even
        // for a NaN time both must give an ordinary number.
        for (const float t : {-1e9f, 1e9f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
            EXPECT_EQ(baked.Evaluate(t), c.curve.Evaluate(t)) << c.what << " at " << t;
    }
}

TEST(BakedCurve, KnowsWhetherACurveIsTheOneItWasBakedFrom) {
    AnimationCurve curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    BakedCurve baked(curve);
    EXPECT_TRUE(baked.BakedFrom(curve));
    // The same object is edited in place, so comparing addresses would miss the change; the keys
    // themselves must be compared.
    curve.Keys[1].Value = 2.0f;
    EXPECT_FALSE(baked.BakedFrom(curve));
    baked.Bake(curve);
    EXPECT_TRUE(baked.BakedFrom(curve));
    EXPECT_NEAR(baked.Evaluate(1.0f), 2.0f, 1e-6f);
}

} // namespace
} // namespace game
