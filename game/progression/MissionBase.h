#pragma once
// A mini mission as authored (MiniMissionsConfig): what the player must do, its card text, whether
// the card shows a bar, and the handler that counts its progress under a preference key (restoring
// what is stored there). The kinds read the registry's managers as they need them.
#include "game/progression/MissionHandler.h"
#include "game/progression/MissionType.h"

#include <memory>
#include <string>

namespace game {

class MissionBase {
public:
    virtual ~MissionBase() = default;

    virtual MissionType Type() const = 0;
    virtual std::string GetDescription() const = 0;
    virtual bool HasProgressBar() const = 0;
    virtual std::shared_ptr<MissionHandler> CreateHandler(const std::string& prefsKey) = 0;
};

} // namespace game
