/*
 * Reads the configuration assets into one bundle of shared references, and on start-up checks that
 * the required ones are present. An asset that did not load leaves a null in the bundle, and the
 * check works on whatever SetAssets stored before it runs.
 */
#include "game/config/MConfig.h"

#include "game/config/ConfigAssets.h"

#include "engine/core/Log.h"

namespace game {

MConfig::AssetRefs MConfig::LoadAssetRefs() {
    AssetRefs refs;
    refs.Dev = ConfigAssets::Load<DevConfig>("DevConfig");
    // CoreConfig is sorted, checked and repaired here, while the pointer still allows writing; the
    // bundle holds it as const.
    if (auto core = ConfigAssets::Load<CoreConfig>("CoreConfig")) {
        core->EarlyGameBoostCurve.SortKeys();
        core->ValidateRanges("CoreConfig.json");
        for (const std::string& line : core->RepairCarValues())
            engine::Log::Error("[ConfigAssets]: CoreConfig.json: " + line + " (the default is used)");
        refs.Core = core;
    }
    refs.Features = ConfigAssets::Load<FeaturesConfig>("FeaturesConfig");
    refs.Camera = ConfigAssets::Load<CameraConfig>("CameraConfig");
    refs.Skins = ConfigAssets::Load<SkinsConfig>("SkinsConfig");
    refs.Urls = ConfigAssets::Load<UrlsConfig>("UrlsConfig");
    refs.CashShop = ConfigAssets::Load<CashShopConfig>("CashShopConfig");
    refs.Rewards = ConfigAssets::Load<RewardsConfig>("RewardsConfig");
    if (auto daily = ConfigAssets::Load<DailyRewardsConfig>("DailyRewardsConfig")) {
        // The loaded list may have another length, and SetForDay indexes up to entry 6 without a
        // bounds check.
        daily->Normalize();
        refs.DailyRewards = daily;
    }
    refs.AdRewards = ConfigAssets::Load<AdRewardsConfig>("AdRewardsConfig");
    refs.ChoiceEvents = ConfigAssets::Load<ChoiceEventsConfig>("ChoiceEventsConfig");
    refs.Curves = ConfigAssets::Load<CurvesConfig>("CurvesConfig");
    refs.MiniMissions = ConfigAssets::Load<MiniMissionsConfig>("MiniMissionsConfig");
    return refs;
}

engine::Task<void> MConfig::ManagerInitialization() {
    bool hasErrors = false;
    // Records a failure without stopping, so one start logs every missing required asset and not
    // just the first.
    auto check = [&](bool present, const char* message) {
        if (present) return;
        LogError(message);
        hasErrors = true;
    };
    check(_assets.Dev != nullptr, "DevConfig is not stated");
    check(_assets.Core != nullptr, "CoreConfig is not stated");
    check(_assets.Camera != nullptr, "CameraConfig is not stated");
    check(_assets.Skins != nullptr, "SkinsConfig is not stated");
    check(_assets.Urls != nullptr, "UrlsConfig is not stated");
    if (hasErrors) {
        LogError("Couldn't initialize due to errors");
        AbortRegistration();
    }
    // Also reached after an abort: the task still completes, and the failure is signalled by
    // AbortRegistration alone.
    return engine::Tasks::CompletedTask();
}

} // namespace game
