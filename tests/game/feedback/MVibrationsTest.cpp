/*
 * Drives the vibration manager and reads back what engine::Haptics recorded: how many buzzes, how
 * long and how strong. The fixture starts a test with an empty record, the setting on and the
 * haptic presets reported as unsupported, so an entry's custom pattern or the short default tick
 * plays; one test turns the presets on. The default tick depends on the time since the last start,
 * so its test steps the app by exact amounts between calls.
 */
#include "game/feedback/MVibrations.h"

#include "engine/core/GameObject.h"
#include "engine/device/Haptics.h"
#include "framework/core/Managers.h"
#include "game/config/ConfigAssets.h"
#include "game/feedback/HapticPresets.h"
#include "game/feedback/Vibrations.h"
#include "tests/game/feedback/FeedbackFixture.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::LogLevel;
using engine::test::TestApp;

class VibrationManager : public test::FeedbackFixture {
protected:
    void SetUp() override {
        test::FeedbackFixture::SetUp();
        engine::Haptics::Reset();
        // Pins the answer so the results do not depend on the machine running the tests; TearDown
        // clears the override with nullopt.
        HapticPresets::SetSupportedOverride(false);
        Data->VibrationEnabled.SetValue(true);
        App.Step(1.0); // well past the short tick's spacing
    }
    void TearDown() override {
        HapticPresets::SetSupportedOverride(std::nullopt);
        engine::Haptics::Reset();
        test::FeedbackFixture::TearDown();
    }
    // Passes a null config straight on, which is how the test without a config gets its manager.
    MVibrations* Spawn(std::shared_ptr<const VibrationsConfig> config, bool enableLog = false) {
        engine::GameObject* object = engine::GameObject::Create("MVibrations");
        object->SetActive(false);
        auto* manager = object->AddComponent<MVibrations>();
        manager->SetUp(std::move(config), enableLog);
        object->SetActive(true);
        App.Step();
        return manager;
    }
    MVibrations* SpawnShipped(bool enableLog = false) {
        return Spawn(ConfigAssets::Load<VibrationsConfig>("VibrationsConfig"), enableLog);
    }
    // Counts since the last Haptics::Reset, that is over the whole test, not since the previous
    // call.
    static size_t Buzzes() { return engine::Haptics::Recorded().size(); }
};

TEST_F(VibrationManager, TheShippedTableHasAPatternForEveryType) {
    auto config = ConfigAssets::Load<VibrationsConfig>("VibrationsConfig");
    ASSERT_NE(config, nullptr);
    for (VibrationsTypes type : {VibrationsTypes::UIButtonClick, VibrationsTypes::CitySnap, VibrationsTypes::RoadDrag})
        EXPECT_NE(FindConfigEntry(config->Vibrations, type), nullptr) << ToString(type);
}

TEST_F(VibrationManager, WithoutItsConfigItNeverRegisters) {
    Spawn(nullptr);
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "[MVibrations]:</b> VibrationsConfig is not stated"));
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "Couldn't initialize due to errors"));
    EXPECT_EQ(tessmark::Managers::Resolve<MVibrations>(), nullptr);
}

TEST_F(VibrationManager, DefaultTicksCloserThanElevenMillisecondsPlayOnlyTheFirstButEachMovesTheStart) {
    MVibrations* manager = SpawnShipped();
    manager->PlayVibration(VibrationsTypes::RoadDrag);
    ASSERT_EQ(Buzzes(), 1u);
    EXPECT_EQ(engine::Haptics::Recorded()[0].DurationMilliseconds, 10);
    // The tick's strength of 10 on a scale to 255 is recorded as a fraction, about 0.039.
    EXPECT_NEAR(engine::Haptics::Recorded()[0].Amplitude, 10.0f / 255.0f, 1e-4f);
    const float first = manager->LastVibrationStartTime();
    App.Step(0.005);
    manager->PlayVibration(VibrationsTypes::RoadDrag);
    EXPECT_EQ(Buzzes(), 1u);
    EXPECT_GT(manager->LastVibrationStartTime(), first);
    // 8 ms after the skipped one, 13 ms after the played one: still too close to the last start.
    App.Step(0.008);
    manager->PlayVibration(VibrationsTypes::RoadDrag);
    EXPECT_EQ(Buzzes(), 1u);
    // The next call comes at 25 ms, 12 ms after the skipped one at 13 ms, and so clears the 11 ms
    // spacing. If skipped calls did not move the start, the one at 13 ms would already have
    // played.
    App.Step(0.012);
    manager->PlayVibration(VibrationsTypes::RoadDrag);
    EXPECT_EQ(Buzzes(), 2u);
}

TEST_F(VibrationManager, ACustomPatternBuzzesItsOwnLengthAndStrengthEveryTime) {
    MVibrations* manager = SpawnShipped();
    manager->PlayVibration(VibrationsTypes::CitySnap);
    // No time passes between the two calls, yet both buzz: the tick's spacing does not apply to
    // custom patterns.
    manager->PlayVibration(VibrationsTypes::CitySnap);
    ASSERT_EQ(Buzzes(), 2u);
    EXPECT_EQ(engine::Haptics::Recorded()[1].DurationMilliseconds, 18);
    EXPECT_NEAR(engine::Haptics::Recorded()[1].Amplitude, 90.0f / 255.0f, 1e-4f);
}

TEST_F(VibrationManager, WhereThePresetsAreSupportedTheEntrysPresetPlays) {
    HapticPresets::SetSupportedOverride(true);
    auto config = std::make_shared<VibrationsConfig>();
    // The entry also carries a custom pattern, 500 ms at full strength, so the record shows which
    // of the two wins.
    config->Vibrations.push_back({VibrationsTypes::CitySnap, {HapticPreset::Success, true, 500, 255}});
    MVibrations* manager = Spawn(config);
    manager->PlayVibration(VibrationsTypes::CitySnap);
    App.StepFor(0.2);
    // The two-buzz success preset, not the custom 500 ms.
    ASSERT_EQ(Buzzes(), 2u);
    EXPECT_EQ(engine::Haptics::Recorded()[0].DurationMilliseconds, 15);
    EXPECT_EQ(engine::Haptics::Recorded()[1].DurationMilliseconds, 25);
}

TEST_F(VibrationManager, TheSettingButtonClicksMissingEntriesAndTheLog) {
    auto config = std::make_shared<VibrationsConfig>();
    config->Vibrations.push_back({VibrationsTypes::UIButtonClick, {HapticPreset::Selection, true, 12, 40}});
    MVibrations* manager = Spawn(config, true);
    Click();
    EXPECT_EQ(Buzzes(), 1u);
    EXPECT_TRUE(App.HasLog(LogLevel::Info, "Played UIButtonClick vibration"));
    manager->PlayVibration(VibrationsTypes::RoadDrag);
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "[MVibrations]:</b> RoadDrag vibration is missing"));
    // With the setting off, neither the button click nor the facade call adds a buzz. RoadDrag had
    // no entry and added none either, so the count is still the 1 from the first click.
    Data->VibrationEnabled.SetValue(false);
    Click();
    Vibrations::PlayVibration(VibrationsTypes::UIButtonClick);
    EXPECT_EQ(Buzzes(), 1u);
}

TEST(VibrationsFacade, BeforeTheManagerRegistersACallIsLoggedAndDropped) {
    TestApp app;
    Vibrations::PlayVibration(VibrationsTypes::CitySnap);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "[MVibration]: Action failed. Vibration Manager is not initialized yet."));
}

} // namespace
} // namespace game
