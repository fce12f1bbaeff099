#pragma once
// The named easing curves, read from the CurvesConfig asset on first use. Until an asset is found
// every call logs "[Curves]: Couldn't initialize values! ..." and tries again next time; a type the
// asset does not list logs "[Curves]: Preset {0} is not stated in config." Both answer nullptr, and a
// caller with no curve has none to apply. The answered curve lives for the whole run (until Reset).
#include "game/config/AnimationCurve.h"
#include "game/config/CurveType.h"

namespace game {

class Curves {
public:
    static const AnimationCurve* EaseInOut() { return GetPreset(CurveType::EaseInOut); }
    static const AnimationCurve* SlowIn() { return GetPreset(CurveType::SlowIn); }
    static const AnimationCurve* FastIn() { return GetPreset(CurveType::FastIn); }
    static const AnimationCurve* Overshoot() { return GetPreset(CurveType::Overshoot); }
    static const AnimationCurve* BouncyOvershoot() { return GetPreset(CurveType::BouncyOvershoot); }

    static const AnimationCurve* GetPreset(CurveType presetType);

    // Forgets the curves, so the next call reads the asset again (tests, asset reloads).
    static void Reset();
};

} // namespace game
