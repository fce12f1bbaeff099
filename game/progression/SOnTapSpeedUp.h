#pragma once
// A tap on the map speeds the game up for a moment (FeaturesConfig.EnableOnTapSpeedUp): a press and
// release on the map's input catcher whose summed drag is under 30 px, in continent gameplay, grants
// the speed-up gift FeaturesConfig.OnTapSpeedUpGift names. A drag that comes back to where it began
// counts as a tap; there is no time limit. The handlers sit after the camera's own.
// An empty or unknown gift name is logged naming FeaturesConfig.json and the field, and grants nothing.
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "framework/core/BaseSystem.h"

namespace game {

class MCamera;
class MConfig;
class MGameMode;

class SOnTapSpeedUp : public tessmark::BaseSystem {
public:
    // The summed drag (px) below which a release is a tap.
    static constexpr float kTapRadius = 30.0f;

protected:
    engine::Task<void> OnSystemEnable() override;

private:
    void OnRelease();

    engine::Handle<MConfig> _mConfig;
    engine::Handle<MCamera> _mCamera;
    engine::Handle<MGameMode> _mGameMode;
    engine::Vector2 _touchPosDelta{};
};

} // namespace game
