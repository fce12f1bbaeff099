#pragma once
// Hands out the shared configuration assets. The scene gives it its references (SetAssets, usually
// with LoadAssetRefs(), which reads assets/config/*.json) before the object is enabled; nothing
// writes an asset afterwards. On start-up it requires DevConfig, CoreConfig, CameraConfig,
// SkinsConfig and UrlsConfig: with any of them missing it logs which and never registers, so
// everything waiting for it gets nothing after its wait. The other assets are not checked, and
// their getters answer nullptr when the asset is missing.
// The sound, vibration, audio-ad and notification managers load their own assets; the easing
// curves find theirs themselves (Curves).
#include "framework/core/Manager.h"
#include "game/config/AdRewardsConfig.h"
#include "game/config/CameraConfig.h"
#include "game/config/CashShopConfig.h"
#include "game/config/ChoiceEventsConfig.h"
#include "game/config/CoreConfig.h"
#include "game/config/CurvesConfig.h"
#include "game/config/DailyRewardsConfig.h"
#include "game/config/DevConfig.h"
#include "game/config/FeaturesConfig.h"
#include "game/config/MiniMissionsConfig.h"
#include "game/config/RewardsConfig.h"
#include "game/config/SkinsConfig.h"
#include "game/config/UrlsConfig.h"

#include <memory>

namespace game {

class MConfig : public tessmark::Manager<MConfig> {
public:
    struct AssetRefs {
        std::shared_ptr<const DevConfig> Dev;
        std::shared_ptr<const CoreConfig> Core;
        std::shared_ptr<const FeaturesConfig> Features;
        std::shared_ptr<const CameraConfig> Camera;
        std::shared_ptr<const SkinsConfig> Skins;
        std::shared_ptr<const UrlsConfig> Urls;
        std::shared_ptr<const CashShopConfig> CashShop;
        std::shared_ptr<const RewardsConfig> Rewards;
        std::shared_ptr<const DailyRewardsConfig> DailyRewards;
        std::shared_ptr<const AdRewardsConfig> AdRewards;
        std::shared_ptr<const ChoiceEventsConfig> ChoiceEvents;
        std::shared_ptr<const CurvesConfig> Curves;
        std::shared_ptr<const MiniMissionsConfig> MiniMissions;
    };

    // Each asset from its file in the config folder; a missing file leaves that reference empty.
    static AssetRefs LoadAssetRefs();
    void SetAssets(AssetRefs assets) { _assets = std::move(assets); }

    const DevConfig* Dev() const { return _assets.Dev.get(); }
    const CoreConfig* Core() const { return _assets.Core.get(); }
    const FeaturesConfig* Features() const { return _assets.Features.get(); }
    const CameraConfig* Camera() const { return _assets.Camera.get(); }
    const SkinsConfig* Skins() const { return _assets.Skins.get(); }
    const UrlsConfig* Urls() const { return _assets.Urls.get(); }
    const CashShopConfig* CashShop() const { return _assets.CashShop.get(); }
    const RewardsConfig* Rewards() const { return _assets.Rewards.get(); }
    const DailyRewardsConfig* DailyRewards() const { return _assets.DailyRewards.get(); }
    const AdRewardsConfig* AdRewards() const { return _assets.AdRewards.get(); }
    const ChoiceEventsConfig* ChoiceEvents() const { return _assets.ChoiceEvents.get(); }
    const MiniMissionsConfig* MiniMissions() const { return _assets.MiniMissions.get(); }

protected:
    engine::Task<void> ManagerInitialization() override;

private:
    AssetRefs _assets;
};

} // namespace game
