#include "game/services/MAds.h"

#include "engine/core/Handle.h"
#include "framework/core/Managers.h"
#include "game/config/MConfig.h"
#include "platform/ads/RewardedAds.h"

namespace game {
namespace {
bool AdsSwitchedOff() {
    const MConfig* config = tessmark::Managers::Resolve<MConfig>();
    return config != nullptr && config->Dev() != nullptr && config->Dev()->DisableAds;
}
} // namespace

bool MAds::RewardedAvailable() const { return AdsSwitchedOff() || platform::RewardedAds::IsReady(); }

engine::Task<bool> MAds::ShowRewarded(std::string placement) {
    if (AdsSwitchedOff()) co_return true;
    if (!platform::RewardedAds::IsReady()) co_return false;
    engine::Handle<MAds> self(this);
    AdInProgress.SetValue(true);
    AdStarted.Execute(AdType::Rewarded);
    const platform::RewardedAds::Outcome outcome = co_await platform::RewardedAds::Show(std::move(placement));
    if (self) AdInProgress.SetValue(false);
    co_return outcome == platform::RewardedAds::Outcome::Earned;
}

} // namespace game
