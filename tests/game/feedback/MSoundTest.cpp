/*
 * Runs the sound manager against the shipped sound table, or a small hand-made one, and reads the
 * outcome from the log, the audio sources and the mixer's voice count. Spawn assembles the manager
 * on an inactive object, activates it and steps the app once, so a setting that must be in place
 * at start-up is changed before Spawn. The tests of the table and of the static facade use a bare
 * TestApp without a manager. The mixer is reached through a static call, so the fixture resets it
 * around a test.
 */
#include "game/feedback/MSound.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "framework/core/Managers.h"
#include "game/config/ConfigAssets.h"
#include "game/feedback/Sound.h"
#include "tests/game/feedback/FeedbackFixture.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::LogLevel;
using engine::test::TestApp;

// Kept by hand: a new sound type goes unchecked by the table test until it is added here.
constexpr SoundTypes kAllSounds[] = {
    SoundTypes::UIButtonClick, SoundTypes::AreaUnlocked,  SoundTypes::RegionUnlocked,
    SoundTypes::CitySelected,  SoundTypes::CityUpgraded,  SoundTypes::KeyReceived,
    SoundTypes::UpgradedStats, SoundTypes::LevelUp,       SoundTypes::RoadBuildFinished,
};

TEST(SoundsConfigFile, EverySoundTypeAndBothLoopsHaveASynthesisedClip) {
    TestApp app;
    auto config = ConfigAssets::Load<SoundsConfig>("SoundsConfig");
    ASSERT_NE(config, nullptr);
    for (SoundTypes type : kAllSounds) {
        SCOPED_TRACE(ToString(type));
        const AudioClipParameters* entry = FindConfigEntry(config->Sounds, type);
        ASSERT_NE(entry, nullptr);
        auto clip = engine::AudioClip::LoadWav(ConfigAssets::AssetsFolder() / entry->Clip);
        EXPECT_FALSE(clip->IsPlaceholder());
        // Effects are short, so they never pile up over the next one.
        EXPECT_GT(clip->Length(), 0.03f);
        EXPECT_LT(clip->Length(), 2.0f);
        EXPECT_GT(entry->Volume, 0.0f);
        EXPECT_LE(entry->Volume, 1.0f);
    }
    for (MusicTypes type : {MusicTypes::DefaultMusic, MusicTypes::DefaultAmbience}) {
        SCOPED_TRACE(ToString(type));
        const AudioClipParameters* entry = FindConfigEntry(config->Music, type);
        ASSERT_NE(entry, nullptr);
        auto clip = engine::AudioClip::LoadWav(ConfigAssets::AssetsFolder() / entry->Clip);
        EXPECT_FALSE(clip->IsPlaceholder());
        // Loops must run past 3 s while effects must stay under 2 s, so an effect's file entered
        // as music by mistake fails here.
        EXPECT_GT(clip->Length(), 3.0f);
    }
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 0u);
}

// Which of the scene's references a test leaves out.
struct Missing {
    // All flags start false, so Spawn() wires a complete manager. The ambience source has no flag
    // and is always passed.
    bool Config = false, Music = false, Effects = false;
};

class SoundManager : public test::FeedbackFixture {
protected:
    void SetUp() override {
        test::FeedbackFixture::SetUp();
        engine::AudioDevice::Mixer().Reset();
    }
    void TearDown() override {
        engine::AudioDevice::Mixer().Reset();
        test::FeedbackFixture::TearDown();
    }

    MSound* Spawn(Missing missing = {}, std::shared_ptr<SoundsConfig> config = nullptr) {
        engine::GameObject* object = engine::GameObject::Create("MSound");
        object->SetActive(false);
        music = object->AddComponent<engine::AudioSource>();
        ambience = object->AddComponent<engine::AudioSource>();
        effects = object->AddComponent<engine::AudioSource>();
        // Null stands for the shipped table here, so passing a null config does not leave the
        // manager without one; that takes Missing::Config.
        if (config == nullptr) config = ConfigAssets::Load<SoundsConfig>("SoundsConfig");
        auto* manager = object->AddComponent<MSound>();
        // The references go in while the object is still inactive, because the manager checks them
        // when it starts.
        manager->SetUp(missing.Config ? nullptr : config, missing.Music ? nullptr : music, ambience,
                       missing.Effects ? nullptr : effects);
        object->SetActive(true);
        App.Step();
        return manager;
    }
    void SetSound(bool enabled) { Data->SoundEnabled.SetValue(enabled); }
    // Counts all active voices of the mixer, loops included, so tests compare against a count
    // taken after Spawn.
    static int Voices() { return engine::AudioDevice::Mixer().ActiveVoiceCount(); }

    engine::AudioSource* music = nullptr;
    engine::AudioSource* ambience = nullptr;
    engine::AudioSource* effects = nullptr;
};

TEST_F(SoundManager, EachMissingReferenceIsNamedAndTheManagerNeverRegisters) {
    struct Case {
        Missing missing;
        const char* message;
    } cases[] = {
        {{true, false, false}, "[SoundManager]: SoundConfig is not stated"},
        {{false, true, false}, "[SoundManager]: MusicSource is not stated"},
        {{false, false, true}, "[SoundManager]: SoundSource is not stated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The cases share the "Couldn't initialize" line, so a log kept from the case before would
        // satisfy that check by itself.
        App.ClearLogs();
        MSound* manager = Spawn(c.missing);
        EXPECT_TRUE(App.HasLog(LogLevel::Error, c.message));
        EXPECT_TRUE(App.HasLog(LogLevel::Error, "[SoundManager]: Couldn't initialize due to errors"));
        EXPECT_EQ(tessmark::Managers::Resolve<MSound>(), nullptr);
        engine::Object::Destroy(manager->GetGameObject());
        App.Step();
    }
}

TEST_F(SoundManager, MusicAndAmbienceLoopFromTheStartAndTheSoundSettingMutesAndPausesThem) {
    Spawn();
    ASSERT_NE(tessmark::Managers::Resolve<MSound>(), nullptr);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(ambience->IsPlaying());
    EXPECT_TRUE(music->GetLoop());
    EXPECT_TRUE(ambience->GetLoop());
    // Comes from the shipped table and has to change with the music volume there.
    EXPECT_FLOAT_EQ(music->GetVolume(), 0.35f);

    SetSound(false);
    EXPECT_TRUE(music->GetMute());
    EXPECT_TRUE(effects->GetMute());
    EXPECT_FALSE(ambience->GetMute()) << "the ambience is paused, never muted";
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FALSE(ambience->IsPlaying());

    SetSound(true);
    EXPECT_FALSE(music->GetMute());
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(ambience->IsPlaying());
    EXPECT_EQ(App.CountLogs(LogLevel::Error), 0u);
}

TEST_F(SoundManager, MusicStartedWhileSoundIsOffWaitsPaused) {
    // Set before Spawn, so the manager has to read the current value at start; no change event
    // reaches it.
    SetSound(false);
    MSound* manager = Spawn();
    // The player had sound off: the loops start paused, and a later start too.
    EXPECT_FALSE(music->IsPlaying());
    manager->PlayMusic(MusicTypes::DefaultMusic);
    EXPECT_FALSE(music->IsPlaying());
    SetSound(true);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(SoundManager, EffectsPlayOnceWhileSoundIsOnAndEveryButtonClickPlaysOne) {
    MSound* manager = Spawn();
    // Baseline of the looping voices, so the counts below hold however many voices the loops take.
    const int loops = Voices();
    manager->PlaySound(SoundTypes::LevelUp);
    EXPECT_EQ(Voices(), loops + 1);
    Click();
    EXPECT_EQ(Voices(), loops + 2);
    Sound::PlaySound(SoundTypes::KeyReceived);
    EXPECT_EQ(Voices(), loops + 3);
    SetSound(false);
    manager->PlaySound(SoundTypes::LevelUp);
    manager->PlaySound(engine::AudioClip::Silent("Blip", 0.1f), 1.0f);
    Click();
    // The three earlier effects make loops + 3. The three calls after the switch-off add nothing,
    // and the muted and paused voices still count, so the number stays the same.
    EXPECT_EQ(Voices(), loops + 3);
    EXPECT_EQ(App.CountLogs(LogLevel::Error), 0u);
}

TEST_F(SoundManager, AMissingEntryOrClipIsLoggedByNameAndTheCallerGoesOn) {
    auto config = std::make_shared<SoundsConfig>();
    config->Music.push_back({MusicTypes::DefaultMusic, {"sounds/DefaultMusic.wav", 0.3f}});
    config->Sounds.push_back({SoundTypes::UIButtonClick, {"sounds/NoSuchClip.wav", 1.0f}});
    MSound* manager = Spawn({}, config);
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "[SoundManager]: DefaultAmbience music is missing"));
    EXPECT_TRUE(music->IsPlaying());
    App.ClearLogs();
    manager->PlaySound(SoundTypes::LevelUp);
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "[SoundManager]: LevelUp sound is missing"));
    // This type has an entry but its file does not exist, so the failure is reported about the
    // clip, not about the entry as for LevelUp.
    manager->PlaySound(SoundTypes::UIButtonClick);
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "[SoundManager]: sound audio clip is missing"));
}

TEST(SoundFacade, BeforeTheManagerRegistersACallIsLoggedAndDropped) {
    TestApp app;
    // No manager exists in this bare app, so the facade has nothing to forward to; the call must
    // return after logging.
    Sound::PlaySound(SoundTypes::LevelUp);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "[MSound]: Action failed. Sound Manager is not initialized yet."));
}

} // namespace
} // namespace game
