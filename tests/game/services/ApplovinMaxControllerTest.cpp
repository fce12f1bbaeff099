// The mediation wrapper over the stand-in SDK: its consent step (with the consent popup pressed by
// SDL pointer events in the launched game), load retries, the banner set-up, the key kept out of
// every log, and a malformed ad settings file.
#include "engine/device/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/modules/Prefs.h"
#include "framework/ui/UIM.h"
#include "game/config/MConfig.h"
#include "game/core/Events.h"
#include "game/screens/UIPGdrp.h"
#include "tests/game/services/AdsFixture.h"
#include "tests/game/world/PlayFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace game::test {
namespace {

using platform::AdMediationSdk;

class MediationWrapper : public AdsFixture {
protected:
    // Goes through Ads, so it may only be called after StartAds() has succeeded.
    ApplovinMaxController* Wrapper() const { return Ads->Controller(); }
    // Real times of the calls of one name in ads.log.
    std::vector<double> CallTimes(const std::string& call) const {
        std::vector<double> times;
        for (const std::string& line : AdsLogLines()) {
            // With exceptions switched off, a line that is not valid JSON yields a discarded
            // value, which is not an object and is skipped below.
            const nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
            if (json.is_object() && json.value("call", "") == call) times.push_back(json.value("t", 0.0));
        }
        return times;
    }
    // Reloading drops whatever is only in memory, so a flag that was set but not saved reads as
    // false. A missing key reads as false too; a caller that must tell the two apart has to ask
    // HasKey.
    static bool StoredGdpr() {
        engine::PlayerPrefs::Reload(); // what is on disk
        return tessmark::Prefs::GetBool(ApplovinMaxController::GDPR_PREFS_KEY, false);
    }
};

TEST_F(MediationWrapper, LoadFailuresWaitTwoFourThenEightSecondsAndALoadResetsTheCount) {
    Sdk().NoFill = true;
    // With no load delay, the gap between two load calls is the retry wait alone.
    Sdk().LoadDelaySeconds = 0.0;
    ASSERT_TRUE(StartAds());
    // Loads are due at about 0, 2, 6, 14 and 22 seconds; the last second is slack. The repeated 8
    // shows that the wait stops growing there.
    App.StepFor(2.0 + 4.0 + 8.0 + 8.0 + 1.0);
    const std::vector<double> loads = CallTimes("LoadRewarded");
    ASSERT_GE(loads.size(), 5u);
    const double waits[] = {2.0, 4.0, 8.0, 8.0};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(loads[i + 1] - loads[i], waits[i], 0.1) << "wait before load " << i + 2 << " (one frame each way besides)";
    EXPECT_GE(Wrapper()->RewardedLoadRetryAttempt(), 4);
    EXPECT_TRUE(App.HasLog("I got OnRewardedAdLoadFailedEvent: errorMessage=No Fill; errorCode=204"));
    Sdk().NoFill = false;
    // The next retry can be up to 8 seconds away, hence the limit of 9.
    ASSERT_TRUE(StepUntil([this] { return Ads->RewardedAvailable(); }, 9.0));
    // Leaves the wrapper two frames to handle the loaded event, which is what resets its count.
    App.StepFrames(2);
    EXPECT_EQ(Wrapper()->RewardedLoadRetryAttempt(), 0);
    EXPECT_TRUE(App.HasLog("I got OnRewardedAdLoadedEvent: adNetwork=simulated"));
}

TEST_F(MediationWrapper, TheSdkKeyIsASettingAndNeverLogged) {
    // An empty key would be found at position 0 of any text, which would make the searches below
    // meaningless.
    ASSERT_FALSE(Sdk().SdkKey.empty()) << "the shipped settings file gives a key";
    const std::string key = Sdk().SdkKey;
    ASSERT_TRUE(StartAds());
    ASSERT_TRUE(WaitForLoads());
    // Opened so that whatever this call logs is searched for the key as well.
    AdMediationSdk::ShowMediationDebugger();
    App.Step();
    EXPECT_TRUE(AdMediationSdk::HasSdkKey());
    EXPECT_EQ(AdsLogText().find(key), std::string::npos) << "not in ads.log";
    // The log may say that a key was given, but not which one.
    EXPECT_NE(AdsLogText().find("\"call\":\"SetSdkKey\",\"keyGiven\":\"true\""), std::string::npos);
    for (const engine::test::CapturedLog& line : App.Logs()) EXPECT_EQ(line.Message.find(key), std::string::npos) << line.Message;
}

TEST_F(MediationWrapper, TheBannerIsFixedSizeRefreshedEveryTenSecondsAndActiveOnlyOnceLoaded) {
    // Long enough that the check after half a second falls before the first load has finished.
    Sdk().LoadDelaySeconds = 2.0;
    Options.Dev = LogForcedOn();
    ASSERT_TRUE(StartAds());
    // Asked to show at start, before the banner has loaded: not active yet.
    App.StepFor(0.5);
    EXPECT_FALSE(Ads->BannerIsActive.Value());
    EXPECT_FALSE(AdMediationSdk::IsBannerOnScreen());
    ASSERT_TRUE(StepUntil([this] { return Ads->BannerIsActive.Value(); }, 3.0)) << "its first load makes it active";
    EXPECT_TRUE(AdMediationSdk::IsBannerOnScreen());
    const std::string log = AdsLogText();
    const size_t adaptive = log.find("\"key\":\"adaptive_banner\",\"value\":\"false\"");
    const size_t refresh = log.find("\"key\":\"ad_refresh_seconds\",\"value\":\"10\"");
    // Both must be found before their order is compared: npos is the largest size_t, so a missing
    // refresh entry would pass the less-than check.
    ASSERT_NE(adaptive, std::string::npos);
    ASSERT_NE(refresh, std::string::npos);
    EXPECT_LT(adaptive, refresh);
    // The checks follow without a step in between, so hiding must take effect within the call.
    Wrapper()->HideBannerAd().Execute();
    EXPECT_FALSE(Ads->BannerIsActive.Value());
    EXPECT_FALSE(AdMediationSdk::IsBannerOnScreen());
    EXPECT_TRUE(App.HasLog("[ApplovinMaxController]: Hiding banner ad"));
}

TEST_F(MediationWrapper, AMalformedAdSettingsFileNamesTheFileAndFieldAndKeepsTheRest) {
    const std::filesystem::path file = App.DataFolder() / "AdMediation.json";
    // Error is a text the logged error must contain: the bad field's name or, where the JSON is
    // cut off and no field can be named, the file name.
    struct Case {
        const char* Text;
        const char* Error;
    } cases[] = {
        {"{\"SdkKey\": 7, \"RewardedAdUnitId\": \"r-2\"}", "SdkKey"},
        {"{\"BannerPosition\": 12, \"RewardedAdUnitId\": \"r-2\"}", "BannerPosition"},
        {"{\"RewardedAdUnitId\": \"r-2\", ", "AdMediation.json"},
    };
    for (const Case& c : cases) {
        App.ClearLogs();
        { std::ofstream(file) << c.Text; }
        platform::AdMediationSettings settings;
        // Values set beforehand show that a rejected field leaves the old value alone and does not
        // reset it to a default.
        settings.SdkKey = "kept";
        settings.BannerPosition = 1;
        EXPECT_FALSE(settings.ReadFile(file)) << c.Text;
        EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "AdMediation.json")) << c.Text;
        EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, c.Error)) << c.Text;
        EXPECT_EQ(settings.SdkKey, "kept") << c.Text;
        EXPECT_EQ(settings.BannerPosition, 1) << c.Text;
    }
    // A fresh object, so that "r-2" can only have come from the file, although SdkKey in the same
    // file is unreadable.
    platform::AdMediationSettings partial;
    { std::ofstream(file) << "{\"SdkKey\": 7, \"RewardedAdUnitId\": \"r-2\"}"; }
    partial.ReadFile(file);
    EXPECT_EQ(partial.RewardedAdUnitId, "r-2") << "the readable fields still load";

    platform::AdMediationSettings forced;
    // The unknown entry makes the call return false, yet the good entries before it still apply.
    // "nofill=404" does two things: it turns NoFill on and sets the error code to 404.
    EXPECT_FALSE(forced.ApplySwitches("nofill=404,delay=2.5,displayfail,closeearly,neverclose,consent=2,bogus,consent=9"));
    EXPECT_TRUE(forced.NoFill && forced.DisplayFails && forced.CloseBeforeReward && forced.NeverCloses);
    EXPECT_EQ(forced.NoFillErrorCode, 404);
    EXPECT_DOUBLE_EQ(forced.LoadDelaySeconds, 2.5);
    EXPECT_EQ(forced.ConsentDialogState, 1) << "an out-of-range state keeps the previous one";
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "unknown switch \"bogus\""));
}

TEST_F(MediationWrapper, ConsentStatesAndTheStoredFlag) {
    // StoredBefore is the flag put on disk before the start, StoredAfter the one expected there
    // once the SDK is up.
    struct Case {
        const char* Name;
        bool ShowGdpr;
        bool StoredBefore;
        int DialogState;
        bool StoredAfter;
    } cases[] = {
        {"switch off: the flag is neither read nor written", false, false, 1, false},
        {"already accepted: no popup", true, true, 1, true},
        {"does not apply: stored without the popup, at once", true, false, 2, true},
    };
    bool first = true;
    for (const Case& c : cases) {
        // The first case uses the run the fixture has already set up; each later one needs a new
        // run.
        if (!first) NewRun();
        first = false;
        // Preferences outlive a run, so the flag one case stores would otherwise decide the next.
        engine::PlayerPrefs::DeleteAll();
        if (c.StoredBefore) tessmark::Prefs::SetBool(ApplovinMaxController::GDPR_PREFS_KEY, true);
        engine::PlayerPrefs::Save();
        Sdk().ShowGdpr = c.ShowGdpr;
        Sdk().ConsentDialogState = c.DialogState;
        // StartAds() waits for the SDK to be initialised, and nothing here presses a button. Its
        // success alone shows that the launch did not wait for the popup.
        ASSERT_TRUE(StartAds()) << c.Name << ": initialised without anyone pressing anything";
        auto* popup = tessmark::UIM::ResolveUIEntity<UIPGdrp>();
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->IsOpen.Value()) << c.Name;
        EXPECT_EQ(StoredGdpr(), c.StoredAfter) << c.Name;
        // StoredGdpr() gives false both for a missing key and for a stored false; this check makes
        // sure nothing was written at all.
        if (!c.ShowGdpr) {
            EXPECT_FALSE(engine::PlayerPrefs::HasKey(ApplovinMaxController::GDPR_PREFS_KEY)) << c.Name;
        }
        if (c.DialogState == 2) {
            EXPECT_TRUE(AdMediationSdk::HasUserConsent()) << c.Name;
        }
    }
}

// The launched game on a 540 x 960 screen, the consent popup pressed with the mouse.
class ConsentPopup : public PlayFixture {
protected:
    // The settings go in after the base set-up and before Start(), which the test calls itself.
    // The recorded links are static, so presses from an earlier test would upset the count of
    // three.
    void SetUp() override {
        PlayFixture::SetUp();
        platform::AdMediationSdk::Config().ShowGdpr = true;
        platform::AdMediationSdk::Config().ConsentDialogState = 1;
        engine::UrlOpener::ClearRecorded();
    }
    // Looked up anew on each call, so it gives the current run's popup after NewRun() as well. It
    // can be null early in a start, which PopupUp() allows for.
    UIPGdrp* Popup() const { return tessmark::UIM::ResolveUIEntity<UIPGdrp>(); }
    bool PopupUp() {
        return StepUntil([this] { return Popup() != nullptr && Popup()->IsOpen.Value(); }, 5.0);
    }
    engine::Vector2 At(engine::Button* button) const { return ScreenOf(button->GetGameObject()->GetComponent<engine::RectTransform>()); }
};

TEST_F(ConsentPopup, LinksOpenThePolicyEveryTimeAcceptFiresOnceAndTheLaunchGoesOn) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(PopupUp());
    App.StepFor(1.2); // the start cover has faded out
    EXPECT_FALSE(MAds::MaxSdkInitialised.Value()) << "the launch waits for the answer";
    const std::string policy = tessmark::Managers::Resolve<MConfig>()->Urls()->PrivacyPolicyUrl;
    ASSERT_FALSE(policy.empty());
    int accepted = 0;
    // The handler captures a local by reference, so the subscription must not outlive this test
    // body.
    engine::Disposable watch = Events::GDPRAccepted().Subscribe([&] { ++accepted; });

    Click(At(Popup()->LinkButton1()));
    Click(At(Popup()->LinkButton2()));
    Click(At(Popup()->LinkButton1()));
    ASSERT_EQ(engine::UrlOpener::Recorded().size(), 3u);
    for (const std::string& url : engine::UrlOpener::Recorded()) EXPECT_EQ(url, policy);
    EXPECT_TRUE(Popup()->IsOpen.Value()) << "the links leave the popup up";
    EXPECT_EQ(accepted, 0);

    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/consent-popup.png"));

    // Taken while the popup is up, and kept so that the second press lands on the same spot after
    // the first has been accepted.
    const engine::Vector2 accept = At(Popup()->AcceptButton());
    Click(accept);
    EXPECT_EQ(accepted, 1);
    Click(accept);
    EXPECT_EQ(accepted, 1) << "a second press does nothing";
    ASSERT_TRUE(StepUntil([] { return MAds::MaxSdkInitialised.Value(); }, 2.0));
    EXPECT_FALSE(Popup()->IsOpen.Value());
    EXPECT_TRUE(platform::AdMediationSdk::HasUserConsent());
    // Drops the values in memory, so the flag read next must have reached the disk.
    engine::PlayerPrefs::Reload();
    EXPECT_TRUE(tessmark::Prefs::GetBool(ApplovinMaxController::GDPR_PREFS_KEY, false)) << "flushed at once";
    ASSERT_TRUE(StepUntil(
        [] {
            // The manager may not be there yet while the game moves on, so null just means keep
            // waiting.
            MGameMode* mode = tessmark::Managers::Resolve<MGameMode>();
            return mode != nullptr && mode->CurrentGameMode.Value() == GameMode::ContinentGameplay;
        },
        10.0))
        << "the game goes on to the start continent";
    watch.Dispose();

    // The stored consent survives into the new run, and nothing is pressed this time. Initialising
    // within three seconds therefore shows that the flag was read and no answer was awaited.
    NewRun();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(StepUntil([] { return MAds::MaxSdkInitialised.Value(); }, 3.0)) << "the next start does not ask again";
    EXPECT_FALSE(Popup()->IsOpen.Value());
}

} // namespace
} // namespace game::test
