#pragma once
// The three global upgrade buttons along the bottom of the gameplay screen (car speed, income,
// experience). Each shows its bonus and the price of the next level and buys the level for money
// from the continent's record; the levels live in that record. Some buttons offer the level for a
// rewarded advertisement instead: without FeaturesConfig::EnableUpgradesForAdRework one unaffordable
// button at a time, drawn every UpgradeRewardedCooldown + ShowUpgradeRewardedTime seconds (unscaled)
// while an advertisement is loaded, for ShowUpgradeRewardedTime seconds; with it every unaffordable
// button while the device is online. A level bought for an advertisement is saved at once. The
// gameplay window opens the panel once the levels gained reach CoreConfig::ShowUpgradeButtonsFromLevel.
#include "engine/core/Handle.h"
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIWindowDependentPanel.h"
#include "game/screens/UpgradeButtonType.h"

#include <utility>
#include <vector>

namespace tessmark {
class MNetwork;
}

namespace game {

class CoreConfig;
class MAds;
class MConfig;
class MData;
class MMeta;
class MMissions;
class MSound;
class UIEUpgradeButton;

class UIPUpgradeButtons : public tessmark::UIWindowDependentPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPUpgradeButtons";
    static constexpr const char* AD_PLACEMENT_PREFIX = "Upgrade";
    static tessmark::ObjectTemplate MakeTemplate();

    UIEUpgradeButton* Button(UpgradeButtonType type) const;
    // The type's level in the current record; 0 without one (and for a type outside the three,
    // which is logged).
    int GetUpgradeLevel(UpgradeButtonType type) const;
    void UpdateUpgradeButton(UpgradeButtonType type, UIEUpgradeButton& button, bool force);
    void UpdateAllUpgradeButtons(bool force);
    void SetRandomButtonAds();

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;

private:
    void SetUpUpgradeButtons();
    void BindUpgradeButton(UpgradeButtonType type, UIEUpgradeButton& button);
    engine::Task<void> UpgradeForAd(UpgradeButtonType type, UIEUpgradeButton& button);
    void IncreaseUpgradeLevel(UpgradeButtonType type);
    double NextLevelCost(UpgradeButtonType type) const;
    bool Rework() const;

    // In table order: speed, income, experience.
    std::vector<std::pair<UpgradeButtonType, UIEUpgradeButton*>> _upgradeButtons;
    engine::Handle<MData> _mData;
    engine::Handle<MAds> _mAds;
    engine::Handle<MConfig> _mConfig;
    engine::Handle<MMeta> _mMeta;
    engine::Handle<MSound> _mSound;
    engine::Handle<tessmark::MNetwork> _mNetwork;
    engine::Handle<MMissions> _mMissions;
    const CoreConfig* _coreConfig = nullptr;
    // One advertisement at a time per showing: clicks on an offer wait until it has ended.
    bool _adInProgress = false;
};

} // namespace game
