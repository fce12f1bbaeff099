/*
 * Checks how JSON files become typed config assets and how MConfig starts with them. Most tests
 * write small files into a private folder that replaces the shipped one, load them, then read both
 * the values and the log. Faulty content is logged by file and field while the code defaults stand
 * in, whereas a missing file gives a null asset. It is MConfig that turns a missing required asset
 * into an error and stays unregistered.
 */
#include "game/config/ConfigAssets.h"
#include "game/config/MConfig.h"
#include "game/feedback/SoundsConfig.h"
#include "game/feedback/VibrationsConfig.h"
#include "game/config/AudioAdsConfig.h"
#include "game/config/NotificationsConfig.h"

#include "engine/core/GameObject.h"
#include "framework/core/Managers.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <fstream>

namespace game {
namespace {

using engine::LogLevel;
using engine::test::TestApp;

// A private assets folder the test writes its files into.
class ConfigFolder : public ::testing::Test {
protected:
    ConfigFolder() {
        _folder = app.DataFolder() / "assets";
        std::filesystem::create_directories(_folder / "config");
        ConfigAssets::SetAssetsFolderOverride(_folder);
    }
    // The override is static and outlives the fixture; unless it is taken away, later tests would
    // look for the shipped assets in this test's folder.
    ~ConfigFolder() override { ConfigAssets::SetAssetsFolderOverride({}); }

    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything loads it. Writing the same asset again replaces its text.
    void Write(const std::string& asset, const std::string& text) {
        std::ofstream(_folder / "config" / (asset + ".json")) << text;
    }
    // An empty object is enough, since fields left out take their defaults. The excepted asset is
    // left for the test to write itself or to go without.
    void WriteRequired(const std::string& except = "") {
        for (const char* asset : {"DevConfig", "CoreConfig", "CameraConfig", "SkinsConfig", "UrlsConfig"})
            if (except != asset) Write(asset, "{}");
    }
    // The object stays inactive until the assets are set, because MConfig checks them when it
    // starts; active from the beginning, it could find none.
    MConfig* SpawnConfig() {
        engine::GameObject* object = engine::GameObject::Create("MConfig");
        object->SetActive(false);
        auto* config = object->AddComponent<MConfig>();
        config->SetAssets(MConfig::LoadAssetRefs());
        object->SetActive(true);
        return config;
    }

    TestApp app;
    std::filesystem::path _folder;
};

// Uses no ConfigFolder fixture, so the shipped folder is read.
TEST(ConfigAssetsFiles, EveryShippedAssetLoadsWithoutErrors) {
    TestApp app;
    MConfig::AssetRefs refs = MConfig::LoadAssetRefs();
    auto sounds = ConfigAssets::Load<SoundsConfig>("SoundsConfig");
    auto vibrations = ConfigAssets::Load<VibrationsConfig>("VibrationsConfig");
    auto audioAds = ConfigAssets::Load<AudioAdsConfig>("AudioAdsConfig");
    auto notifications = ConfigAssets::Load<NotificationsConfig>("NotificationsConfig");
    // A log of any level fails here, not just an error.
    for (const auto& log : app.Logs()) ADD_FAILURE() << log.Message;
    ASSERT_TRUE(refs.Dev && refs.Core && refs.Features && refs.Camera && refs.Skins && refs.Urls && refs.CashShop &&
                refs.Rewards && refs.DailyRewards && refs.AdRewards && refs.ChoiceEvents && refs.Curves);
    ASSERT_TRUE(sounds && vibrations && audioAds && notifications);
    EXPECT_EQ(sounds->Sounds.size(), 9u);
    EXPECT_EQ(vibrations->Vibrations.size(), 3u);
    EXPECT_FALSE(refs.Dev->DisableAds);
    EXPECT_LE(refs.Core->MinMaxCarDelay.x, refs.Core->MinMaxCarDelay.y);
    EXPECT_EQ(refs.DailyRewards->DefaultRewards.size(), 7u);
}

// The defaults are written out as numbers on purpose: changing one in the code fails here, and it
// would also change the game for each config file that leaves the field out.
TEST_F(ConfigFolder, AFileMayLeaveFieldsOutAndTheCodeDefaultsAnswer) {
    Write("CoreConfig", R"({"CarSpeed": 0.8})");
    auto core = ConfigAssets::Load<CoreConfig>("CoreConfig");
    ASSERT_NE(core, nullptr);
    EXPECT_FLOAT_EQ(core->CarSpeed, 0.8f);
    EXPECT_EQ(core->PointsPerLevel, 1850);
    EXPECT_EQ(core->GlobalLevelToShowContinentsButton, 90);
    EXPECT_FLOAT_EQ(core->CostExponent, 2.0f);
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 0u);
}

// A wrong type costs only its own field. StartMoney is still read after the bad CarSpeed, and a
// nested field is named by its path, as in MinMaxCarDelay.y.
TEST_F(ConfigFolder, AWrongTypeNamesTheFileAndTheFieldAndKeepsThatDefault) {
    Write("CoreConfig", R"({"CarSpeed": "fast", "StartMoney": 500, "MinMaxCarDelay": {"x": 1, "y": true}})");
    auto core = ConfigAssets::Load<CoreConfig>("CoreConfig");
    ASSERT_NE(core, nullptr);
    EXPECT_FLOAT_EQ(core->CarSpeed, 0.5f);
    EXPECT_EQ(core->StartMoney, 500);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "CoreConfig.json: CarSpeed"));
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "CoreConfig.json: MinMaxCarDelay.y"));
}

// Zero and negative intervals are refused, as are experience shares outside 0 to 1. The last case
// shows that 1 itself is allowed and that accepted values log nothing.
TEST_F(ConfigFolder, AwayIncomeValuesThatWouldBreakPaymentsAreNamedAndGetTheirDefaults) {
    struct Case {
        const char* Json;
        const char* Field; // nullptr: accepted as written
        int MaxInterval;
        float MaxExperience;
    };
    const Case cases[] = {
        {R"({"OfflineIncomeMaxInterval": 0})", "CoreConfig.json: OfflineIncomeMaxInterval", 7200, 0.95f},
        {R"({"OfflineIncomeMaxInterval": -60})", "CoreConfig.json: OfflineIncomeMaxInterval", 7200, 0.95f},
        {R"({"MaxExperienceAfterIncomeApply": 1.5})", "CoreConfig.json: MaxExperienceAfterIncomeApply", 7200, 0.95f},
        {R"({"MaxExperienceAfterIncomeApply": -0.1})", "CoreConfig.json: MaxExperienceAfterIncomeApply", 7200, 0.95f},
        {R"({"MaxExperienceAfterIncomeApply": 1, "OfflineIncomeMaxInterval": 60})", nullptr, 60, 1.0f},
    };
    for (const Case& c : cases) {
        // Without this, an error logged by an earlier case could satisfy the check of a later one,
        // or spoil the case that expects none.
        app.ClearLogs();
        WriteRequired("CoreConfig");
        Write("CoreConfig", c.Json);
        const MConfig::AssetRefs refs = MConfig::LoadAssetRefs();
        ASSERT_NE(refs.Core, nullptr);
        EXPECT_EQ(refs.Core->OfflineIncomeMaxInterval, c.MaxInterval) << c.Json;
        EXPECT_FLOAT_EQ(refs.Core->MaxExperienceAfterIncomeApply, c.MaxExperience) << c.Json;
        if (c.Field != nullptr)
            EXPECT_TRUE(app.HasLog(LogLevel::Error, c.Field)) << c.Json;
        else
            EXPECT_EQ(app.CountLogs(LogLevel::Error), 0u) << c.Json;
    }
}

// The two delays stand or fall together: {3, 2} and {-1, 2} both become {0, 0}, although the 2
// alone would be fine. Other fields are judged separately, so a multiplier of 0 becomes 1 while
// the valid delays 1 and 2 beside it are kept.
TEST_F(ConfigFolder, CarValuesThatWouldBreakDispatchAreNamedAndTheDefaultsUsed) {
    struct Case {
        const char* json;
        const char* field;
        int multiplier;
        float minDelay, maxDelay;
    };
    const Case cases[] = {
        {R"({"CarsCountMultiplier": 0, "MinMaxCarDelay": {"x": 1, "y": 2}})", "CarsCountMultiplier", 1, 1.0f, 2.0f},
        {R"({"CarsCountMultiplier": 2, "MinMaxCarDelay": {"x": 3, "y": 2}})", "MinMaxCarDelay", 2, 0.0f, 0.0f},
        {R"({"MinMaxCarDelay": {"x": -1, "y": 2}})", "MinMaxCarDelay", 1, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        app.ClearLogs();
        WriteRequired("CoreConfig");
        Write("CoreConfig", c.json);
        const std::shared_ptr<const CoreConfig> core = MConfig::LoadAssetRefs().Core;
        ASSERT_NE(core, nullptr);
        EXPECT_EQ(core->CarsCountMultiplier, c.multiplier);
        EXPECT_FLOAT_EQ(core->MinMaxCarDelay.x, c.minDelay);
        EXPECT_FLOAT_EQ(core->MinMaxCarDelay.y, c.maxDelay);
        EXPECT_TRUE(app.HasLog(LogLevel::Error, std::string("CoreConfig.json: ") + c.field));
    }
}

// The text breaks off after the comma. The value that could be read before the break is not
// applied either, so EnableRoadsManagement stays false, and the caller still gets an asset full of
// defaults instead of null.
TEST_F(ConfigFolder, MalformedJsonIsReportedAndEveryDefaultStays) {
    Write("FeaturesConfig", R"({"EnableRoadsManagement": true,)");
    auto features = ConfigAssets::Load<FeaturesConfig>("FeaturesConfig");
    ASSERT_NE(features, nullptr);
    EXPECT_FALSE(features->EnableRoadsManagement);
    EXPECT_EQ(features->CostToUpgradeRoad, 60);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "FeaturesConfig.json"));
}

// An unknown name is an error and not silently ignored; otherwise the setting would keep its
// default with no sign that the file had meant to change it.
TEST_F(ConfigFolder, AMisspelledFieldIsReported) {
    Write("DevConfig", R"({"DisableAdds": true})");
    auto dev = ConfigAssets::Load<DevConfig>("DevConfig");
    ASSERT_NE(dev, nullptr);
    EXPECT_FALSE(dev->DisableAds);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "DisableAdds"));
}

// Loading leaves no error for an absent file, as some assets are optional; the caller has to check
// for null.
TEST_F(ConfigFolder, AMissingFileIsAMissingAsset) {
    EXPECT_EQ(ConfigAssets::Load<UrlsConfig>("UrlsConfig"), nullptr);
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 0u);
}

TEST_F(ConfigFolder, EachMissingRequiredAssetIsNamedAndTheManagerNeverRegisters) {
    for (const char* missing : {"DevConfig", "CoreConfig", "CameraConfig", "SkinsConfig", "UrlsConfig"}) {
        SCOPED_TRACE(missing);
        // Emptied in each round, since the file left out now was written in the round before and
        // would still be found.
        std::filesystem::remove_all(_folder / "config");
        std::filesystem::create_directories(_folder / "config");
        WriteRequired(missing);
        app.ClearLogs();
        MConfig* config = SpawnConfig();
        app.StepFrames(2);
        EXPECT_TRUE(app.HasLog(LogLevel::Error, std::string(missing) + " is not stated"));
        EXPECT_TRUE(app.HasLog(LogLevel::Error, "Couldn't initialize due to errors"));
        EXPECT_EQ(tessmark::Managers::Resolve<MConfig>(), nullptr);
        // The refused manager is removed before the next round creates its own.
        engine::Object::Destroy(config->GetGameObject());
        app.Step();
    }
}

// Features is null here and that is accepted without an error, so code using Features() must check
// it. Core comes from an empty object and answers with its defaults.
TEST_F(ConfigFolder, WithTheFiveRequiredAssetsItRegistersEvenWithoutFeatures) {
    WriteRequired();
    MConfig* config = SpawnConfig();
    app.Step();
    EXPECT_EQ(tessmark::Managers::Resolve<MConfig>(), config);
    EXPECT_EQ(config->Features(), nullptr);
    ASSERT_NE(config->Core(), nullptr);
    EXPECT_EQ(config->Core()->MaxCityLevel, 3);
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 0u);
}

// Nine sets are given and the first seven kept. Names from the file are replaced by the day's, so
// "x" becomes "Day 1", while the other fields of the set, such as TwoRewards, stay.
TEST_F(ConfigFolder, DailyRewardWeekAlwaysHasSevenNamedDays) {
    Write("DailyRewardsConfig", R"({"DefaultRewards": [{"Name": "x", "TwoRewards": true}, {}, {}, {}, {}, {}, {}, {}, {}],
        "SpecificDayRewards": [{"Key": 3, "Value": {"Name": "Third"}}]})");
    MConfig::AssetRefs refs = MConfig::LoadAssetRefs();
    ASSERT_NE(refs.DailyRewards, nullptr);
    const DailyRewardsConfig& daily = *refs.DailyRewards;
    ASSERT_EQ(daily.DefaultRewards.size(), 7u);
    EXPECT_EQ(daily.DefaultRewards[0].Name, "Day 1");
    EXPECT_EQ(daily.DefaultRewards[6].Name, "Day 7");
    // A reward for a specific day goes before the week's set and keeps its own name.
    EXPECT_EQ(daily.SetForDay(3).Name, "Third");
    // Later days repeat the week: 8 is one past the seventh and gives Day 1 again, 14 ends the
    // second week with Day 7. Day 0 is answered as Day 1.
    EXPECT_EQ(daily.SetForDay(8).Name, "Day 1");
    EXPECT_TRUE(daily.SetForDay(8).TwoRewards);
    EXPECT_EQ(daily.SetForDay(14).Name, "Day 7");
    EXPECT_EQ(daily.SetForDay(0).Name, "Day 1");
}

} // namespace
} // namespace game
