/*
 * Runs tables of inputs through the power and number formatting helpers, which are static and
 * share no state between cases. Cases sit at the edges, where rounding, clamping or the choice of
 * a unit changes the result.
 */
#include "game/core/UtilityCalculations.h"

#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace game {
namespace {

// The exponent used is power - 1, so 2 with power 3 gives 4 and -2 with power 4 gives -8. Powers
// of 1 and below give 1. The last case, 1e10, is beyond a 32-bit int.
TEST(UtilityCalculations, PowRaisesToOneLessThanThePower) {
    struct Case {
        int value;
        int power;
        double expected;
    } cases[] = {
        {2, 1, 1.0}, {2, 3, 4.0}, {2, 0, 1.0}, {2, -5, 1.0}, {3, 4, 27.0}, {-2, 4, -8.0}, {0, 3, 0.0}, {10, 11, 1e10},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(UtilityCalculations::Pow(c.value, c.power), c.expected) << c.value << "^" << c.power;
}

TEST(UtilityCalculations, FloatPowRoundsHalvesToTheEvenNeighbour) {
    struct Case {
        float value;
        int power;
        double expected;
    } cases[] = {
        {2.5f, 3, 4.0}, {3.5f, 3, 16.0}, {-2.5f, 3, 4.0}, {2.6f, 2, 3.0}, {1.4f, 5, 1.0}, {7.0f, 0, 1.0}, {7.0f, 1, 1.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(UtilityCalculations::Pow(c.value, c.power), c.expected) << c.value;
}

TEST(UtilityCalculations, FloatPowOfAValueOutsideTheIntRangeClampsInsteadOfTurningNegative) {
    engine::test::TestApp app;
    const double inf = UtilityCalculations::Pow(std::numeric_limits<float>::infinity(), 2);
    EXPECT_DOUBLE_EQ(inf, 2147483647.0);
    EXPECT_DOUBLE_EQ(UtilityCalculations::Pow(-3e9f, 2), -2147483648.0);
    // NaN counts as 0, and 0 squared is 0. Each of the three calls logs one error.
    EXPECT_DOUBLE_EQ(UtilityCalculations::Pow(std::nanf(""), 3), 0.0);
    EXPECT_EQ(app.CountLogs(engine::LogLevel::Error), 3u);
}

TEST(UtilityCalculations, NumberFormatsFollowTheTiers) {
    struct Case {
        double value;
        // At most one decimal, dropped when it is zero: 1234 gives 1.2k and 1040 gives 1k.
        const char* shortText;
        // Two decimals below 100 units and one from there on. The choice is made before rounding,
        // so 99999 gives 100.00k but 100000 gives 100.0k.
        const char* longText;
    } cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {999.6, "1000", "1000"},
        {-1500, "-1500", "-1500"},
        {-0.4, "0", "0"},
        {1000, "1k", "1.00k"},
        {1234, "1.2k", "1.23k"},
        {1040, "1k", "1.04k"},
        {12000, "12k", "12.00k"},
        {99999, "100k", "100.00k"},
        {100000, "100k", "100.0k"},
        {2.5e5, "250k", "250.0k"},
        {1.5e6, "1.5m", "1.50m"},
        {3.21e9, "3.2b", "3.21b"},
        {4e12, "4tr", "4.00tr"},
        {1.5e15, "1.5qa", "1.50qa"},
        {1e18, "1qu", "1.00qu"},
        {1e21, "1sk", "1.00sk"},
        {1e24, "1sp", "1.00sp"},
        {1e27, "1ot", "1.00ot"},
        {1e30, "1nn", "1.00nn"},
        {1e33, "1dc", "1.00dc"},
        {1e36, "1ud", "1.00ud"},
        {1e39, "1dd", "1.00dd"},
        {1e42, "1td", "1.00td"},
        {2e45, "2qa", "2.00qa"},
        {1e48, "1qi", "1.00qi"},
        {1e51, "1sx", "1.00sx"},
        {1e54, "1sd", "1.00sd"},
        {1e57, "1od", "1.00od"},
        {1e60, "1nv", "1.00nv"},
        {1e63, "1vg", "1.00vg"},
        {5e64, "50vg", "50.00vg"},
        {1.25e66, "1250vg", "1250.00vg"},
        {1e68, "1E+68", "1E+68"},
        {2e68, "2E+68", "2E+68"},
        {9.7e70, "1E+71", "1E+71"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UtilityCalculations::FormatDoubleShort(c.value), c.shortText) << c.value;
        EXPECT_EQ(UtilityCalculations::FormatDoubleLong(c.value), c.longText) << c.value;
    }
}

TEST(UtilityCalculations, ValuesThatAreNotNumbersShowAsZero) {
    EXPECT_EQ(UtilityCalculations::FormatDoubleShort(std::nan("")), "0");
    EXPECT_EQ(UtilityCalculations::FormatDoubleLong(std::numeric_limits<double>::infinity()), "0");
}

} // namespace
} // namespace game
