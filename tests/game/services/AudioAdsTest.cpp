// Audio icon ads in the real main scene over the audio-ads stand-in: the first icon ad after 15 s
// of play with ads on, time lost while they are off, the wait after an interstitial, the limit of
// three, failed shows, no-ads before, during and while the SDK starts, a failed start, and settings
// out of range.
#include "engine/core/GameObject.h"
#include "game/services/MAds.h"
#include "game/services/MAudioAds.h"
#include "platform/ads/AdsLog.h"
#include "platform/ads/AudioAdsSdk.h"
#include "tests/game/world/MainSceneFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace game::test {
namespace {

using platform::AudioAdsSdk;

class AudioAds : public MainSceneFixture {
protected:
    // Waits up to 2 s of play for the icon ad, as the SDK takes time to start. Tests that expect
    // no icon ad call Start directly, since this would return false for them.
    bool StartAds() {
        if (!Start()) return false;
        Audio = tessmark::Managers::Resolve<MAudioAds>();
        return Audio != nullptr && StepUntil([] { return AudioAdsSdk::HasIconAd(); }, 2.0);
    }
    static MAds* Ads() { return tessmark::Managers::Resolve<MAds>(); }
    MAudioAds* Audio = nullptr;
};

TEST_F(AudioAds, TheFirstIconAdPlaysFifteenSecondsAfterTheAdsAreOnAndTheNextThirtyAfterItCloses) {
    OpenScreen();
    ASSERT_TRUE(StartAds());
    EXPECT_TRUE(App.HasLog("Audio icon ad created"));
    // Twenty seconds is more than the whole 15 s wait, so a timer that ran with ads off would have
    // played by now.
    App.StepFor(20.0);
    EXPECT_FALSE(AudioAdsSdk::IsPlaying()) << "no time counts while the ads are off";
    EXPECT_FLOAT_EQ(Audio->IconTimer(), 15.0f);
    Audio->EnableAds();
    App.StepFor(14.0);
    EXPECT_FALSE(AudioAdsSdk::IsPlaying());
    App.StepFor(1.5);
    ASSERT_TRUE(AudioAdsSdk::IsPlaying());
    EXPECT_TRUE(App.HasLog("Showing audio icon ad"));
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/audio_icon_ad.png"));
    ASSERT_TRUE(StepUntil([] { return !AudioAdsSdk::IsPlaying(); }, 7.0)) << "the clip plays 6 s";
    EXPECT_EQ(Audio->IconShowCounter(), 1);
    EXPECT_TRUE(App.HasLog("AdOnClose callback with reason: Completed"));
    // 30 s from the close, counted by ticks: the first one after it also counts the part of a second
    // since the tick before.
    App.StepFor(28.0);
    // 28 s after the close is too early and 28 + 3 = 31 s is late enough, so the two checks
    // bracket the 30 s interval.
    EXPECT_FALSE(AudioAdsSdk::IsPlaying());
    App.StepFor(3.0);
    EXPECT_TRUE(AudioAdsSdk::IsPlaying());
}

TEST_F(AudioAds, AVisualAdOnScreenStopsTheCountAndASuccessfulInterstitialPushesTheNextIconAdAway) {
    ASSERT_TRUE(StartAds());
    Audio->EnableAds();
    App.StepFor(10.5);
    // The flag is raised by hand, with no ad behind it, so the count must stop on the flag alone.
    // About ten ticks before it leave 15 - 10 = 5, and the ten seconds under it must take nothing.
    Ads()->AdInProgress.SetValue(true);
    App.StepFor(10.0);
    Ads()->AdInProgress.SetValue(false);
    EXPECT_NEAR(Audio->IconTimer(), 5.0f, 1.01f) << "the ten seconds under the ad are lost";
    struct Case {
        AdType Type;
        float Before;
        float After;
    };
    for (const Case c : {Case{AdType::Interstitial, 5.0f, 20.0f}, Case{AdType::Interstitial, 25.0f, 25.0f},
                         Case{AdType::Rewarded, 5.0f, 5.0f}}) {
        Audio->EnableAds();
        // Straight to the value before the success, as the timer would stand then.
        App.StepFor(0.0);
        const float before = Audio->IconTimer();
        Ads()->AdShowedSuccessfully.Execute(ShowedAdData(c.Type, 5.0f));
        const float after = Audio->IconTimer();
        if (c.Type == AdType::Rewarded)
            EXPECT_EQ(after, before);
        else
            EXPECT_EQ(after, std::max(before, 20.0f));
    }
}

TEST_F(AudioAds, AfterThreeClosesTheTicksEndAndFailedShowsDoNotCount) {
    ASSERT_TRUE(StartAds());
    AudioAdsSdk::Settings().PlaySeconds = 1.0;
    AudioAdsSdk::Settings().ShowFails = true;
    Audio->EnableAds();
    // 18 s runs past the first 15, so a show has been tried and has failed; the counter stays 0
    // because it counts closes.
    App.StepFor(18.0);
    EXPECT_EQ(Audio->IconShowCounter(), 0);
    EXPECT_TRUE(App.HasLog("Icon ad show failed with reason: ShowFailed"));
    AudioAdsSdk::Settings().ShowFails = false;
    App.StepFor(1.5);
    EXPECT_TRUE(AudioAdsSdk::IsPlaying()) << "the next tick tries again";
    // Room for the clip now playing and two more rounds: each round is a 30 s wait, a 1 s clip and
    // up to a tick of delay, taken as 32 s, so 2 x 32 + 2 = 66 s.
    App.StepFor(2.0 * 32.0 + 2.0);
    EXPECT_EQ(Audio->IconShowCounter(), 3);
    App.StepFor(1.5);
    EXPECT_TRUE(App.HasLog("Audio icon ad show limit reached"));
    // Longer than the 30 s interval, so a fourth ad would show here if the ticks still ran.
    App.StepFor(40.0);
    EXPECT_EQ(Audio->IconShowCounter(), 3);
    EXPECT_FALSE(AudioAdsSdk::IsPlaying());
}

TEST_F(AudioAds, NoAdsAtTheStartNeverStartsTheSdkAndDuringThePlayRemovesTheIconAd) {
    engine::PlayerPrefs::SetInt("NoAdsPurchased", 1);
    engine::PlayerPrefs::Save();
    ASSERT_TRUE(Start());
    App.StepFor(2.0);
    EXPECT_FALSE(AudioAdsSdk::IsInitialized());
    NewRun();
    // Without this the flag stored above would hold in the new run too, and StartAds would wait
    // for an icon ad that is not made.
    engine::PlayerPrefs::SetInt("NoAdsPurchased", 0);
    ASSERT_TRUE(StartAds());
    Audio->EnableAds();
    App.StepFor(16.0);
    ASSERT_TRUE(AudioAdsSdk::IsPlaying());
    // No frame is stepped after this, so the icon ad must be removed inside the SetValue call.
    Data->NoAdsPurchased.SetValue(true);
    EXPECT_FALSE(AudioAdsSdk::HasIconAd());
    EXPECT_FALSE(AudioAdsSdk::IsPlaying());
}

TEST_F(AudioAds, NoAdsArrivingWhileTheSdkStartsMakesNoIconAd) {
    // A 3 s start leaves time to set the flag before the SDK is ready, and the 4 s step then
    // outlasts it. The SDK still finishes its start; the log check rules out an ad made and then
    // removed.
    AudioAdsSdk::Settings().InitSeconds = 3.0;
    ASSERT_TRUE(Start());
    Data->NoAdsPurchased.SetValue(true);
    App.StepFor(4.0);
    EXPECT_TRUE(AudioAdsSdk::IsInitialized());
    EXPECT_FALSE(AudioAdsSdk::HasIconAd());
    EXPECT_FALSE(App.HasLog("Audio icon ad created"));
}

TEST_F(AudioAds, AFailedStartIsLoggedAlwaysAndLeavesNoIconAd) {
    AudioAdsSdk::Settings().InitFails = true;
    ASSERT_TRUE(Start());
    App.StepFor(1.0);
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "Audio ads SDK failed to start: 3 network unavailable"));
    EXPECT_FALSE(AudioAdsSdk::HasIconAd());
}

TEST_F(AudioAds, SettingsOutOfRangeAreLoggedByFileAndFieldAndTheDefaultsAreUsed) {
    auto config = std::make_shared<AudioAdsConfig>();
    // Three bad fields in one config: each must be logged and replaced on its own, 12 by TopLeft,
    // -5 by 30 and -1 by 3.
    config->iconPosition = static_cast<AudioAdIconPosition>(12);
    config->iconShowInterval = -5.0f;
    config->iconShowLimit = -1;
    engine::GameObject* object = engine::GameObject::Create("SpareAudioAds");
    object->SetActive(false);
    auto* spare = object->AddComponent<MAudioAds>();
    spare->SetUp(config, "");
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "AudioAdsConfig.json: iconPosition: 12"));
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "AudioAdsConfig.json: iconShowInterval"));
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "AudioAdsConfig.json: iconShowLimit"));
    EXPECT_EQ(spare->Config().IconPosition(), AudioAdIconPosition::TopLeft);
    EXPECT_EQ(spare->Config().IconShowInterval(), 30.0f);
    EXPECT_EQ(spare->Config().IconShowLimit(), 3);
}

TEST_F(AudioAds, TheStandInNeverWritesTheAppKey) {
    AudioAdsSdk::Initialize("app-key-that-stays-secret");
    std::ifstream in(platform::AdsLog::FilePath());
    std::stringstream text;
    text << in.rdbuf();
    // The call itself must be in the log, or the key's absence would also hold for an empty file.
    EXPECT_NE(text.str().find("AudioInitialize"), std::string::npos);
    EXPECT_EQ(text.str().find("app-key-that-stays-secret"), std::string::npos);
}

} // namespace
} // namespace game::test
