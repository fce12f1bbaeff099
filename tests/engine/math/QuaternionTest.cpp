/*
 * Checks Euler and AngleAxis against each other and against values worked out by hand.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Euler applies z, then x, then y: the product of three turns about the axes.
TEST(Quaternion, EulerIsTheProductOfItsThreeTurnsAndAboutZAloneTheTurnItself) {
    const Vector3 angles[] = {{0, 0, 30}, {0, 0, -270}, {15, 0, 0}, {0, 40, 0}, {20, -35, 80}};
    for (Vector3 a : angles) {
        SCOPED_TRACE(testing::Message() << a.x << " " << a.y << " " << a.z);
        Quaternion expected = Quaternion::AngleAxis(a.y, {0, 1, 0}) * Quaternion::AngleAxis(a.x, {1, 0, 0}) *
                              Quaternion::AngleAxis(a.z, {0, 0, 1});
        Quaternion q = Quaternion::Euler(a);
        // q and -q are the same turn, but comparing components also pins the sign: -270 degrees
        // about z must give w = cos(-135) = -0.707, not +0.707.
        EXPECT_NEAR(q.x, expected.x, 1e-6f);
        EXPECT_NEAR(q.y, expected.y, 1e-6f);
        EXPECT_NEAR(q.z, expected.z, 1e-6f);
        EXPECT_NEAR(q.w, expected.w, 1e-6f);
    }
    EXPECT_EQ(Quaternion::Euler(0, 0, 90), Quaternion::AngleAxis(90, {0, 0, 1}));
}

TEST(Quaternion, AngleAxisTakesAnAxisOfAnyLength) {
    Quaternion unit = Quaternion::AngleAxis(60, {0, 0, 1});
    Quaternion longer = Quaternion::AngleAxis(60, {0, 0, 5});
    EXPECT_FLOAT_EQ(longer.z, unit.z);
    EXPECT_FLOAT_EQ(longer.w, unit.w);
    // The axis (3, 4, 0) has length 5, so its unit form is (0.6, 0.8, 0), and each part is scaled
    // by sin 45 = 0.7071.
    Quaternion slanted = Quaternion::AngleAxis(90, {3, 4, 0});
    EXPECT_NEAR(slanted.x, 0.6f * 0.70710678f, 1e-6f);
    EXPECT_NEAR(slanted.y, 0.8f * 0.70710678f, 1e-6f);
}

} // namespace
} // namespace engine
