#pragma once
// The instanced drawing of the cities' white circles, late in each frame, before the lanes and the
// cars. The drawing itself comes with the instanced map look; until then this system has nothing to do.
#include "framework/utilities/MBWithLog.h"
#include "game/world/LightSystem.h"

namespace game {

class LSCityView : public tessmark::MBWithLog, public LightSystem {
public:
    void Run(LightSystemGroup& group) override { (void)group; }
};

} // namespace game
