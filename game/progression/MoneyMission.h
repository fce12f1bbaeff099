#pragma once
// Money earned (MoneyGainedMission) or spent (MoneySpentMission), seen through the money mirror:
// the target is the money value of RawAmount at the level of the moment the handler is made, and
// the stored progress is done / target as a float (not clamped), so a reload after level-ups keeps
// the fraction of a larger target. A change the other way is ignored: spending never lowers the
// money gained, income never lowers the money spent.
#include "game/config/MiniMissionsConfig.h"
#include "game/progression/MissionBase.h"

namespace game {

template <bool Spent>
class MoneyMission : public MissionBase {
public:
    explicit MoneyMission(const MissionAssetData& data) : _rawAmount(data.RawAmount), _descriptionLoc(data.DescriptionLoc) {}

    MissionType Type() const override { return Spent ? MissionType::MoneySpent : MissionType::MoneyGained; }
    std::string GetDescription() const override;
    bool HasProgressBar() const override { return true; }
    std::shared_ptr<MissionHandler> CreateHandler(const std::string& prefsKey) override;

private:
    int _rawAmount = 0;
    std::string _descriptionLoc;
    std::string _targetValueString;
};

using MoneyGainedMission = MoneyMission<false>;
using MoneySpentMission = MoneyMission<true>;

} // namespace game
