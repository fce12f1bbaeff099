/*
 * Builds gifts from short JSON texts through the catalogue's reader and checks their descriptions,
 * kinds and what granting them changes. The GiftTexts tests need no scene, while the Gifts fixture
 * starts the economy scene and compares the player's record, the stored preferences and the
 * managers before and after Grant. Values mirrored by other objects are read after a frame or two.
 * The last tests cover the catalogue itself, which is shared state and is therefore cleared around
 * them.
 */
#include "game/progression/BoosterGift.h"
#include "game/progression/ExperienceGift.h"
#include "game/progression/GiftCatalogue.h"
#include "game/progression/MoneyGift.h"
#include "game/progression/SkinGift.h"
#include "game/progression/SRewardOfferBubbleSpawn.h"
#include "game/progression/SpeedUpGift.h"

#include "engine/prefs/PlayerPrefs.h"
#include "framework/modules/DateTime.h"
#include "game/config/ConfigAssets.h"
#include "game/core/MGameplayTime.h"
#include "game/core/UtilityCalculations.h"
#include "platform/localization/Localization.h"
#include "tests/game/world/EconomyFixture.h"

#include <cmath>
#include <fstream>
#include <string>

namespace game::test {
namespace {

using engine::LogLevel;

// A gift as its file would hold it.
std::shared_ptr<GiftBase> MakeGift(const std::string& json, const std::string& name = "TestGift") {
    // The name serves twice: with ".json" it is the file name handed to the reader, and alone it
    // is the gift's name, which the errors logged on granting carry.
    return GiftCatalogue::Read(json, name + ".json", name);
}

// The object is switched off before the component is added and stays off. The configuration
// therefore holds just what the test passes to SetAssets.
MConfig& InactiveConfig() {
    engine::GameObject* object = engine::GameObject::Create("MConfig");
    object->SetActive(false);
    return *object->AddComponent<MConfig>();
}

class Gifts : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // Has to be set before Start, which builds the scene. The speed-up gifts need this clock.
        AddManagers = [](engine::GameObject* managers) {
            engine::GameObject::Create("MGameplayTime", managers)->AddComponent<MGameplayTime>();
        };
        ConfigAssets::LoadStringTables();
        platform::Localization::SetLanguage("en");
        Start();
    }
};

TEST(GiftTexts, EveryKindDescribesItself) {
    ConfigAssets::LoadStringTables();
    platform::Localization::SetLanguage("en");
    struct Case {
        const char* json;
        const char* expected;
    };
    // Whole multiples of 100 percent read as levels, so 300 gives "+3 LVL" and 0 gives "+0 LVL".
    // Other values, such as 150, stay a percentage.
    const Case cases[] = {
        {R"({"Kind":"ExperienceGift","LevelPercents":100})", "+1 LVL"},
        {R"({"Kind":"ExperienceGift","LevelPercents":300})", "+3 LVL"},
        {R"({"Kind":"ExperienceGift","LevelPercents":150})", "+150% EXP"},
        {R"({"Kind":"ExperienceGift","LevelPercents":0})", "+0 LVL"},
        {R"({"Kind":"BoosterGift","DurationInMinutes":5})", "5 min"},
        // In seconds the seconds field counts, whatever the minutes hold.
        {R"({"Kind":"BoosterGift","InSeconds":true,"DurationInMinutes":5,"DurationInSeconds":45})", "45 sec"},
        {R"({"Kind":"SpeedUpGift","SpeedUp":1,"DurationInSeconds":30})", "30 sec"},
        {R"({"Kind":"SpeedUpGift","SpeedUp":4,"DurationInSeconds":1.5})", "1.5 sec"},
        {R"({"Kind":"CrystalsGift","Amount":25})", "25"},
        {R"({"Kind":"KeysGift","Amount":2})", "2"},
        {R"({"Kind":"SkinGift","SkinType":2,"CarSkinId":1103,"LocSkinName":"LOC_SKIN_CAR_DAILY_REWARD"})", "Festival cars"},
    };
    for (const Case& c : cases) {
        auto gift = MakeGift(c.json);
        ASSERT_NE(gift, nullptr) << c.json;
        EXPECT_EQ(gift->Description(), c.expected) << c.json;
    }
    platform::Localization::SetLanguage("de");
    EXPECT_EQ(MakeGift(R"({"Kind":"ExperienceGift","LevelPercents":200})")->Description(), "+2 STF");
    // The language is global, so English is put back for the tests that run after this one.
    platform::Localization::SetLanguage("en");
}

TEST(GiftTexts, KindsAndOneTimeOwnership) {
    struct Case {
        const char* kind;
        GiftType type;
        bool oneTime;
    };
    const Case cases[] = {
        {"MoneyGift", GiftType::Money, false},       {"ExperienceGift", GiftType::Experience, false},
        {"CrystalsGift", GiftType::Crystals, false}, {"BoosterGift", GiftType::Booster, false},
        {"SkinGift", GiftType::Skin, true},          {"SpeedUpGift", GiftType::SpeedUp, false},
        {"KeysGift", GiftType::Keys, false},
    };
    for (const Case& c : cases) {
        // The text holds nothing but the kind, so this also shows that a gift can be read with all
        // its other fields left out.
        auto gift = MakeGift(std::string(R"({"Kind":")") + c.kind + R"("})");
        ASSERT_NE(gift, nullptr) << c.kind;
        EXPECT_EQ(gift->Type(), c.type) << c.kind;
        EXPECT_EQ(gift->OneTimeGift(), c.oneTime) << c.kind;
    }
}

TEST(GiftTexts, SpeedFactorsByMultiplication) {
    // The factors do not rise with the value: 4 gives 1.5, less than 1 does. Values outside 1 to 4
    // give the neutral factor 1.
    const std::pair<int, float> cases[] = {{1, 3.0f}, {2, 5.0f}, {3, 10.0f}, {4, 1.5f}, {0, 1.0f}, {5, 1.0f}, {-1, 1.0f}};
    for (const auto& [value, factor] : cases)
        EXPECT_FLOAT_EQ(SpeedFactor(static_cast<SpeedMultiplication>(value)), factor) << value;
}

TEST_F(Gifts, MoneyIsValuedAtTheLevelOfEachCallAndGrantedRaw) {
    Record().Level = 2;
    auto gift = std::dynamic_pointer_cast<MoneyGift>(MakeGift(R"({"Kind":"MoneyGift","RawAmount":100})"));
    const double atLevel2 = Meta->CalculateMoneyForCrystals(100);
    EXPECT_EQ(gift->Description(), UtilityCalculations::FormatDoubleLong(atLevel2));
    // The level changes after the gift was made and described, so an amount fixed at creation
    // would fail the check of the grant.
    Record().Level = 3;
    const double atLevel3 = Meta->CalculateMoneyForCrystals(100);
    // If both levels gave the same amount, the grant could not show which level it had used.
    ASSERT_NE(atLevel2, atLevel3);
    // A running booster doubles trip income, never a gift.
    Meta->AddBoosterTime(60);
    App.StepFrames(2);
    // Measured after the frames with the booster running, so that income from those frames is not
    // taken for part of the gift.
    const double before = Record().Money;
    gift->Grant("");
    EXPECT_DOUBLE_EQ(Record().Money - before, atLevel3);
}

TEST_F(Gifts, ExperienceCarriesWholeLevelsAndKeepsTheRestAsProgress) {
    struct Case {
        const char* what;
        int percents;
        double earnedShare;
        int levelsGained;
        double shareLeft; // of the new level's need
    };
    const Case cases[] = {
        // 0.5 + 0.6 = 1.1 carries one level beyond the two whole ones.
        {"two and a half with 60 % earned", 250, 0.6, 3, 0.1},
        // Exactly 1 is no carry: the progress equals the whole need and the next gain levels up.
        {"a half with 50 % earned", 50, 0.5, 0, 1.0},
        {"one level with nothing earned", 100, 0.0, 1, 0.0},
    };
    for (const Case& c : cases) {
        Record().Level = 1;
        Record().CurrentLevelProgress = 0.0;
        // The need of level 1 has to be in CCPointsToCompleteLevel before a share of it is taken.
        // In the first frames it may still be that of the level the previous case ended on.
        App.StepFrames(2);
        Record().CurrentLevelProgress = Meta->CCPointsToCompleteLevel * c.earnedShare;
        auto gift = MakeGift(std::string(R"({"Kind":"ExperienceGift","LevelPercents":)") + std::to_string(c.percents) + "}");
        gift->Grant("");
        // For 250 percent with 0.6 earned: two whole levels, then 0.5 + 0.6 = 1.1 adds a third, so
        // level 1 becomes 4.
        EXPECT_EQ(Record().Level, 1 + c.levelsGained) << c.what;
        // What is kept is a share and not a number of points, so it is measured against the need
        // of the level reached. At level 4 that is CalculateExpToLevel(5), and 0.1 of it must be
        // left.
        EXPECT_NEAR(Record().CurrentLevelProgress / Meta->CalculateExpToLevel(Record().Level + 1), c.shareLeft, 1e-5) << c.what;
    }
}

TEST_F(Gifts, ExperienceWithALevelThatNeedsNothingStoresNoNaN) {
    // Ten points of a need of zero make an infinite share, and further arithmetic with it could
    // end in NaN, which would then be saved as progress.
    Meta->CCPointsToCompleteLevel = 0.0;
    Record().CurrentLevelProgress = 10.0;
    const int level = Record().Level;
    MakeGift(R"({"Kind":"ExperienceGift","LevelPercents":150})")->Grant("");
    EXPECT_TRUE(std::isfinite(Record().CurrentLevelProgress));
    // The whole level in 150 percent still counts; the remaining half adds no second one.
    EXPECT_EQ(Record().Level, level + 1);
}

TEST_F(Gifts, CrystalsAreAddedToTheStoredCount) {
    const int before = Data->Crystals.Value();
    MakeGift(R"({"Kind":"CrystalsGift","Amount":20})", "GiftCrystalsTwenty")->Grant("daily_reward");
    EXPECT_EQ(Data->Crystals.Value(), before + 20);
    // The count itself changes within Grant, but the stored preference is checked only after a
    // frame.
    App.Step();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Crystals"), before + 20);
}

TEST_F(Gifts, AFiveMinuteBoosterGrantsThreeHundredSecondsAndIsWrittenAtOnce) {
    // InSeconds is not set, so the 9 s are ignored and 5 * 60 = 300 s are granted.
    MakeGift(R"({"Kind":"BoosterGift","DurationInMinutes":5,"DurationInSeconds":9})")->Grant("");
    const tessmark::DateTime end = Data->TimeBoosterEnds.Value();
    const int64_t ahead = (end.ToUniversalTime().Ticks() - tessmark::DateTime::UtcNow().Ticks()) / tessmark::DateTime::TicksPerSecond;
    // The end is compared with a clock read a little later, and the division drops the fraction of
    // a second; the tolerance of 2 s covers both.
    EXPECT_NEAR(static_cast<double>(ahead), 300.0, 2.0);
    // Already on disk: a fresh read of the store, as after a kill, holds the new end.
    const std::string stored = engine::PlayerPrefs::GetString("TimeBoosterEnds");
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(engine::PlayerPrefs::GetString("TimeBoosterEnds"), stored);
}

TEST_F(Gifts, SpeedUpStartsItsFactorAndAnUnsetOneStillReportsASpeedUp) {
    auto* clock = tessmark::Managers::Resolve<MGameplayTime>();
    ASSERT_NE(clock, nullptr);
    int activations = 0;
    auto subscription = clock->SpeedUpActivated.Subscribe([&] { ++activations; });
    MakeGift(R"({"Kind":"SpeedUpGift","SpeedUp":1,"DurationInSeconds":30})")->Grant("");
    // Without SpeedUp the value is 0, whose factor is 1. It changes no speed but still counts as
    // an activation and as an active multiplier.
    MakeGift(R"({"Kind":"SpeedUpGift","DurationInSeconds":5})")->Grant("");
    EXPECT_EQ(activations, 2);
    App.StepFrames(2, 0.02);
    EXPECT_EQ(clock->ActiveMultipliers().count(3.0f), 1u);
    EXPECT_EQ(clock->ActiveMultipliers().count(1.0f), 1u);
}

TEST_F(Gifts, ASkinIsUnlockedOnceAndABadSkinTypeChangesNothing) {
    auto gift = MakeGift(R"({"Kind":"SkinGift","SkinType":1,"CitySkinId":1003,"LocSkinName":"LOC_SKIN_CITY_DAILY_REWARD"})");
    EXPECT_FALSE(gift->AlreadyGranted());
    gift->Grant("");
    EXPECT_TRUE(gift->AlreadyGranted());
    // Granting a skin that is already owned must leave it unlocked.
    gift->Grant("");
    EXPECT_TRUE(Data->CashShopUnlockData.CitySkins.IsUnlocked(CashShopItemType::CitySkinThree));
    // The two kinds of skin have separate unlock lists, so a city skin must not open the car skin
    // of the same rank.
    EXPECT_FALSE(Data->CashShopUnlockData.CarSkins.IsUnlocked(CashShopItemType::CarSkinThree));
    App.Step();
    // The save is a text, so finding the skin's number in it shows that the unlock was stored.
    EXPECT_NE(engine::PlayerPrefs::GetString(MData::CASH_SHOP_DATA_KEY).find("1003"), std::string::npos);

    const CashShopUnlockData before = Data->CashShopUnlockData;
    // The car skin number is one that another gift uses, so only the unknown type 7 can be what
    // stops the unlock.
    auto bad = MakeGift(R"({"Kind":"SkinGift","SkinType":7,"CarSkinId":1103})", "GiftSkinBroken");
    EXPECT_FALSE(bad->AlreadyGranted());
    // Cleared so that the error found below comes from this grant and not from reading the gift.
    App.ClearLogs();
    bad->Grant("");
    EXPECT_TRUE(Data->CashShopUnlockData == before);
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "GiftSkinBroken: SkinType 7"));
}

TEST_F(Gifts, KeysGoToTheRecordAndTheTopBarMirrorWithoutAMissionStep) {
    int keyMissions = 0;
    auto subscription = Missions->KeyGained.Subscribe([&] { ++keyMissions; });
    const int keys = Record().Keys;
    MakeGift(R"({"Kind":"KeysGift","Amount":2})")->Grant("");
    EXPECT_EQ(Record().Keys, keys + 2);
    App.Step();
    EXPECT_EQ(Meta->CCKeysRx.Value(), keys + 2);
    // The subscription was made before the grant, so a mission step raised by it or by the
    // following frame would have been counted.
    EXPECT_EQ(keyMissions, 0);
}

TEST_F(Gifts, AnEffectBeforeTheScreensExistFliesNothingAndStillCompletesAfterItsDuration) {
    // This scene has no interface at all: the overlay and the top bar never come.
    auto* fx = tessmark::Managers::Resolve<MGiftFxSpawn>();
    ASSERT_NE(fx, nullptr);
    EXPECT_FALSE(fx->HasKeysTarget());
    bool done = false;
    // A coroutine lambda keeps its captures in the lambda object and not in its frame. run
    // therefore has to live as long as the task, which calling a temporary lambda would not
    // ensure.
    auto run = [&]() -> engine::Task<void> {
        co_await fx->SpawnGiftFx(GiftType::Money, nullptr);
        done = true;
    };
    engine::Task<void> task = run();
    // Stops 0.1 s before the end; the next 0.15 s go 0.05 s past it. The effect must thus neither
    // finish at once for want of a target nor hang.
    App.StepFor(fx->AnimationDuration - 0.1);
    EXPECT_FALSE(done);
    App.StepFor(0.15);
    EXPECT_TRUE(done);
}

class SpawnerWithoutAds : public EconomyFixture {};

TEST_F(SpawnerWithoutAds, AManagerThatNeverComesStopsTheSpawnerWithAnError) {
    // This scene has no advertising manager and no interface: the spawner's wait for MAds runs out.
    AddManagers = [](engine::GameObject* managers) {
        engine::GameObject::Create("Systems", managers)->AddComponent<SRewardOfferBubbleSpawn>();
    };
    Start();
    // Passes 8 * 31 = 248 s of real time without stepping through them. The frame after each jump
    // gives the waiting spawner a chance to notice the time.
    for (int i = 0; i < 8; ++i) {
        App.AdvanceRealTime(31.0);
        App.Step();
    }
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "no MAds; no offer bubble is spawned"));
}

TEST(GiftCatalogueFiles, EveryGiftTheShippedConfigsNameExists) {
    engine::test::TestApp app;
    // Gifts left by an earlier test could hide a name that the shipped files do not provide.
    GiftCatalogue::Clear();
    MConfig& config = InactiveConfig();
    config.SetAssets(MConfig::LoadAssetRefs());
    EXPECT_EQ(GiftCatalogue::CheckConfigNames(config), 0);
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 0u);
    auto gift = GiftCatalogue::Get("GiftBoosterIncome2Min");
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->Type(), GiftType::Booster);
    EXPECT_EQ(gift->Name(), "GiftBoosterIncome2Min");
    EXPECT_EQ(gift->Description(), "2 min");
}

TEST(GiftCatalogueFiles, BadFilesAreNamedWithTheirFieldAndTheRestLoads) {
    engine::test::TestApp app;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tessmark-gifts-test";
    // Removes what a run that broke off may have left, since Load reads the whole folder.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The temporary stream is closed at the end of the statement, so each file is complete before
    // Load reads it.
    auto write = [&](const char* name, const char* text) { std::ofstream(folder / name) << text; };
    write("GiftGood.json", R"({"Kind":"KeysGift","Amount":3})");
    write("GiftWrongKind.json", R"({"Kind":"FreeLunchGift","Amount":3})");
    write("GiftNoKind.json", R"({"Amount":3})");
    write("GiftWrongField.json", R"({"Kind":"CrystalsGift","Amount":"lots"})");
    write("GiftNotJson.json", "{ nope");
    // Loading succeeds although four of the five files have an error; each of those is logged on
    // its own.
    ASSERT_TRUE(GiftCatalogue::Load(folder));
    EXPECT_TRUE(GiftCatalogue::Has("GiftGood"));
    EXPECT_FALSE(GiftCatalogue::Has("GiftWrongKind"));
    EXPECT_FALSE(GiftCatalogue::Has("GiftNoKind"));
    EXPECT_FALSE(GiftCatalogue::Has("GiftNotJson"));
    ASSERT_TRUE(GiftCatalogue::Has("GiftWrongField"));
    // A field of the wrong type costs only that field: the gift stays in the catalogue with an
    // amount of 0. An unknown or absent kind, in contrast, leaves no gift at all.
    EXPECT_EQ(GiftCatalogue::Get("GiftWrongField")->Description(), "0");
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "GiftWrongKind.json: Kind: \"FreeLunchGift\""));
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "GiftNoKind.json: Kind"));
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "GiftWrongField.json: Amount"));
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "GiftNotJson.json"));

    app.ClearLogs();
    EXPECT_EQ(GiftCatalogue::Get("GiftMissing"), nullptr);
    EXPECT_EQ(GiftCatalogue::Get("GiftMissing"), nullptr);
    // Asked for twice but logged once, so code that asks again and again does not flood the log.
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 1u);

    // A configuration naming a gift that is not there is named by file and field.
    auto features = std::make_shared<FeaturesConfig>();
    features->MoneyBubbleGift = "GiftGood";
    features->BoosterBubbleSpeedUpGift = "GiftWrongKind";
    MConfig& config = InactiveConfig();
    MConfig::AssetRefs refs;
    refs.Features = features;
    config.SetAssets(refs);
    // One of the two names is in the catalogue, so a single problem is counted. The gift fields
    // left at their defaults add none.
    EXPECT_EQ(GiftCatalogue::CheckConfigNames(config), 1);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "FeaturesConfig.json: BoosterBubbleSpeedUpGift: gift \"GiftWrongKind\""));
    // The catalogue outlives the test, so the gifts from the temporary folder must not stay in it.
    GiftCatalogue::Clear();
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace game::test
