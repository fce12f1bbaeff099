#pragma once
// The advertisement roulette, opened by the ad break after its interstitial. It fills its entries
// with the configured gifts (AdRewardsConfig.PossibleRewards, shuffled at every showing; as many
// entries as there are gifts, at most all of them) and offers a spin: a highlight jumps from entry to
// entry, never twice in a row on the same one, each wait the base change time times the speed curve
// at i / changes, so it slows down towards the end; after one more base wait it offers the gift it
// stopped on, or every shown gift after the rewarded ad "Claim all after ad rewards". Either claim
// flies the gifts, waits the fly time, grants them and hides the panel; there is no close button.
// With fewer than two gifts the spin cannot jump: it stops at once on the one gift, or on none (a
// logged configuration fault), and the get button then only closes the panel.
// Interstitials are held back from its show to the end of its hide. Main thread only.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIOnTopPanel.h"
#include "game/config/AnimationCurve.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Button;
} // namespace engine

namespace game {

class GiftBase;
class MAds;
class MConfig;
class MGiftFxSpawn;
class UIEAdRewardEntry;
class UIERewardButton;

class UIPAdRewards : public tessmark::UIOnTopPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPAdRewards";
    static constexpr const char* CLAIM_ALL_PLACEMENT = "Claim all after ad rewards";
    static constexpr int ENTRY_COUNT = 6;
    static tessmark::ObjectTemplate MakeTemplate();

    void StartSpin();
    void ClaimSpinReward();
    void ClaimAllRewards();

    engine::Button* SpinButton() const { return _spinButton; }
    engine::Button* GetButton() const { return _getButton; }
    UIERewardButton* GetAllButton() const { return _getAllButton; }
    engine::GameObject* SpinButtonGo() const { return _spinButtonGo; }
    engine::GameObject* GetButtonGo() const { return _getButtonGo; }
    engine::GameObject* GetAllButtonGo() const { return _getAllButtonGo; }
    const std::vector<UIEAdRewardEntry*>& Rewards() const { return _rewards; }
    int RewardsCount() const { return _rewardsCount; }
    int RandomRewardIndex() const { return _randomRewardIndex; }
    int AdsDisableId() const { return _adsDisableId; }
    float SpinChangeDuration() const { return _spinChangeDuration; }
    int ChangesPerSpin() const { return _changesPerSpin; }
    const AnimationCurve& SpinSpeedCurve() const { return _spinSpeedCurve; }
    // Seconds of scaled time from the spin's tap to the result's buttons.
    float SpinSeconds() const;
    bool IsSpinning() const { return _spinning; }

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;
    void OnShowEnd() override;
    void OnHideEnd() override;

private:
    engine::Task<void> SpinFlow();
    engine::Task<void> ClaimAllAfterAd();
    engine::Task<void> HideAfterClaim();
    // Places the entries in use in rows of three, the last row centred.
    void LayOutEntries();

    engine::GameObject* _spinButtonGo = nullptr;
    engine::GameObject* _getButtonGo = nullptr;
    engine::GameObject* _getAllButtonGo = nullptr;
    engine::Button* _spinButton = nullptr;
    engine::Button* _getButton = nullptr;
    UIERewardButton* _getAllButton = nullptr;
    float _spinChangeDuration = 0.1f;
    int _changesPerSpin = 18;
    AnimationCurve _spinSpeedCurve;
    std::vector<UIEAdRewardEntry*> _rewards;

    engine::Handle<MAds> _mAds;
    engine::Handle<MConfig> _mConfig;
    engine::Handle<MGiftFxSpawn> _mGiftFx;
    int _adsDisableId = 0;
    int _rewardsCount = 0;
    int _randomRewardIndex = -1;
    std::vector<std::shared_ptr<GiftBase>> _possibleRewardsCopy;

    bool _getAllAdInProgress = false;
    bool _claimed = false;
    bool _spinning = false;
    uint64_t _showing = 0; // counts the showings, so a spin of an earlier one stops
};

} // namespace game
