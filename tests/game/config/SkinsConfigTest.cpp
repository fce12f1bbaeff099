/*
 * Loads the shipped asset references and looks up city skins, car skins and colour schemes by id,
 * covering known ids first and unknown ones last.
 */
#include "game/config/SkinsConfig.h"

#include "game/config/MConfig.h"

#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::LogLevel;
using engine::test::TestApp;

TEST(SkinsConfig, EveryShippedSkinIdHasALookAndAnUnknownIdIsNamed) {
    TestApp app;
    MConfig::AssetRefs refs = MConfig::LoadAssetRefs();
    ASSERT_NE(refs.Skins, nullptr);
    for (int id : {1000, 1001, 1002, 1003}) EXPECT_NE(refs.Skins->FindCitySkin(id), nullptr) << id;
    for (int id : {1100, 1101, 1102, 1103}) EXPECT_NE(refs.Skins->FindCarSkin(id), nullptr) << id;
    for (int id : {1200, 1201, 1202}) {
        const ColorSet* scheme = refs.Skins->FindColorScheme(id);
        // The assert ends the test on a null scheme, because the loop below dereferences it.
        ASSERT_NE(scheme, nullptr) << id;
        // Every country colour an area can name has its open look in every scheme.
        for (int key = 1; key <= 7; ++key)
            EXPECT_NE(FindConfigEntry(scheme->CountryColors, static_cast<CountryColors>(key)), nullptr) << id << "/" << key;
    }
    // This count has to come before the unknown ids, since looking up 1007 logs an error of its
    // own.
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 0u);
    EXPECT_EQ(refs.Skins->FindCitySkin(1007), nullptr);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "[SkinsConfig]: no city skin with id 1007"));
    EXPECT_EQ(refs.Skins->FindColorScheme(-1), nullptr);
}

} // namespace
} // namespace game
