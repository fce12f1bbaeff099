#pragma once
// The easing curves of the game by name (assets/config/CurvesConfig.json). Curves reads it itself.
#include "game/config/AnimationCurve.h"
#include "game/config/ConfigMapEntry.h"
#include "game/config/CurveType.h"

namespace game {

struct CurvesConfig {
    ConfigMap<CurveType, AnimationCurve> CurvePresets;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("CurvePresets", CurvePresets);
    }
};

} // namespace game
