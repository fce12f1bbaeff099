#pragma once
// The platform stand-ins set back for a bench that starts the whole game: a fresh consent module,
// an ad SDK that was never started, and a player who answers the consent forms at once (the game's
// own consent popup stays off), so a launch runs through without a hand on the screen.
#include "game/app/AppCore.h"
#include "game/app/AppLoader.h"
#include "game/config/ConfigAssets.h"
#include "game/services/MAds.h"
#include "platform/ads/AdMediationSdk.h"
#include "platform/analytics/AppAnalytics.h"
#include "platform/consent/ConsentModule.h"

namespace bench {

inline void ResetPlatformForLaunch() {
    platform::ConsentModule::Instance().ResetRunState();
    platform::ConsentModule::ResetSettings();
    platform::AdMediationSdk::ResetInitialisation();
    platform::ConsentModule::Config().SimulatedPlayer = true;
    platform::AdMediationSdk::LoadSettingsOnce(game::ConfigAssets::ConfigFolder() / "AdMediation.json");
    platform::AdMediationSdk::Config().ShowGdpr = false;
    platform::AppAnalytics::Reset();
    game::AppCore::ResetForNewRun();
    game::AppLoader::IsLoadingFromLoadingScene = false;
    game::MAds::MaxSdkInitialised.SetValue(false);
}

} // namespace bench
