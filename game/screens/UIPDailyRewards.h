#pragma once
// The daily rewards screen: the seven days of the current week (claimed, the one to claim now, the
// ones to come), a strip of five milestone circles and four week bars (weeks 1 to 4; from week 4 on
// the last circle reads the current week's last day), and at the bottom either the claim button
// (while a reward waits) or the countdown to the next one with its skip for a rewarded
// advertisement. A claim flies the day's gifts from their icons (from the button when no day is
// selected), waits the fly time once, then claims; the screen stays open and shows the countdown.
// The skip shortens the wait by CoreConfig::DailyRewardTimeSkipForAd (86385 s with the development
// switch) after "Skip daily reward time"; its label shows the configured hours. Opened by its button
// and by the windows query after gameplay starts.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/core/ObjectTemplate.h"
#include "game/world/IWithClosingInGamePopups.h"
#include "framework/ui/UIWindowDependentPanel.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

class MAds;
class MConfig;
class MData;
class MDailyReward;
class MGiftFxSpawn;
class MMeta;
class UIEDailyRewardsMilestoneCircle;
class UIEDailyRewardsWeekProgressBar;
class UIEDayRewardEntry;
class UIERewardButton;

class UIPDailyRewards : public tessmark::UIWindowDependentPanel, public IWithClosingInGamePopups {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPDailyRewards";
    static constexpr const char* SKIP_PLACEMENT = "Skip daily reward time";
    static constexpr int DEV_SKIP_SECONDS = 86385;
    static constexpr float CLAIM_THROTTLE_SECONDS = 0.5f;
    static tessmark::ObjectTemplate MakeTemplate();

    engine::Button* CloseButton() const { return _closeButton; }
    engine::Button* ClaimButton() const { return _claimButton; }
    UIERewardButton* SkipButton() const { return _skipButton; }
    engine::Text* TimerText() const { return _nextRewardTimerText; }
    engine::Text* SkipForAdText() const { return _skipForAdText; }
    engine::GameObject* ClaimPart() const { return _claimPartGo; }
    engine::GameObject* TimerPart() const { return _timerPartGo; }
    const std::vector<UIEDayRewardEntry*>& Rewards() const { return _rewards; }
    const std::vector<UIEDailyRewardsMilestoneCircle*>& MilestoneCircles() const { return _milestoneCircles; }
    const std::vector<UIEDailyRewardsWeekProgressBar*>& WeekProgressBars() const { return _weekProgressBars; }
    bool ClaimInProgress() const { return _claimAnimationInProgress; }

    void UpdateProgressBar();
    void UpdateRewards();
    // The skip in seconds: the configured one, or the development switch's.
    int SkipSeconds() const;

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;

private:
    engine::Task<void> SkipFlow();
    engine::Task<void> ClaimFlow();

    engine::GameObject* _claimPartGo = nullptr;
    engine::GameObject* _timerPartGo = nullptr;
    engine::Text* _nextRewardTimerText = nullptr;
    engine::Button* _closeButton = nullptr;
    engine::Button* _claimButton = nullptr;
    UIERewardButton* _skipButton = nullptr;
    engine::Text* _skipForAdText = nullptr;
    std::vector<UIEDailyRewardsMilestoneCircle*> _milestoneCircles;
    std::vector<UIEDailyRewardsWeekProgressBar*> _weekProgressBars;
    std::vector<UIEDayRewardEntry*> _rewards;
    std::string _timerBuffer;

    engine::Handle<MConfig> _mConfig;
    engine::Handle<MData> _mData;
    engine::Handle<MMeta> _mMeta;
    engine::Handle<MDailyReward> _mDailyReward;
    engine::Handle<MAds> _mAds;
    engine::Handle<MGiftFxSpawn> _mGiftFx;
    engine::Handle<UIEDayRewardEntry> _selectedReward;
    bool _adInProgress = false;
    bool _claimAnimationInProgress = false;
};

} // namespace game
