#include "game/app/AppLoader.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/app/LoadingScreen.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/JsonSerializer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/ui/UIManager.h"
#include "game/save/MData.h"
#include "game/core/MGameplayTime.h"
#include "game/core/MPool.h"
#include "game/feedback/MSound.h"
#include "game/feedback/MVibrations.h"
#include "tests/game/app/AppStartFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::test {
namespace {

using StartUp = AppStartFixture;

// The group that fades in at the start. The group on the loader's own object is another one, and
// that fades out at the end.
engine::CanvasGroup* Elements(AppLoader* loader) {
    return loader->GetGameObject()->FindChild("Elements")->GetComponent<engine::CanvasGroup>();
}
// Measures the laid-out rectangle, so the tests see the width on screen and not just the stored
// progress. The path of child names must exist, as no step is checked for null.
float FillWidth(AppLoader* loader) {
    return loader->GetGameObject()->FindChild("Elements")->FindChild("LoadingBarBack")->FindChild("LoadingBarFill")
        ->GetComponent<engine::RectTransform>()->GetRect().width;
}

TEST_F(StartUp, ProgressIsClampedAndSetsTheFillsShareOfTheBar) {
    Launch();
    AppLoader* loader = Loader();
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(AppLoader::IsLoadingFromLoadingScene);
    EXPECT_FLOAT_EQ(loader->MaxWidth(), LoadingScreen::BAR_WIDTH);
    // Values outside 0 to 1 are pulled to the nearer end: -0.2 gives an empty bar and 1.7 a full
    // one, while 0.25 gives a quarter of the width.
    struct Case {
        float Progress, Stored, Width;
    } cases[] = {{-0.2f, 0.0f, 0.0f}, {1.7f, 1.0f, LoadingScreen::BAR_WIDTH}, {0.25f, 0.25f, LoadingScreen::BAR_WIDTH / 4}};
    for (const Case& c : cases) {
        loader->SetProgress(c.Progress);
        EXPECT_FLOAT_EQ(loader->CurrentProgress(), c.Stored) << c.Progress;
        EXPECT_FLOAT_EQ(FillWidth(loader), c.Width) << c.Progress;
    }
}

TEST_F(StartUp, TheWholeStartUpIsWrittenToDiskOnceWhenTheGameIsInitialized) {
    // The counter is compared with its value before the launch, so earlier writes do not count.
    const uint64_t syncsBefore = engine::AtomicFile::SyncCount();
    Launch();
    ASSERT_TRUE(StepUntil([] { return AppCore::APP_INITIALIZED.Value(); }, 10.0));
    // One write: the file's fsync and its folder's.
    EXPECT_EQ(engine::AtomicFile::SyncCount() - syncsBefore, 2u);
    // With a save still pending, the two syncs would not be the whole cost of the start-up.
    EXPECT_FALSE(engine::PlayerPrefs::IsSavePending());
    // Dropping the loaded values makes the key checks below speak for the file.
    engine::PlayerPrefs::Reload();
    for (const char* key : {"UserId", "FirstLaunch", "DailyRewardsData", "version"})
        EXPECT_TRUE(engine::PlayerPrefs::HasKey(key)) << key << " is on disk";
}

TEST_F(StartUp, TheLoaderRunsItsTimelineLoadsTheMainSceneAndLeaves) {
    Launch();
    AppLoader* loader = Loader();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->CurrentProgress(), 0.0f);
    EXPECT_EQ(Elements(loader)->Alpha, 0.0f);

    App.StepFor(0.1);
    EXPECT_EQ(Elements(loader)->Alpha, 0.0f); // the 0.15 s settle
    // Now 0.4 s in, about 0.25 s after the settle, so the fade must be under way but not finished.
    // The wide bounds leave room for frame steps.
    App.StepFor(0.3);
    const float midFade = Elements(loader)->Alpha;
    EXPECT_GT(midFade, 0.2f);
    EXPECT_LT(midFade, 0.9f);
    // Neither the consent question nor the main scene may come before the elements have faded in.
    EXPECT_EQ(platform::ConsentModule::Instance().TimesAsked(), 0);
    EXPECT_EQ(engine::SceneManager::GetSceneByName(AppLoader::MAIN_SCENE), nullptr);

    ASSERT_TRUE(StepUntil([] { return platform::ConsentModule::Instance().TimesAsked() == 1; }, 1.0));
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetSceneByName(AppLoader::MAIN_SCENE) != nullptr; }, 1.0));
    EXPECT_EQ(Elements(loader)->Alpha, 1.0f);

    std::vector<float> progress;
    // Starts at 1 so that the final check fails if no fade-out was ever sampled.
    float fadeOut = 1.0f;
    ASSERT_TRUE(StepUntil([&] {
        // Sampled at each step while the loader lives; once it is gone, the last values seen
        // remain for the checks.
        if (AppLoader* live = Loader()) {
            progress.push_back(live->CurrentProgress());
            fadeOut = live->GetComponent<engine::CanvasGroup>()->Alpha;
        }
        return LoadingSceneGone();
    }, 10.0));
    EXPECT_TRUE(AppCore::APP_INITIALIZED.Value());
    EXPECT_TRUE(MAds::MaxSdkInitialised.Value());
    EXPECT_TRUE(platform::AdMediationSdk::HasUserConsent());
    EXPECT_FALSE(platform::AdMediationSdk::IsAgeRestrictedUser());
    EXPECT_TRUE(platform::AppAnalytics::IsAnalyticsCollectionEnabled());
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Info, "app analytics collection enabled"));
    EXPECT_EQ(LaunchLogs(), 1u);
    ASSERT_FALSE(progress.empty());
    // The bar may stand still but must not run backwards.
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]) << i;
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(fadeOut, 0.0f);
    EXPECT_NE(engine::SceneManager::GetSceneByName(AppLoader::MAIN_SCENE), nullptr);

    App.StepFor(1.0);
    EXPECT_EQ(LaunchLogs(), 1u); // once per run, by the loader only
}

TEST_F(StartUp, WhileTheSdkNeverReportsTheBarWaitsAtNineTenths) {
    // A negative delay stands for an SDK that doesn't report at all; it must be set before the
    // launch.
    platform::AdMediationSdk::InitConfig().InitDelaySeconds = -1.0;
    Launch();
    App.StepFor(8.0);
    ASSERT_NE(Loader(), nullptr);
    // The game itself is ready, so what holds back the bar and the launch log is the SDK alone.
    EXPECT_TRUE(AppCore::APP_INITIALIZED.Value());
    EXPECT_FLOAT_EQ(Loader()->CurrentProgress(), AppLoader::WAITING_PROGRESS);
    EXPECT_EQ(LaunchLogs(), 0u);
}

TEST_F(StartUp, AMainSceneReadyEarlyRunsTheBarFromWhereItStandsToTheEnd) {
    platform::AdMediationSdk::InitConfig().InitDelaySeconds = 1.5;
    Launch();
    ASSERT_TRUE(StepUntil([] { return platform::AdMediationSdk::IsInitialized(); }, 5.0));
    // The SDK is ready before the bar has got far, so the rest must be covered from this point
    // without a jump.
    const float standing = Loader()->CurrentProgress();
    EXPECT_GT(standing, 0.1f);
    EXPECT_LT(standing, 0.6f);
    App.StepFor(0.2);
    // After 0.2 s the bar has gained more than 0.2 but has not arrived; after 0.2 s more it is
    // full and the fade-out has begun. The closing run thus takes between 0.2 and 0.4 s.
    EXPECT_GT(Loader()->CurrentProgress(), standing + 0.2f);
    EXPECT_LT(Loader()->CurrentProgress(), 1.0f);
    App.StepFor(0.2);
    ASSERT_NE(Loader(), nullptr);
    EXPECT_EQ(Loader()->CurrentProgress(), 1.0f);
    EXPECT_LT(Loader()->GetComponent<engine::CanvasGroup>()->Alpha, 1.0f);
    ASSERT_TRUE(StepUntil(LoadingSceneGone, 1.0));
}

TEST_F(StartUp, ConsentIsAskedOnceAndItsAnswerRemembered) {
    platform::ConsentModule::Config().PlayerAnswer = false;
    platform::ConsentModule::Config().AskSeconds = 2.0;
    Launch();
    // After two seconds the question is still open, because the fade-in came before it.
    App.StepFor(2.0);
    EXPECT_TRUE(platform::ConsentModule::Instance().IsFlowRunning());
    EXPECT_EQ(engine::SceneManager::GetSceneByName(AppLoader::MAIN_SCENE), nullptr); // the flow holds the start
    ASSERT_TRUE(StepUntil(LoadingSceneGone, 10.0));
    EXPECT_EQ(platform::ConsentModule::Instance().TimesAsked(), 1);
    EXPECT_FALSE(platform::AdMediationSdk::HasUserConsent());

    // The new run keeps the stored data but counts questions from zero, so the 0 below means that
    // the refusal came from storage.
    NewRun();
    platform::ConsentModule::Config().PlayerAnswer = true; // would say yes, but is not asked again
    Launch();
    ASSERT_TRUE(StepUntil(LoadingSceneGone, 10.0));
    EXPECT_EQ(platform::ConsentModule::Instance().TimesAsked(), 0);
    EXPECT_FALSE(platform::AdMediationSdk::HasUserConsent());
    EXPECT_EQ(LaunchLogs(), 1u);
}

TEST_F(StartUp, AFailedAnalyticsCheckIsOnlyLogged) {
    platform::AppAnalytics::Config().CheckAnswer = platform::DependencyStatus::UnavailableMissing;
    Launch();
    ASSERT_TRUE(StepUntil(LoadingSceneGone, 10.0));
    // The failure shows as an error line with the status number and leaves collection off, yet the
    // loader finishes and the launch is logged once.
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "app analytics dependencies: status 3"));
    EXPECT_FALSE(platform::AppAnalytics::IsAnalyticsCollectionEnabled());
    EXPECT_EQ(LaunchLogs(), 1u);
}

TEST_F(StartUp, ASecondRunOfTheWholeGameReadsBackWhatTheFirstStored) {
    // Must be set before the launch; the summary count below depends on it.
    Options.Continents = true;
    Launch();
    ASSERT_TRUE(StepUntil(LoadingSceneGone, 10.0));
    MData* data = tessmark::Managers::Resolve<MData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->SummaryCount(), 4u); // every shipped continent, the coming-soon one too
    EXPECT_NE(tessmark::Managers::Resolve<tessmark::UIManager>(), nullptr);
    EXPECT_NE(tessmark::Managers::Resolve<MSound>(), nullptr);
    EXPECT_NE(tessmark::Managers::Resolve<MVibrations>(), nullptr);
    EXPECT_NE(tessmark::Managers::Resolve<MGameplayTime>(), nullptr);
    EXPECT_NE(tessmark::Managers::Resolve<MPool>(), nullptr);
    for (const engine::test::CapturedLog& line : App.Logs()) {
        if (line.Level != engine::LogLevel::Error) continue;
        // Errors about unregistered operations are tolerated here; another error line fails the
        // test and is printed.
        EXPECT_NE(line.Message.find("operation is not registered"), std::string::npos) << line.Message;
    }
    ASSERT_NE(data->CCData, nullptr);
    data->CCData->WasLaunchedBefore = true;
    // 999.25 has an exact binary form, so the later comparison can ask for equality.
    data->CCData->Money = 999.25;
    data->CCData->RoadsData = {{1, 0, 1}};
    data->Crystals.SetValue(17);
    const int continentId = data->CCData->ContinentId;
    // Nothing here calls a save: the test counts on the pause to store the changed record before
    // it is read back below.
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    const std::string stored = engine::PlayerPrefs::GetString(MData::ContinentKey(continentId));

    NewRun();
    Launch();
    ASSERT_TRUE(StepUntil(LoadingSceneGone, 10.0));
    // Resolved again because the earlier pointer belongs to the run that has ended.
    data = tessmark::Managers::Resolve<MData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Crystals.Value(), 17);
    ASSERT_EQ(data->CCData->ContinentId, continentId);
    EXPECT_EQ(data->CCData->Money, 999.25);
    // Comparing the whole text also covers the roads and the fields that have no check of their
    // own.
    EXPECT_EQ(engine::JsonSerializer::ToJson(*data->CCData), stored);
    EXPECT_FALSE(App.HasLog(engine::LogLevel::Error, "stored record"));
}

} // namespace
} // namespace game::test
