/*
 * Runs the continent generator over fixed settings and checks its properties rather than its exact
 * output. Equal settings must give equal text, a spread of seeds and sizes must give maps that
 * pass the validator, and unusable city counts must end in an error text. The last test pins the
 * random source itself, because repeatable maps rest on its numbers.
 */
#include "tools/continentgen/ContinentGenerator.h"

#include "game/map/model/ContinentMapValidator.h"
#include "tools/continentgen/ContinentRandom.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ContinentGenerator, TheSameSettingsGiveTheSameTextAndAnotherSeedAnotherMap) {
    const ContinentGenerator::Settings settings{3, 99, 40, {10.0f, -5.0f}, false};
    const auto first = ContinentGenerator::Generate(settings);
    const auto second = ContinentGenerator::Generate(settings);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Text, second->Text);
    ContinentGenerator::Settings other = settings;
    other.Seed = 100;
    const auto third = ContinentGenerator::Generate(other);
    ASSERT_TRUE(third);
    EXPECT_NE(first->Text, third->Text);
}

TEST(ContinentGenerator, MapsOfManySeedsAndSizesArePlayable) {
    for (int cities : {12, 40, 120, 300}) {
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            std::string error;
            // The third value is the wanted city count. Multiplying by 7919 spreads the seeds, so
            // the six runs use 7919 to 47514 instead of neighbouring numbers.
            const auto result = ContinentGenerator::Generate({0, seed * 7919, cities, {}, false}, &error);
            ASSERT_TRUE(result) << "seed " << seed << ", " << cities << " cities: " << error;
            const ContinentMap& m = result->Map;
            EXPECT_TRUE(ContinentMapValidator().Validate(m).empty());
            // The generator may miss the wanted count by a tenth: 11 to 13 cities pass for 12, and
            // 270 to 330 for 300.
            EXPECT_NEAR(static_cast<double>(m.Cities.size()), cities, cities * 0.1) << "seed " << seed;
            EXPECT_GE(m.Regions.size(), 2u);
            // The start region is free; after it, the price in keys never falls along the unlock order.
            EXPECT_EQ(m.StartArea, 0);
            EXPECT_EQ(m.RegionOfArea(m.StartArea), 0);
            EXPECT_EQ(m.Regions[0].KeysToUnlock, 0);
            // Starts at 2 because region 0 is free and region 1 has its own lower bound of one key
            // below.
            for (std::size_t r = 2; r < m.Regions.size(); ++r)
                EXPECT_GE(m.Regions[r].KeysToUnlock, m.Regions[r - 1].KeysToUnlock) << "seed " << seed << " region " << r;
            EXPECT_GE(m.Regions[1].KeysToUnlock, 1);
            // Land beside the sea is never in a water-like blue (ColorBlue 2, ColorLightBlue 6).
            EXPECT_NE(m.Countries[m.Areas[m.StartArea].Country].ColorKey, 2) << "seed " << seed;
            EXPECT_NE(m.Countries[m.Areas[m.StartArea].Country].ColorKey, 6) << "seed " << seed;
        }
    }
}

TEST(ContinentGenerator, UnusableSettingsAreAnErrorNotACrash) {
    // The first three counts are too small and the last is too large; the message must name the
    // setting at fault.
    for (int cities : {0, -5, 3, 100000}) {
        std::string error;
        EXPECT_FALSE(ContinentGenerator::Generate({0, 1, cities, {}, false}, &error));
        EXPECT_NE(error.find("cities"), std::string::npos) << error;
    }
}

TEST(ContinentRandom, FixedSeedsGiveFixedNumbers) {
    // Pinned values: if these change, every shipped continent would change with them.
    ContinentRandom random(42);
    EXPECT_EQ(random.Next(), 13679457532755275413ULL);
    // This is the second draw from the same state, so 291 holds only after exactly one call of
    // Next.
    EXPECT_EQ(random.Below(1000), 291);
    for (int i = 0; i < 1000; ++i) {
        const double u = random.Unit();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        // Fractal is static and gets its own seed, so these calls leave the sequence of random
        // untouched.
        const double n = ContinentRandom::Fractal(7, i * 0.37, i * 0.11, 4);
        ASSERT_GE(n, -1.0);
        ASSERT_LE(n, 1.0);
    }
}

} // namespace
} // namespace game
