#pragma once
// The cars' stops at the far city: each stop counts gameplay time (also while an advertisement
// runs) and ends when its time is up, so the car starts home in the same frame.
#include "game/world/LightSystem.h"

namespace game {

class LSCarDelay final : public LightSystem {
public:
    void Run(LightSystemGroup& group) override;
};

} // namespace game
