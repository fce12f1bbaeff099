/*
 * Checks that a car's sprite comes from the entry of its colour, or from one shared sprite once
 * OneForAllColors is set.
 */
#include "game/config/CarSkin.h"

#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::LogLevel;
using engine::test::TestApp;

TEST(CarSkin, OneSpriteForAllColoursOrOnePerColour) {
    TestApp app;
    CarSkin skin;
    skin.ColoredSprites.push_back({SpriteSetColor::Orange, {"CarOrange"}});
    EXPECT_EQ(skin.GetColorSetCarSprite(SpriteSetColor::Orange), "CarOrange");
    EXPECT_EQ(skin.GetColorSetCarSprite(SpriteSetColor::Blue), "");
    // The error comes from Blue, which has no entry; finding Orange logs nothing.
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 1u);
    skin.OneForAllColors = true;
    skin.OneForAllSprite.Default = "CarAny";
    EXPECT_EQ(skin.GetColorSetCarSprite(SpriteSetColor::Blue), "CarAny");
}

} // namespace
} // namespace game
