#pragma once
// The instanced drawing of the road lanes, late in each frame, after the city circles and before the
// cars. The drawing itself comes with the instanced map look; until then the road template's own lane
// quads draw the lanes and this system has nothing to do.
#include "framework/utilities/MBWithLog.h"
#include "game/world/LightSystem.h"

namespace game {

class LSRoadView : public tessmark::MBWithLog, public LightSystem {
public:
    void Run(LightSystemGroup& group) override { (void)group; }
};

} // namespace game
