/*
 * Runs a mission that is a plain tally: CreateHandler restores the stored count, then subscribes
 * to the stream the derived class supplies and adds one per event. The handler owns that
 * subscription, so dropping it ends the tally. A mission already complete when restored never
 * subscribes.
 */
#include "game/progression/FixedCountMissionBase.h"

#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/Managers.h"
#include "game/progression/MMissions.h"
#include "game/progression/MissionPrefs.h"
#include "game/progression/MissionText.h"
#include "platform/localization/Localization.h"

#include <algorithm>

namespace game {
FixedCountMissionBase::FixedCountMissionBase(const MissionAssetData& data)
    : _targetCount(data.TargetCount),
      _singleCountDescriptionLoc(data.SingleCountDescriptionLoc),
      _multipleCountDescriptionPartLoc(data.MultipleCountDescriptionPartLoc) {}

std::string FixedCountMissionBase::CountText() const {
    if (_targetCount == 1) return platform::Localization::Get(_singleCountDescriptionLoc);
    return platform::Localization::Get(_multipleCountDescriptionPartLoc);
}

std::string FixedCountMissionBase::GetDescription() const {
    if (_targetCount == 1) return CountText();
    return MissionText::Replace(CountText(), "{number}", std::to_string(_targetCount));
}

std::shared_ptr<MissionHandler> FixedCountMissionBase::CreateHandler(const std::string& prefsKey) {
    auto handler = std::make_shared<MissionHandler>();
    const int target = _targetCount;
    // A target of 0 or less is done at once: the progress is full rather than a division by 0.
    auto progressOf = [target](int count) { return target > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(target), 0.0f, 1.0f) : 1.0f; };
    // Shared so that the count outlives this call inside the callback. With a target of 5 and 3
    // stored, progress starts at 0.6; the next event stores 4 and shows 0.8.
    auto count = std::make_shared<int>(MissionPrefs::ReadInt(prefsKey).value_or(0));
    handler->Progress.SetValue(progressOf(*count));
    handler->IsCompleted.SetValue(*count >= target);
    if (handler->IsCompleted.Value()) return handler;
    MMissions* missions = tessmark::Managers::Resolve<MMissions>();
    if (missions == nullptr) return handler;
    // The callback takes a raw pointer because the handler holds the subscription: a shared_ptr
    // captured there would make the handler keep itself alive.
    MissionHandler* h = handler.get();
    h->ActiveDisposables.Add(GetProgressObservable(*missions).Subscribe([h, count, target, prefsKey, progressOf](const engine::Unit&) {
        *count += 1;
        // Stored before the progress is published, so observers of Progress run with the new count
        // already in the preferences.
        engine::PlayerPrefs::SetInt(prefsKey, *count);
        h->Progress.SetValue(progressOf(*count));
        if (*count >= target) {
            h->IsCompleted.SetValue(true);
            h->ActiveDisposables.Clear();
        }
    }));
    return handler;
}

} // namespace game
