#pragma once
// A mission completed by a number of events (TargetCount, 1 by default): its text is the single
// text for one event, else the many-events text with "{number}" as the target; its card shows a
// bar only for a target above 1. The handler stores the count as an int under the slot's key,
// completes at the target and then stops listening. GetProgressObservable says which events count.
#include "engine/reactive/Observable.h"
#include "engine/reactive/Unit.h"
#include "game/config/MiniMissionsConfig.h"
#include "game/progression/MissionBase.h"

namespace game {

class MMissions;

class FixedCountMissionBase : public MissionBase {
public:
    explicit FixedCountMissionBase(const MissionAssetData& data);

    std::string GetDescription() const override;
    bool HasProgressBar() const override { return _targetCount > 1; }
    std::shared_ptr<MissionHandler> CreateHandler(const std::string& prefsKey) override;
    virtual engine::Observable<engine::Unit> GetProgressObservable(MMissions& mMissions) const = 0;

    int TargetCount() const { return _targetCount; }

protected:
    // The text chosen by the target, before a kind's own replacements.
    std::string CountText() const;

    int _targetCount = 1;
    std::string _singleCountDescriptionLoc;
    std::string _multipleCountDescriptionPartLoc;
};

} // namespace game
