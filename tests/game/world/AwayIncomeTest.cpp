// Away income on the real main scene: when it waits, what it pays, and what it does without its popup.
#include "engine/core/Object.h"
#include "framework/modules/DateTime.h"
#include "game/core/MGameMode.h"
#include "framework/ui/UIM.h"
#include "game/screens/UIPOfflineIncomePopup.h"
#include "game/world/MOfflineIncome.h"
#include "tests/game/world/MainSceneFixture.h"

namespace game::test {
namespace {

// Each test starts on a running main scene with continent 0 Active, in continent gameplay, at
// level 1 with the upgrade tutorial done. That meets the level and tutorial conditions, so a test
// only has to choose the time away.
class AwayIncome : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        ASSERT_TRUE(Start());
        ASSERT_NE(Activate(0), nullptr);
        App.StepFrames(2);
        tessmark::Managers::Resolve<MGameMode>()->CurrentGameMode.SetValue(GameMode::ContinentGameplay);
        Income = tessmark::Managers::Resolve<MOfflineIncome>();
        ASSERT_NE(Income, nullptr);
        // The upgrade tutorial comes later; a player past it, at level 1.
        Data->UpgradeTutorialCompleted.SetValue(true);
        Data->CCData->Level = 1;
    }

    // Puts the stamp the given number of seconds before now, so 3600 reads as an hour away; a
    // negative value puts it in the future. The stamp keeps the kind of the current time.
    void AwayFor(double seconds) {
        const tessmark::DateTime now = tessmark::DateTime::Now();
        Data->CCData->SetLastActiveTime(
            tessmark::DateTime(now.Ticks() - static_cast<int64_t>(seconds * tessmark::DateTime::TicksPerSecond), now.Kind()));
    }

    MOfflineIncome* Income = nullptr;
};

TEST_F(AwayIncome, WaitsOnlyPastTheMinimumTimeAwayAfterTheTutorialAndAboveLevelZero) {
    struct Case {
        double Away;
        int Level;
        bool Tutorial;
        bool Pending;
    };
    // 600 s does not wait and 601 s does, so the limit itself is excluded. The two rows with a
    // full day away fail one condition each, level 0 and then the unfinished tutorial: a long
    // absence alone is not enough.
    const Case cases[] = {
        {600.0, 1, true, false}, {601.0, 1, true, true}, {86400.0, 0, true, false},
        {86400.0, 1, false, false}, {-3600.0, 1, true, false}, // a stamp in the future: no time away
    };
    for (const Case& c : cases) {
        AwayFor(c.Away);
        Data->CCData->Level = c.Level;
        Data->UpgradeTutorialCompleted.SetValue(c.Tutorial);
        EXPECT_EQ(Income->HasPendingOfflineIncome(*Data->CCData), c.Pending) << c.Away << " s, level " << c.Level;
    }
}

TEST_F(AwayIncome, ExperienceRisesTowardsItsCapAndTheMoneyIsPaidOnce) {
    App.Step(); // the level's need follows the level set up
    const double need = Meta->CCPointsToCompleteLevel;
    ASSERT_GT(need, 0.0);
    struct Case {
        double Progress; // share of the level before
        bool Multiplied;
        double After;    // share after
    };
    // An hour away is half of the two hours paid at most.
    const Case cases[] = {{0.2, false, 0.45}, {0.2, true, 0.575}, {0.9, false, 0.95}, {0.96, false, 0.96}};
    for (const Case& c : cases) {
        Data->CCData->CurrentLevelProgress = need * c.Progress;
        App.Step();
        const double money = Data->CCData->Money;
        Income->HandOutIncome(MOfflineIncome::TimeSpan(3600LL * tessmark::DateTime::TicksPerSecond), 100.0, c.Multiplied);
        EXPECT_NEAR(Data->CCData->CurrentLevelProgress / need, c.After, 1e-5) << c.Progress << (c.Multiplied ? " x3" : "");
        EXPECT_NEAR(Data->CCData->Money - money, c.Multiplied ? 300.0 : 100.0, 1e-6);
        EXPECT_FALSE(Income->HasPendingOfflineIncome(*Data->CCData)) << "paid: the stamp is now";
    }
}

TEST_F(AwayIncome, WithoutItsPopupNothingIsPaidAndTheIncomeKeepsWaiting) {
    UIPOfflineIncomePopup* popup = nullptr;
    StepUntil([&] { return (popup = tessmark::UIM::ResolveUIEntity<UIPOfflineIncomePopup>()) != nullptr; }, 5.0);
    ASSERT_NE(popup, nullptr);
    engine::Object::Destroy(popup->GetGameObject());
    // The popup must be gone from the UI manager before the check runs, or the income could still
    // be offered in it.
    App.Step();
    ASSERT_EQ(tessmark::UIM::ResolveUIEntity<UIPOfflineIncomePopup>(), nullptr);
    AwayFor(3600.0);
    const double money = Data->CCData->Money;
    // Cleared so that the error found below can only come from CheckForActivation.
    App.ClearLogs();
    Income->CheckForActivation();
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "away-income popup"));
    EXPECT_EQ(Data->CCData->Money, money);
    EXPECT_TRUE(Income->HasPendingOfflineIncome(*Data->CCData));
}

TEST_F(AwayIncome, ADayAwayIsPaidAsTheLongestTimeAndOpensThePopupWithThatOffer) {
    UIPOfflineIncomePopup* popup = nullptr;
    StepUntil([&] { return (popup = tessmark::UIM::ResolveUIEntity<UIPOfflineIncomePopup>()) != nullptr; }, 5.0);
    ASSERT_NE(popup, nullptr);
    AwayFor(86400.0);
    Income->CheckForActivation();
    EXPECT_TRUE(popup->IsOpen.Value());
    // 86400 s is cut to 7200 s, so the offer equals that of two hours.
    EXPECT_DOUBLE_EQ(popup->X1Amount(), Meta->CalculateOfflineIncome(7200.0));
}

} // namespace
} // namespace game::test
