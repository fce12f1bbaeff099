#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/progression/GiftBase.h"
#include "game/screens/UIEAdRewardEntry.h"
#include "game/screens/UIERewardButton.h"
#include "game/config/ConfigAssets.h"
#include "game/config/MConfig.h"
#include "game/screens/UIPAdBreak.h"
#include "game/screens/UIPAdBreakButton.h"
#include "game/screens/UIPAdRewards.h"
#include "game/services/MAds.h"
#include "platform/ads/AdMediationSdk.h"
#include "tests/game/world/PlayFixture.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

namespace game::test {
namespace {

class AdRoulette : public PlayFixture {
protected:
    // Hands out a reference, so a test changes how the next ad behaves by writing to it.
    static platform::AdMediationSettings& Sdk() { return platform::AdMediationSdk::Config(); }
    static UIPAdRewards* Roulette() { return tessmark::UIM::ResolveUIEntity<UIPAdRewards>(); }
    static MAds* Ads() { return tessmark::Managers::Resolve<MAds>(); }
    static bool Held() { return Ads()->IsInterstitialAdsTemporaryDisabled().Value(); }

    // The gameplay window opens its level-gated buttons, the ad break's among them.
    void UnlockButtons() {
        const CoreConfig* core = tessmark::Managers::Resolve<MConfig>()->Core();
        // Raises the count to the needed level but does not lower it: with 5 gained and 3 needed
        // it stays at 5.
        Data->TotalLevelsGained.SetValue(std::max(Data->TotalLevelsGained.Value(), core->ShowDelayedUiPanelsFromLevel));
        App.Step();
    }
    // From play to the shown roulette through the break's button, its open button and its interstitial.
    bool BreakToRoulette() {
        UnlockButtons();
        auto* opener = tessmark::UIM::ResolveUIEntity<UIPAdBreakButton>();
        // The opener is checked before the lambda is built, since the lambda uses it on every
        // polled frame.
        if (opener == nullptr || !StepUntil([opener] { return opener->IsOpen.Value(); }, 3.0)) return false;
        App.StepFor(0.5);
        ClickOn(opener->Button());
        App.StepFor(0.5);
        UIPAdBreak* adBreak = Break();
        if (adBreak == nullptr || !adBreak->IsOpen.Value()) return false;
        ClickOn(adBreak->OpenButton());
        // The roulette opens only after the interstitial has run, so the time limit grows with the
        // configured ad length.
        if (!StepUntil([] { return Roulette()->IsOpen.Value(); }, Sdk().AdSeconds + 3.0)) return false;
        App.StepFor(0.5); // its open animation, after which its buttons take taps
        return true;
    }
    static UIPAdBreak* Break() { return tessmark::UIM::ResolveUIEntity<UIPAdBreak>(); }
    // The one highlighted entry's index, -1 for none, -2 for more than one.
    static int Highlighted() {
        // With entries 1 and 4 both lit, found goes from -1 to 1 and then to -2. A third lit entry
        // leaves it at -2, because only -1 is replaced by an index.
        int found = -1;
        const auto& entries = Roulette()->Rewards();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i]->IsHighlighted()) found = found == -1 ? static_cast<int>(i) : -2;
        return found;
    }
    // Steps through a whole spin, frame by frame, and answers the highlighted entries in order.
    std::vector<int> SpinAndWatch(const char* midShot = nullptr) {
        // Call it right after the tap on the spin button, as watching begins with the next frame.
        // Frames with the same entry are folded into one: 2, 2, 2, 4, 4, 1 gives 2, 4, 1.
        std::vector<int> seen;
        const double seconds = Roulette()->SpinSeconds();
        bool shot = false;
        // Runs 0.3 s past the spin's length so that the final entry and the result buttons are
        // there on return.
        for (double t = 0.0; t < seconds + 0.3; t += 1.0 / 60.0) {
            App.Step();
            const int now = Highlighted();
            // Frames without a highlight are skipped. The -2 for several lit entries is kept, so
            // the range check in the spin test catches it.
            if (now != -1 && (seen.empty() || seen.back() != now)) seen.push_back(now);
            // Takes the picture once, in the first frame past the middle of the spin.
            if (midShot != nullptr && !shot && t > seconds * 0.5) {
                Shot(midShot);
                shot = true;
            }
        }
        return seen;
    }

    bool PlayAndShowRoulette() {
        if (!Play() || Roulette() == nullptr) return false;
        tessmark::TaskExtension::RunParallel(Roulette()->Show(true));
        App.StepFor(0.5);
        return Roulette()->IsOpen.Value();
    }
    void ClickOn(const engine::Button* button) { Click(ScreenOf(button->GetGameObject()->GetComponent<engine::RectTransform>())); }
    void Shot(const char* name) {
        std::filesystem::create_directories("screenshots");
        ASSERT_TRUE(Device.SaveScreenshot(std::string("screenshots/") + name + ".png"));
    }
};

TEST_F(AdRoulette, ShowsOneEntryPerConfiguredGiftAndHoldsInterstitialsBackUntilItsHideEnds) {
    ASSERT_TRUE(Play());
    UIPAdRewards* roulette = Roulette();
    ASSERT_NE(roulette, nullptr);
    EXPECT_FALSE(roulette->IsOpen.Value());
    EXPECT_FALSE(Held());
    // Starts the show without waiting for it, which lets the next check see the panel before any
    // time has passed.
    tessmark::TaskExtension::RunParallel(roulette->Show(true));
    EXPECT_TRUE(roulette->IsOpen.Value()) << "open from the show's beginning";
    App.StepFor(0.5);
    EXPECT_TRUE(Held());
    ASSERT_EQ(roulette->RewardsCount(), 5) << "five gifts are configured, six entries built";
    for (size_t i = 0; i < roulette->Rewards().size(); ++i) {
        UIEAdRewardEntry* entry = roulette->Rewards()[i];
        // The entries are built once and outnumber the gifts, so index 5 has to be switched off
        // while 0 to 4 show a gift.
        EXPECT_EQ(entry->GetGameObject()->IsActiveSelf(), i < 5u) << i;
        if (i < 5u) {
            ASSERT_NE(entry->Gift(), nullptr);
            EXPECT_EQ(entry->DescriptionText()->GetText(), entry->Gift()->Description());
            EXPECT_FALSE(entry->IsHighlighted());
        }
    }
    EXPECT_TRUE(roulette->SpinButtonGo()->IsActiveSelf());
    EXPECT_FALSE(roulette->GetButtonGo()->IsActiveSelf());
    EXPECT_FALSE(roulette->GetAllButtonGo()->IsActiveSelf());

    // IsOpen and the hold part ways here: the panel counts as closed at once, while interstitials
    // stay held until the animation is over.
    tessmark::TaskExtension::RunParallel(roulette->Hide(true));
    EXPECT_FALSE(roulette->IsOpen.Value()) << "closed from the hide's beginning";
    EXPECT_TRUE(Held()) << "until the hide ends";
    App.StepFor(0.5);
    EXPECT_FALSE(Held());
}

TEST_F(AdRoulette, TheBreaksInterstitialOpensTheRouletteWhoseSpinNeverRepeatsAnEntryAndGetGrantsTheLastOne) {
    ASSERT_TRUE(Play());
    // Declared before the subscription whose lambda refers to it, so it is destroyed after the
    // subscription object. Adding the comparison's result counts 1 for an interstitial and 0 for
    // another kind of ad.
    int interstitials = 0;
    // One per interstitial shown to its end.
    engine::Disposable watch = Ads()->AdShowedSuccessfully.Subscribe(
        [&](const ShowedAdData& shown) { interstitials += shown.Type == AdType::Interstitial; });
    UnlockButtons();
    auto* opener = tessmark::UIM::ResolveUIEntity<UIPAdBreakButton>();
    ASSERT_TRUE(StepUntil([opener] { return opener->IsOpen.Value(); }, 3.0));
    App.StepFor(0.5);
    ClickOn(opener->Button());
    App.StepFor(0.5);
    UIPAdBreak* adBreak = Break();
    ASSERT_TRUE(adBreak->IsOpen.Value());
    EXPECT_TRUE(Held());
    // The chest pulses between its scales and the rays turn, on the game clock.
    const float angle = adBreak->RaysImageRT()->GetTransform()->GetLocalEulerAngles().z;
    // A quarter of a pulse puts the chest between its smallest and largest scale.
    App.StepFor(adBreak->ChestPulseDuration() * 0.25);
    // The added 0.5 is the time already stepped since the tap that opened the panel, as the pulse
    // has been running since then. The tolerance leaves room for a few frames.
    EXPECT_NEAR(adBreak->ChestImageRT()->GetTransform()->GetLocalScale().x, adBreak->PulseScale(adBreak->ChestPulseDuration() * 0.25f + 0.5f), 0.02f);
    EXPECT_GT(adBreak->RaysImageRT()->GetTransform()->GetLocalEulerAngles().z, angle);
    EXPECT_FLOAT_EQ(adBreak->PulseScale(0.0f), adBreak->ChestPulseMinScale());
    EXPECT_FLOAT_EQ(adBreak->PulseScale(adBreak->ChestPulseDuration() * 0.5f), adBreak->ChestPulseMaxScale());
    Shot("ad-break");

    interstitials = 0; // the pacing may have shown one since the start
    ClickOn(adBreak->OpenButton());
    ClickOn(adBreak->OpenButton()); // only the first tap counts
    // The tap only starts the interstitial, so this waits for its whole length and a margin.
    ASSERT_TRUE(StepUntil([] { return Roulette()->IsOpen.Value(); }, Sdk().AdSeconds + 3.0));
    EXPECT_EQ(interstitials, 1);
    EXPECT_FALSE(adBreak->IsOpen.Value());
    App.StepFor(0.5);
    EXPECT_TRUE(Held()) << "the roulette holds them now";

    UIPAdRewards* roulette = Roulette();
    ClickOn(roulette->SpinButton());
    EXPECT_FALSE(roulette->SpinButtonGo()->IsActiveSelf());
    const std::vector<int> seen = SpinAndWatch("ad-roulette-spinning");
    // A change that landed on the same entry would be folded away by SpinAndWatch and leave the
    // list one short. The exact count therefore shows that each change moved the highlight.
    ASSERT_EQ(seen.size(), static_cast<size_t>(roulette->ChangesPerSpin()) + 1) << "a start and one entry per change";
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_NE(seen[i], seen[i - 1]) << "change " << i;
    for (int index : seen) EXPECT_TRUE(index >= 0 && index < roulette->RewardsCount()) << index;
    // The index the roulette has drawn and the entry the player sees lit must be the same, because
    // the claim is paid from the former.
    EXPECT_EQ(Highlighted(), roulette->RandomRewardIndex());
    EXPECT_EQ(seen.back(), roulette->RandomRewardIndex());
    ASSERT_TRUE(roulette->GetButtonGo()->IsActiveSelf());
    EXPECT_TRUE(roulette->GetAllButtonGo()->IsActiveSelf());
    Shot("ad-roulette-result");

    const std::shared_ptr<GiftBase> won = roulette->Rewards()[static_cast<size_t>(roulette->RandomRewardIndex())]->Gift();
    ASSERT_NE(won, nullptr);
    ClickOn(roulette->GetButton());
    App.StepFor(1.2);
    EXPECT_FALSE(roulette->IsOpen.Value()) << "the roulette hides after the fly time";
    App.StepFor(0.5);
    EXPECT_FALSE(Held()) << "both panels have hidden";
    EXPECT_EQ(interstitials, 1);
}

// The shipped assets with AdRewardsConfig.json replaced: every folder but config is linked.
class AdRouletteWithGifts : public AdRoulette {
protected:
    // Builds a copy of the assets folder that differs in one file and points the game at it. Call
    // it before Play, so that the game starts with the replaced list.
    void UseGifts(const std::string& possibleRewards) {
        const std::filesystem::path shipped = ConfigAssets::AssetsFolder();
        // One folder per test: the cases run side by side.
        Folder = std::filesystem::temp_directory_path() /
                 (std::string("tessmark-ad-roulette-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run may have left, since creating links or copying over existing
        // names would fail. remove_all deletes links themselves and does not follow them, so the
        // shipped folders stay whole.
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder / "config");
        for (const auto& entry : std::filesystem::directory_iterator(shipped))
            if (entry.path().filename() != "config") std::filesystem::create_directory_symlink(entry.path(), Folder / entry.path().filename());
        // The config files are copied and not linked: writing through a link would change the
        // shipped file. copy_file takes regular files only, so a subfolder in config would make it
        // throw.
        for (const auto& entry : std::filesystem::directory_iterator(shipped / "config"))
            std::filesystem::copy_file(entry.path(), Folder / "config" / entry.path().filename());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the folder is put to use.
        std::ofstream(Folder / "config" / "AdRewardsConfig.json", std::ios::trunc) << "{\"PossibleRewards\": " << possibleRewards << "}";
        ConfigAssets::SetAssetsFolderOverride(Folder);
    }
    // The game is taken down first, while its assets are still there. Then the override is lifted,
    // and the folder goes last.
    void TearDown() override {
        AdRoulette::TearDown();
        ConfigAssets::SetAssetsFolderOverride({});
        std::filesystem::remove_all(Folder);
    }
    // The crystal gifts grant amounts that tell them apart.
    static int CrystalsOf(const std::string& gift) {
        // No amount is twice another one, so a gift granted twice (20, 50 or 120) cannot be
        // mistaken for a different gift. A name not listed gives -1, which no claim adds.
        static const std::map<std::string, int> amounts{{"GiftCrystalsSmall", 10}, {"GiftCrystalsMedium", 25}, {"GiftCrystalsBig", 60}};
        const auto it = amounts.find(gift);
        return it != amounts.end() ? it->second : -1;
    }
    static constexpr const char* kThreeCrystalGifts = R"(["GiftCrystalsSmall", "GiftCrystalsMedium", "GiftCrystalsBig"])";
    std::filesystem::path Folder;
};

TEST_F(AdRouletteWithGifts, GetGrantsExactlyTheLastHighlightedGiftOnceAndASecondTapDoesNothing) {
    UseGifts(kThreeCrystalGifts);
    ASSERT_TRUE(Play());
    ASSERT_TRUE(BreakToRoulette());
    UIPAdRewards* roulette = Roulette();
    EXPECT_EQ(roulette->RewardsCount(), 3);
    EXPECT_FALSE(roulette->Rewards()[3]->GetGameObject()->IsActiveSelf()) << "more entries than gifts: the rest are off";
    ClickOn(roulette->SpinButton());
    SpinAndWatch();
    // Without a draw the index could be negative, and its cast to size_t below would point far
    // outside the entries.
    ASSERT_GE(roulette->RandomRewardIndex(), 0);
    const int crystals = Data->Crystals.Value();
    // Noted before the claim, as the roulette is closed by the time the amount is compared.
    const std::string won = roulette->Rewards()[static_cast<size_t>(roulette->RandomRewardIndex())]->Gift()->Name();
    ClickOn(roulette->GetButton());
    ClickOn(roulette->GetButton());
    EXPECT_EQ(Data->Crystals.Value(), crystals) << "granted once the icons have flown";
    App.StepFor(1.5);
    EXPECT_EQ(Data->Crystals.Value() - crystals, CrystalsOf(won)) << won;
    EXPECT_FALSE(roulette->IsOpen.Value());
}

TEST_F(AdRouletteWithGifts, GetAllAfterAnEarnedAdGrantsEveryShownGiftAndARefusedAdLeavesBothClaimsOpen) {
    UseGifts(kThreeCrystalGifts);
    ASSERT_TRUE(Play());
    ASSERT_TRUE(BreakToRoulette());
    UIPAdRewards* roulette = Roulette();
    ClickOn(roulette->SpinButton());
    SpinAndWatch();
    // The button can only start an ad that has loaded, so the tap waits for it.
    ASSERT_TRUE(StepUntil([roulette] { return roulette->GetAllButton()->RewardedAdIsReady(); }, 3.0));
    const int crystals = Data->Crystals.Value();

    // The ad runs but is closed before its reward is earned. The claim must then add nothing and
    // leave the roulette as it was.
    Sdk().CloseBeforeReward = true;
    ClickOn(roulette->GetAllButton()->Button());
    App.StepFor(Sdk().AdSeconds + 1.0);
    EXPECT_EQ(Data->Crystals.Value(), crystals);
    EXPECT_TRUE(roulette->IsOpen.Value());
    EXPECT_TRUE(roulette->GetButtonGo()->IsActiveSelf());

    Sdk().CloseBeforeReward = false;
    // The refused ad is used up, so the second try waits until the next one is ready.
    ASSERT_TRUE(StepUntil([roulette] { return roulette->GetAllButton()->RewardedAdIsReady(); }, 12.0));
    ClickOn(roulette->GetAllButton()->Button());
    ClickOn(roulette->GetAllButton()->Button()); // a second tap while the ad runs starts no second ad
    App.StepFor(Sdk().AdSeconds + 2.0);
    // All three gifts make 95. A second ad or a repeated grant would show as a larger sum.
    EXPECT_EQ(Data->Crystals.Value() - crystals, 10 + 25 + 60);
    EXPECT_EQ(Highlighted(), -1) << "the highlight is taken off for the claim";
    EXPECT_FALSE(roulette->IsOpen.Value());
}

// Fewer than two gifts: the spin cannot jump, so it stops at once, and the fault is named.
class AdRouletteWithFewGifts : public AdRouletteWithGifts {
protected:
    // Runs one short gift list from play to claim; shown is the number of entries expected and
    // crystalsWon what the claim adds. The error in the log is expected for each list passed here,
    // also for the one whose two names leave only one gift.
    void SpinsAndClaims(const char* rewards, int shown, int crystalsWon) {
        UseGifts(rewards);
        ASSERT_TRUE(Play());
        EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "AdRewardsConfig.json: PossibleRewards"));
        ASSERT_TRUE(BreakToRoulette());
        UIPAdRewards* roulette = Roulette();
        EXPECT_EQ(roulette->RewardsCount(), shown);
        ClickOn(roulette->SpinButton());
        // One wait between changes and a small margin, far less than a spin with jumps would be
        // given.
        App.StepFor(roulette->SpinChangeDuration() + 0.1);
        ASSERT_TRUE(roulette->GetButtonGo()->IsActiveSelf()) << "the result comes after one base wait";
        // A single gift sits at index 0 and is lit without a jump. With none there is nothing to
        // light, and the claim for all gifts stays away too.
        EXPECT_EQ(Highlighted(), shown == 1 ? 0 : -1);
        EXPECT_EQ(roulette->GetAllButtonGo()->IsActiveSelf(), shown > 0);
        const int crystals = Data->Crystals.Value();
        ClickOn(roulette->GetButton());
        App.StepFor(1.5);
        EXPECT_EQ(Data->Crystals.Value() - crystals, crystalsWon);
        EXPECT_FALSE(roulette->IsOpen.Value()) << "the roulette can always be left";
    }
};

TEST_F(AdRouletteWithFewGifts, OneGiftIsHighlightedAtOnceAndGranted) { SpinsAndClaims(R"(["GiftCrystalsMedium"])", 1, 25); }

TEST_F(AdRouletteWithFewGifts, ANameWithoutAGiftLeavesOneThatIsGranted) {
    // The unknown name takes no place, so the big gift moves up to index 0 and its 60 crystals are
    // the ones won.
    SpinsAndClaims(R"(["GiftNoSuchGift", "GiftCrystalsBig"])", 1, 60);
}

TEST_F(AdRouletteWithFewGifts, NoGiftHighlightsNothingAndGetOnlyCloses) { SpinsAndClaims("[]", 0, 0); }

TEST_F(AdRoulette, AnInterstitialThatIsNotShownClosesTheBreakWithoutARoulette) {
    ASSERT_TRUE(Play());
    // Set after play has started and before the tap, so that the break's own interstitial is the
    // one that fails to show.
    Sdk().DisplayFails = true;
    UnlockButtons();
    auto* opener = tessmark::UIM::ResolveUIEntity<UIPAdBreakButton>();
    ASSERT_TRUE(StepUntil([opener] { return opener->IsOpen.Value(); }, 3.0));
    App.StepFor(0.5);
    ClickOn(opener->Button());
    App.StepFor(0.5);
    ASSERT_TRUE(Break()->IsOpen.Value());
    ClickOn(Break()->OpenButton());
    App.StepFor(1.0);
    EXPECT_FALSE(Break()->IsOpen.Value());
    EXPECT_FALSE(Roulette()->IsOpen.Value());
    EXPECT_FALSE(Held());
    Sdk().DisplayFails = false;
}

TEST_F(AdRoulette, TheBreaksButtonHidesWhileNoAdsIsBought) {
    ASSERT_TRUE(Play());
    UnlockButtons();
    auto* opener = tessmark::UIM::ResolveUIEntity<UIPAdBreakButton>();
    ASSERT_TRUE(StepUntil([opener] { return opener->IsOpen.Value(); }, 3.0));
    App.StepFor(0.5);
    EXPECT_TRUE(opener->Button()->GetGameObject()->IsActiveSelf());
    Shot("ad-break-button");
    Data->NoAdsPurchased.SetValue(true);
    // No frame is stepped after the flag is set, so the button has to react to the change itself.
    EXPECT_FALSE(opener->Button()->GetGameObject()->IsActiveSelf());
    // Taps the place where the button stood, to show that nothing there still opens the break.
    ClickOn(opener->Button());
    App.StepFor(0.5);
    EXPECT_FALSE(Break()->IsOpen.Value());
}

} // namespace
} // namespace game::test
