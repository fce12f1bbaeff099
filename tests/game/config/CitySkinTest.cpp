/*
 * Checks which sprite a city skin gives for a colour, variation and grade. A grade without a
 * sprite falls back quietly to a lower one, while a missing colour or variation is an error with
 * an empty result.
 */
#include "game/config/CitySkin.h"

#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::LogLevel;
using engine::test::TestApp;

TEST(CitySkin, GradesFallBackToTheHighestSpriteThatIsSet) {
    TestApp app;
    CitySkin skin;
    skin.OneForAllColors = true;
    skin.OneForAllSpriteSet.SpritesVariations = {{"g1", "g2", "g3", "", ""}, {"h1", "h2", "h3", "h4", ""}};
    struct Case {
        int variation;
        int grade;
        const char* sprite;
    } cases[] = {
        {0, -3, "g1"}, {0, 0, "g1"}, {0, 1, "g2"}, {0, 2, "g3"}, {0, 3, "g3"}, {0, 4, "g3"}, {0, 9, "g3"},
        {1, 3, "h4"},  {1, 4, "h4"}, {1, 7, "h4"},
    };
    // Variation 0 has nothing at grades 3 and 4, so both step down to g3 at index 2. Grades
    // outside the list are pulled in first: -3 answers as 0, and 9 as the last.
    for (const Case& c : cases)
        EXPECT_EQ(skin.GetCityGradeSprite(SpriteSetColor::Pink, c.variation, c.grade), c.sprite) << c.grade;
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 0u);
}

TEST(CitySkin, AColourOrVariationTheSkinLacksIsLoggedAndGivesNoSprite) {
    TestApp app;
    CitySkin skin;
    skin.ColoredSpriteSets.push_back({SpriteSetColor::Blue, {{{"b1", "b2", "b3", "b4", "b5"}}}});
    EXPECT_EQ(skin.GetCityGradeSprite(SpriteSetColor::Blue, 0, 4), "b5");
    EXPECT_EQ(skin.GetCityGradeSprite(SpriteSetColor::Green, 0, 0), "");
    EXPECT_EQ(skin.GetCityGradeSprite(SpriteSetColor::Blue, 1, 0), "");
    EXPECT_EQ(skin.GetCityGradeSprite(SpriteSetColor::Blue, -1, 0), "");
    // One error for each failed lookup: Green, variation 1 of a set that has only 0, and variation
    // -1.
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 3u);
}

} // namespace
} // namespace game
