// The choice event popup in the real game, its answers pressed by the mouse: a free answer that
// flies, grants and survives a kill; the rewarded answer through a watched, a not-watched and a
// not-loaded stand-in advertisement; the gameplay clock and the interstitial blocker through the
// show; the popups it closes; answers without the gift effects; and configurations that cannot make
// an event.
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/MGiftFxSpawn.h"
#include "game/progression/MoneyGift.h"
#include "game/screens/UIPDailyRewards.h"
#include "game/screens/UIPSettingsPopUp.h"
#include "tests/game/progression/ChoiceEventsFixture.h"

namespace game::test {
namespace {

// Drives the choice event popup through a running game, from the show over an answer to the grant
// and the hide. An event is opened either by the game's schedule or directly by a test through
// Show, and answers count only once UntilAnswersActive has seen them react. Features, event
// configuration and the first advertisement settings are changed before the game is played, so
// that the run starts with them. Each test then compares what the popup shares with the rest of
// the game, namely the balance, the crystals, the interstitial blocker and the gameplay clock,
// with what it read earlier.
class ChoiceEventPopup : public ChoiceEventsFixture {
protected:
    // The cast gives null both for a missing gift and for a gift of another kind, and either
    // counts as 0. A test that needs a money gift therefore has to check that the result is above
    // 0, or its later comparison of balances would prove nothing.
    static double MoneyOf(const std::shared_ptr<GiftBase>& gift) {
        const auto* money = dynamic_cast<const MoneyGift*>(gift.get());
        return money != nullptr ? money->Value() : 0.0;
    }
    // An event opened by the popup itself, the schedule kept far away.
    bool PlayAndOpenDirectly() {
        // Has to come before PlayAtLevel. With an interval of 100000 the schedule does not come
        // due within the short times these tests step, so the event on screen is the one Show
        // opened.
        SetFeatures([](FeaturesConfig& f) {
            f.EnableChoiceEvents = true;
            f.ChoiceEventsInterval = 100000;
        });
        if (!PlayAtLevel(1)) return false;
        // RunParallel does not wait for the show to end, so the wait below steps the game until
        // the answers react.
        tessmark::TaskExtension::RunParallel(Popup()->Show(true));
        return UntilAnswersActive(2.0);
    }
};

TEST_F(ChoiceEventPopup, AFreeAnswerFliesItsGiftThenGrantsItOnceAndAKillRightAfterwardsKeepsIt) {
    ASSERT_TRUE(PlayAtLevel(1));
    // Two seconds of slack are added to the interval, so the wait does not hang on the exact frame
    // in which the schedule comes due.
    ASSERT_TRUE(StepUntil([] { return PopupOpen(); }, kInterval + 2.0)) << "the schedule opens it";
    // The show: answers not yet active, interstitials held back, the game still running.
    EXPECT_FALSE(Popup()->AnswersActive());
    EXPECT_TRUE(Blocked());
    EXPECT_FALSE(Clock()->IsPaused());
    // Still inside the one-second show. The next wait allows 0.5 s more, so the answers have to
    // react by about 1.3 s after the opening.
    App.StepFor(0.8);
    EXPECT_FALSE(Popup()->AnswersActive()) << "the show lasts a second";
    EXPECT_FALSE(Clock()->IsPaused());
    ASSERT_TRUE(UntilAnswersActive(0.5));
    EXPECT_FALSE(Blocked()) << "interstitials may come once the answers react";
    // The clock stops only now, together with the answers becoming active, and not when the popup
    // opens.
    EXPECT_TRUE(Clock()->IsPaused());
    ASSERT_TRUE(Device.SaveScreenshot(Shot("choice_event")));

    const std::string text = Popup()->EventText()->GetText();
    // Has to stop the test on failure, because back() on an empty string is undefined.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), ':');
    EXPECT_NE(Popup()->EventImage()->GetSprite(), nullptr);
    const std::vector<UIEEventChoice*>& choices = Popup()->Choices();
    // The indexed checks below rely on this size. Slot 0 is the rewarded answer with two gifts,
    // slots 1 and 2 are the free ones with a single gift.
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_TRUE(choices[0]->AdLookShown());
    EXPECT_TRUE(choices[0]->SecondGiftShown());
    EXPECT_TRUE(choices[0]->PlusShown());
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_FALSE(choices[i]->AdLookShown()) << i;
        EXPECT_FALSE(choices[i]->SecondGiftShown()) << i;
        EXPECT_FALSE(choices[i]->PlusShown()) << i;
        EXPECT_FALSE(choices[i]->ChoiceText()->GetText().empty()) << i;
    }
    // Balance and gift are both read before the press, since the later checks need the state from
    // before the grant. The comparison during the flight is exact, so nothing else may pay in
    // between.
    const double before = Money();
    const double gift = MoneyOf(choices[1]->Gift1());
    ASSERT_GT(gift, 0.0);
    EXPECT_EQ(choices[1]->Gift1DescriptionText()->GetText(), choices[1]->Gift1()->Description());

    Answer(1);
    App.StepFor(0.3);
    EXPECT_EQ(Money(), before) << "granted when the icons land";
    // The answers stop reacting while the icons are still in flight, so a second press meets
    // inactive answers before the first one has paid.
    EXPECT_FALSE(Popup()->AnswersActive());
    ASSERT_TRUE(StepUntil([] { return !PopupOpen(); }, 2.0));
    // Checked as soon as the popup is seen closed, so the grant must not come later than the hide.
    EXPECT_NEAR(Money(), before + gift, 1e-6);
    EXPECT_FALSE(Clock()->IsPaused()) << "the game runs again from the hide";
    const double paid = Money();
    NewRun(); // killed: nothing more was saved
    // The test saves nothing itself before the restart. A balance equal to the paid one shows that
    // the answer stored it, and a second grant on loading would raise it by another gift.
    ASSERT_TRUE(Play());
    EXPECT_NEAR(Money(), paid, 1e-6) << "stored with the answer, and paid once";
}

TEST_F(ChoiceEventPopup, TheRewardedAnswerPaysBothGiftsOnlyAfterAWatchedAdvertisement) {
    platform::AdMediationSdk::Config().AdSeconds = 1.0;
    // Set before the game starts, so that no advertisement is loaded by the time of the first
    // press.
    platform::AdMediationSdk::Config().NoFill = true;
    ASSERT_TRUE(PlayAndOpenDirectly());
    UIEEventChoice* rewarded = Popup()->Choices()[0];
    // Money and crystals are read once and serve all three attempts, because the first two must
    // leave both unchanged.
    const double money = Money();
    const int crystals = Data->Crystals.Value();

    // No advertisement loaded: the press is dropped.
    ASSERT_FALSE(Ads()->RewardedAvailable());
    Answer(0);
    App.StepFor(0.5);
    EXPECT_FALSE(Ads()->AdInProgress.Value());
    EXPECT_TRUE(Popup()->AnswersActive());

    // One closed before its reward: nothing is paid and every answer still reacts.
    platform::AdMediationSdk::Config().NoFill = false;
    // Set before the wait for a loaded advertisement, so the one that is shown next already closes
    // without its reward.
    platform::AdMediationSdk::Config().CloseBeforeReward = true;
    ASSERT_TRUE(StepUntil([] { return Ads()->RewardedAvailable(); }, 60.0)) << "the wrapper loads again";
    Answer(0);
    // The start has to be seen first. Without this wait, the next one would succeed at once if the
    // advertisement had never begun.
    ASSERT_TRUE(StepUntil([] { return Ads()->AdInProgress.Value(); }, 1.0));
    ASSERT_TRUE(StepUntil([] { return !Ads()->AdInProgress.Value(); }, 4.0));
    App.StepFor(0.5);
    EXPECT_TRUE(PopupOpen());
    EXPECT_TRUE(Popup()->AnswersActive());
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Data->Crystals.Value(), crystals);

    // Watched to the end: both gifts.
    platform::AdMediationSdk::Config().CloseBeforeReward = false;
    // A further advertisement has to be available for the third attempt, or the press would be
    // dropped as in the first.
    ASSERT_TRUE(StepUntil([] { return Ads()->RewardedAvailable(); }, 60.0));
    const double gift = MoneyOf(rewarded->Gift1());
    ASSERT_GT(gift, 0.0);
    ASSERT_NE(rewarded->Gift2(), nullptr);
    Answer(0);
    ASSERT_TRUE(StepUntil([] { return !PopupOpen(); }, 5.0));
    // The money gift, and the small reward the manager gives for the time an ad was watched.
    EXPECT_GE(Money(), money + gift - 1e-6);
    // The extra for watching must stay below one percent of the gift: for a gift of 1000 the
    // balance may rise by less than 1010.
    EXPECT_LT(Money(), money + gift * 1.01);
    EXPECT_EQ(Data->Crystals.Value(), crystals + 10) << "GiftCrystalsSmall";
}

TEST_F(ChoiceEventPopup, AShowCutShortStillLetsTheInterstitialsAndTheClockGo) {
    ASSERT_TRUE(PlayAtLevel(0)); // no schedule at level 0
    tessmark::TaskExtension::RunParallel(Popup()->Show(true));
    // Cuts into the show at 0.3 s of its one second, while interstitials are still held back.
    App.StepFor(0.3);
    ASSERT_TRUE(Blocked());
    tessmark::TaskExtension::RunParallel(Popup()->Hide(false));
    App.StepFrames(3);
    EXPECT_FALSE(PopupOpen());
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(Clock()->IsPaused());
    // Carries the time to about 1.8 s after the opening, well past the moment the show would have
    // ended. A show that went on after the hide would reveal itself here by a paused clock.
    App.StepFor(1.5);
    EXPECT_FALSE(Blocked()) << "the cut show never ends late";
    EXPECT_FALSE(Clock()->IsPaused());
}

TEST_F(ChoiceEventPopup, OpeningClosesTheDailyRewardsAndTheSettingsPopups) {
    SetFeatures([](FeaturesConfig& f) { f.ChoiceEventsInterval = 100000; });
    ASSERT_TRUE(PlayAtLevel(1));
    auto* daily = tessmark::UIM::ResolveUIEntity<UIPDailyRewards>();
    if (daily == nullptr) {
        // Made when first asked for.
        ASSERT_TRUE(StepUntil([] { return tessmark::UIM::ResolveUIEntity<UIPDailyRewards>() != nullptr; }, 6.0));
        daily = tessmark::UIM::ResolveUIEntity<UIPDailyRewards>();
    }
    auto* settings = tessmark::UIM::ResolveUIEntity<UIPSettingsPopUp>();
    ASSERT_NE(settings, nullptr);
    tessmark::TaskExtension::RunParallel(daily->Show(true));
    tessmark::TaskExtension::RunParallel(settings->Show(true));
    App.StepFor(0.5);
    // Both popups must really be open first, otherwise finding them closed later would say nothing
    // about the event popup.
    ASSERT_TRUE(daily->IsOpen.Value());
    ASSERT_TRUE(settings->IsOpen.Value());
    tessmark::TaskExtension::RunParallel(Popup()->Show(true));
    App.StepFrames(2);
    EXPECT_FALSE(daily->IsOpen.Value());
    EXPECT_FALSE(settings->IsOpen.Value());
    EXPECT_TRUE(PopupOpen());
}

TEST_F(ChoiceEventPopup, WithoutTheGiftEffectsAnAnswerGrantsAtOnceAndCloses) {
    ASSERT_TRUE(PlayAndOpenDirectly());
    // Switched off only after the popup is up. The next line makes sure that an inactive manager
    // is no longer resolved, which is the condition this test depends on.
    tessmark::Managers::Resolve<MGiftFxSpawn>()->GetGameObject()->SetActive(false);
    ASSERT_EQ(tessmark::Managers::Resolve<MGiftFxSpawn>(), nullptr);
    const double before = Money();
    const double gift = MoneyOf(Popup()->Choices()[1]->Gift1());
    Answer(1);
    // The test steps no time of its own between the press and this check, so the grant has to
    // happen with the press and not with the hide.
    EXPECT_NEAR(Money(), before + gift, 1e-6) << "no flight to wait for";
    ASSERT_TRUE(StepUntil([] { return !PopupOpen(); }, 1.0));
}

TEST_F(ChoiceEventPopup, AConfigurationThatCannotMakeAnEventIsNamedAndShowsNoPopup) {
    struct Case {
        const char* Error;
        std::function<void(ChoiceEventsConfig&)> Change;
    };
    // Pairs the message expected in the log with the change that provokes it. The message also
    // labels the checks in the loop, since every case fails on the same lines.
    const std::vector<Case> cases{
        {"ChoiceEventsConfig.json: _tasks is empty", [](ChoiceEventsConfig& c) { c._tasks.clear(); }},
        {"ChoiceEventsConfig.json: _eventSprites is empty", [](ChoiceEventsConfig& c) { c._eventSprites.clear(); }},
        {"ChoiceEventsConfig.json: _causeTexts is empty", [](ChoiceEventsConfig& c) { c._causeTexts.clear(); }},
        {"ChoiceEventsConfig.json: ForInterstitialGift1: gift \"GiftThatIsNot\" does not exist",
         [](ChoiceEventsConfig& c) { c.ForInterstitialGift1 = "GiftThatIsNot"; }},
        {"ChoiceEventsConfig.json: ForRewardedGift1 is empty", [](ChoiceEventsConfig& c) { c.ForRewardedGift1.clear(); }},
    };
    for (const Case& c : cases) {
        SetChoiceEvents(c.Change);
        ASSERT_TRUE(PlayAtLevel(1)) << c.Error;
        // Runs past the due time of the schedule, so a popup that opened in spite of the
        // configuration would be seen.
        App.StepFor(kInterval + 1.5);
        EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, c.Error)) << c.Error;
        EXPECT_FALSE(PopupOpen()) << c.Error;
        // Asked for directly, it goes away at once and holds nothing.
        tessmark::TaskExtension::RunParallel(Popup()->Show(true));
        App.StepFrames(3);
        EXPECT_FALSE(PopupOpen()) << c.Error;
        EXPECT_FALSE(Blocked()) << c.Error;
        EXPECT_FALSE(Clock()->IsPaused()) << c.Error;
        // Each case needs a run of its own, because its change is made before PlayAtLevel.
        NewRun();
    }
}

} // namespace
} // namespace game::test
