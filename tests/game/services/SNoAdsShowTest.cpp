// The offer the game makes by itself: 5 s after the ad-reward roulette closes for the second time
// in a run, and again 500 s after that, only while no-ads is not bought; nothing for a player who
// bought it before the run.
#include "engine/ui/Button.h"
#include "engine/core/Time.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/screens/UIPAdRewards.h"
#include "game/screens/UIPNoAdsPopup.h"
#include "game/services/SNoAdsShow.h"
#include "tests/game/world/PlayFixture.h"

namespace game::test {
namespace {

class NoAdsShow : public PlayFixture {
protected:
    bool PlayAndFind() {
        if (!Play()) return false;
        System = engine::FindObjectOfType<SNoAdsShow>();
        Roulette = tessmark::UIM::ResolveUIEntity<UIPAdRewards>();
        Popup = tessmark::UIM::ResolveUIEntity<UIPNoAdsPopup>();
        return System != nullptr && Roulette != nullptr && Popup != nullptr &&
               StepUntil([this] { return System->Initialized.Value(); }, 5.0);
    }
    // The roulette shown and closed again, as after an ad break.
    void OpenAndCloseRoulette() {
        tessmark::TaskExtension::RunParallel(Roulette->Show(false));
        App.StepFor(0.5);
        tessmark::TaskExtension::RunParallel(Roulette->Hide(false));
        App.Step();
    }
    void ClosePopup() {
        tessmark::TaskExtension::RunParallel(Popup->Hide(false));
        App.Step();
    }
    // Long waits in one-second frames (the engine's clamp lets them through).
    void Wait(double seconds) {
        engine::Time::SetMaximumDeltaTime(1.0f);
        App.StepFor(seconds, 1.0);
        engine::Time::SetMaximumDeltaTime(1.0f / 3.0f);
    }

    SNoAdsShow* System = nullptr;
    UIPAdRewards* Roulette = nullptr;
    UIPNoAdsPopup* Popup = nullptr;
};

TEST_F(NoAdsShow, TheSecondCloseOfTheRouletteOpensTheOfferFiveSecondsLaterAndAgainFiveHundredSecondsAfter) {
    ASSERT_TRUE(PlayAndFind());
    OpenAndCloseRoulette();
    App.StepFor(10.0);
    EXPECT_FALSE(Popup->IsOpen.Value()) << "one close is not enough";
    OpenAndCloseRoulette();
    App.StepFor(4.9);
    EXPECT_FALSE(Popup->IsOpen.Value());
    App.StepFor(0.2);
    ASSERT_TRUE(Popup->IsOpen.Value());
    ClosePopup();
    Wait(499.0);
    EXPECT_FALSE(Popup->IsOpen.Value());
    App.StepFor(1.1);
    ASSERT_TRUE(Popup->IsOpen.Value()) << "the second showing";
    ClosePopup();
    // Twice a run, however often the roulette closes.
    OpenAndCloseRoulette();
    OpenAndCloseRoulette();
    App.StepFor(10.0);
    EXPECT_FALSE(Popup->IsOpen.Value());
}

TEST_F(NoAdsShow, TakingTheOfferBeforeTheSecondShowingCancelsIt) {
    ASSERT_TRUE(PlayAndFind());
    System->_secondsSinceStartupToSecondShow = 30;
    OpenAndCloseRoulette();
    OpenAndCloseRoulette();
    App.StepFor(5.1);
    ASSERT_TRUE(Popup->IsOpen.Value());
    App.StepFor(0.5);
    Click(ScreenOf(Popup->BuyButton()->GetGameObject()->GetComponent<engine::RectTransform>()));
    ASSERT_TRUE(Data->NoAdsPurchased.Value());
    Wait(40.0);
    EXPECT_FALSE(Popup->IsOpen.Value());
}

TEST_F(NoAdsShow, ABuyerFromAnEarlierRunIsNeverOffered) {
    engine::PlayerPrefs::SetInt("NoAdsPurchased", 1);
    engine::PlayerPrefs::Save();
    ASSERT_TRUE(PlayAndFind());
    OpenAndCloseRoulette();
    OpenAndCloseRoulette();
    OpenAndCloseRoulette();
    App.StepFor(10.0);
    EXPECT_FALSE(Popup->IsOpen.Value());
}

} // namespace
} // namespace game::test
