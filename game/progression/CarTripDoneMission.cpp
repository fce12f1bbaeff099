/*
 * Sets a trip target from the present network and counts CarTripDone events towards it.
 * CreateHandler reads the saved fraction, gets the target from TargetFor, turns the fraction back
 * into a count and stays subscribed until the count reaches the target. It also stores the
 * formatted target that GetDescription shows, so it has to run first.
 */
#include "game/progression/CarTripDoneMission.h"

#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/Managers.h"
#include "game/config/MConfig.h"
#include "game/core/UtilityCalculations.h"
#include "game/map/CCity.h"
#include "game/progression/MMissions.h"
#include "game/progression/MissionPrefs.h"
#include "game/progression/MissionText.h"
#include "game/save/MData.h"
#include "platform/localization/Localization.h"

#include <algorithm>
#include <cmath>

namespace game {

std::string CarTripDoneMission::GetDescription() const {
    return MissionText::Replace(platform::Localization::Get(_descriptionLoc), "{number}", _targetValueString);
}

// With SpeedPerUpgrade 0.5, speed level 2, a cars multiplier of 2, a raw amount of 10 and grades
// summing to 6, speed is 1.5, cars is 12 and the target 180. Without a config the CoreConfig
// defaults apply.
int CarTripDoneMission::TargetFor(int gradesSum, int speedLevel) const {
    const MConfig* config = tessmark::Managers::Resolve<MConfig>();
    const CoreConfig core = config != nullptr && config->Core() != nullptr ? *config->Core() : CoreConfig{};
    const float speed = core.SpeedPerUpgrade * static_cast<float>(speedLevel) * 0.5f + 1.0f;
    const float cars = static_cast<float>(gradesSum) * static_cast<float>(core.CarsCountMultiplier);
    return static_cast<int>(std::floor(_tripsRawAmount * speed * cars));
}

std::shared_ptr<MissionHandler> CarTripDoneMission::CreateHandler(const std::string& prefsKey) {
    auto handler = std::make_shared<MissionHandler>();
    const float fraction = MissionPrefs::ReadFloat(prefsKey).value_or(0.0f);
    int grades = 0;
    const auto& cities = CCity::GetAllComponents();
    for (int i = 0; i < cities.Count(); ++i) grades += cities[i]->Grade.Value();
    const MData* data = tessmark::Managers::Resolve<MData>();
    const int speedLevel = data != nullptr && data->CCData != nullptr ? data->CCData->SpeedUpgradeLevel : 0;
    const int target = TargetFor(grades, speedLevel);
    _targetValueString = UtilityCalculations::FormatDoubleLong(target);
    // A target of 0 is done at once, with full progress and nothing divided by it.
    auto progressOf = [target](int count) { return target > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(target), 0.0f, 1.0f) : 1.0f; };
    // A saved 0.5 stands for 50 trips at a target of 100 and for 100 trips once the target is 200.
    // The counter sits behind a shared_ptr so that copies of the callback advance the same number.
    auto count = std::make_shared<int>(static_cast<int>(std::floor(fraction * static_cast<float>(target))));
    handler->Progress.SetValue(progressOf(*count));
    handler->IsCompleted.SetValue(*count >= target);
    if (handler->IsCompleted.Value()) return handler;
    MMissions* missions = tessmark::Managers::Resolve<MMissions>();
    if (missions == nullptr) return handler;
    MissionHandler* h = handler.get();
    // The callback captures the raw h because the handler holds this subscription; a captured
    // shared_ptr would make the handler keep itself alive.
    h->ActiveDisposables.Add(missions->CarTripDone.Subscribe([h, count, target, prefsKey, progressOf](const engine::Unit&) {
        *count += 1;
        const float p = progressOf(*count);
        engine::PlayerPrefs::SetFloat(prefsKey, p);
        h->Progress.SetValue(p);
        if (*count >= target) {
            h->IsCompleted.SetValue(true);
            h->ActiveDisposables.Clear();
        }
    }));
    return handler;
}

} // namespace game
