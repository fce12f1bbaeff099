#pragma once
// Makes the missions of MiniMissionsConfig: each entry's Kind chooses the class. An unknown kind is
// reported with the entry's place in MiniMissionsConfig.json and left out.
#include "game/config/MiniMissionsConfig.h"
#include "game/progression/MissionBase.h"

#include <memory>
#include <string>

namespace game {

class MissionFactory {
public:
    // nullptr (logged, naming at) for a kind without a class.
    static std::shared_ptr<MissionBase> Make(const MissionAssetData& data, const std::string& at);
};

} // namespace game
