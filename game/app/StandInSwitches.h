#pragma once
// The developer panel's switches for the stand-ins of outside services (network, notifications,
// consent) and the shortcuts to the connection overlays that no flow of the game opens yet.
// One object of the main scene registers them with the panel while it lives.
#include "engine/core/Component.h"
#include "platform/debugpanel/DebugPanel.h"

#include <vector>

namespace game {

class StandInSwitches : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    static std::vector<platform::DebugOption> Options();

private:
    int _containerId = 0;
};

} // namespace game
