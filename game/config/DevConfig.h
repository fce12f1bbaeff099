#pragma once
// Development switches (assets/config/DevConfig.json); all off unless the file turns them on.
// A shipped build keeps every one off.
namespace game {

struct DevConfig {
    bool EnableDevPanel = false;
    bool DisableAds = false;
    bool SkipFullDailyRewardTimeForAd = false;
    bool AlwaysGiveMaxOfflineIncome = false;
    bool SkipTutorial = false;
    bool OpenEuropeFromStart = false;
    bool OpenAllCountry = false;
    bool ForceDebugLogDisable = false;
    bool ForceDebugLogEnable = false;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("EnableDevPanel", EnableDevPanel);
        v("DisableAds", DisableAds);
        v("SkipFullDailyRewardTimeForAd", SkipFullDailyRewardTimeForAd);
        v("AlwaysGiveMaxOfflineIncome", AlwaysGiveMaxOfflineIncome);
        v("SkipTutorial", SkipTutorial);
        v("OpenEuropeFromStart", OpenEuropeFromStart);
        v("OpenAllCountry", OpenAllCountry);
        v("ForceDebugLogDisable", ForceDebugLogDisable);
        v("ForceDebugLogEnable", ForceDebugLogEnable);
    }
};

} // namespace game
