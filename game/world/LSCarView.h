#pragma once
// The instanced drawing of the cars, late in each frame, after the lanes. The drawing itself comes
// with the instanced map look; until then this system has nothing to do.
#include "framework/utilities/MBWithLog.h"
#include "game/world/LightSystem.h"

namespace game {

class LSCarView : public tessmark::MBWithLog, public LightSystem {
public:
    void Run(LightSystemGroup& group) override { (void)group; }
};

} // namespace game
