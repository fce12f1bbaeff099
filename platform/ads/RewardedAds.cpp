#include "platform/ads/RewardedAds.h"

#include "engine/tasks/Tasks.h"

namespace platform {

engine::Task<RewardedAds::Outcome> RewardedAds::Show(std::string placement) {
    (void)placement; // the real SDK reports it; the stand-in only shows the advertisement
    if (!_settings.Loaded) co_return Outcome::FailedToShow;
    const Options options = _settings;
    ++_shownCount;
    co_await engine::Tasks::Delay(options.ShowSeconds, engine::DelayType::Realtime);
    co_return options.Result;
}

} // namespace platform
