/*
 * Checks the stored JSON form of the skin unlock maps and the repair that follows reading one. The
 * tests fill a map through Set or parse it from text, then inspect it by index and by id. Reading
 * and repairing are separate steps: FromJson reports success even for unknown ids or arrays of
 * uneven length, and Repair then drops what cannot be used and adds a message to the caller's
 * list.
 */
#include "game/save/CashShopUnlockData.h"
#include "game/save/DailyRewardWeekData.h"

#include "engine/prefs/JsonSerializer.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(CashShopUnlockDictionary, SkinsRecordIsWrittenAsThreeParallelArraysPerMap) {
    CashShopUnlockData skins;
    // Ids are written as the enum's numbers, here 1000 and 1001, in the order of the Set calls. A
    // locked skin is still listed, with false.
    skins.CitySkins.Set(CashShopItemType::CitySkinDefault, true);
    skins.CitySkins.Set(CashShopItemType::CitySkinOne, false);
    EXPECT_EQ(engine::JsonSerializer::ToJson(skins),
              "{\"CitySkins\":{\"_keyValues\":[1000,1001],\"_keys\":[1000,1001],\"_values\":[true,false]},"
              "\"CarSkins\":{\"_keyValues\":[],\"_keys\":[],\"_values\":[]},"
              "\"ColorSchemes\":{\"_keyValues\":[],\"_keys\":[],\"_values\":[]}}");
}

TEST(CashShopUnlockDictionary, SettingAnIdAgainChangesItsValueInPlace) {
    CashShopUnlockDictionary map;
    map.Set(CashShopItemType::CarSkinTwo, false);
    map.Set(CashShopItemType::CarSkinOne, true);
    map.Set(CashShopItemType::CarSkinTwo, true);
    ASSERT_EQ(map.Count(), 2u);
    EXPECT_EQ(map.KeyAt(0), CashShopItemType::CarSkinTwo);
    EXPECT_TRUE(map.IsUnlocked(CashShopItemType::CarSkinTwo));
    // An id that was never set reads as locked, so a caller needs no separate check for presence.
    EXPECT_FALSE(map.IsUnlocked(CashShopItemType::CarSkinDefault));
}

TEST(CashShopUnlockDictionary, ReadMapsAreRepairedAndEachProblemIsNamed) {
    struct Case {
        const char* Name;
        const char* Json;
        std::vector<int> Keys;
        std::vector<bool> Values;
        // For a repeated id the first listing wins: 1101 with false and then true stays false.
        const char* Error; // nullptr: clean
    } cases[] = {
        {"clean", R"({"_keyValues":[1100,1103],"_keys":[1100,1103],"_values":[true,false]})", {1100, 1103}, {true, false}, nullptr},
        {"unknown id", R"({"_keyValues":[1100,1999],"_keys":[1100,1999],"_values":[true,true]})", {1100}, {true},
         "CarSkins: unknown skin id 1999 is dropped"},
        {"id of another family", R"({"_keyValues":[1000],"_keys":[1000],"_values":[true]})", {}, {},
         "CarSkins: unknown skin id 1000 is dropped"},
        {"value missing", R"({"_keyValues":[1100,1101],"_keys":[1100,1101],"_values":[true]})", {1100}, {true},
         "CarSkins: 2 keys but 1 values"},
        {"repeated id", R"({"_keyValues":[1101,1101],"_keys":[1101,1101],"_values":[false,true]})", {1101}, {false},
         "CarSkins: skin id 1101 is listed twice"},
        {"key values out of step", R"({"_keyValues":[],"_keys":[1102],"_values":[true]})", {1102}, {true}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CashShopUnlockDictionary map;
        ASSERT_TRUE(engine::JsonSerializer::FromJson(c.Json, map).Success);
        std::vector<std::string> errors;
        // The first id selects the family that is accepted: with the car skins' 1100, the city
        // skin 1000 is refused just like the unknown 1999.
        map.Repair(CashShopUnlockData::CAR_SKINS_FIRST_ID, "CarSkins", errors);
        std::vector<int> keys;
        std::vector<bool> values;
        for (size_t i = 0; i < map.Count(); ++i) {
            keys.push_back(static_cast<int>(map.KeyAt(i)));
            values.push_back(map.ValueAt(i));
        }
        EXPECT_EQ(keys, c.Keys);
        EXPECT_EQ(values, c.Values);
        if (c.Error == nullptr) {
            EXPECT_TRUE(errors.empty());
        } else {
            // One problem gives one message. Where a value is missing, the uneven lengths are
            // reported and key 1101 goes without a second message of its own.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(c.Error), std::string::npos) << errors[0];
        }
        // The written form always has the keys twice, in step.
        const std::string text = engine::JsonSerializer::ToJson(map);
        CashShopUnlockDictionary again;
        ASSERT_TRUE(engine::JsonSerializer::FromJson(text, again).Success);
        std::vector<std::string> none;
        // Repair returns false when it had nothing to change, so a repaired map must come through
        // writing and reading without needing another repair.
        EXPECT_FALSE(again.Repair(CashShopUnlockData::CAR_SKINS_FIRST_ID, "CarSkins", none)) << text;
    }
}


} // namespace
} // namespace game
