#pragma once
// The easing curves of the game by name (assets/config/CurvesConfig.json). Curves reads it itself.
#include "game/app/AnimationCurve.h"
#include "game/app/ConfigMapEntry.h"
#include "game/app/CurveType.h"

namespace game {

struct CurvesConfig {
    ConfigMap<CurveType, AnimationCurve> CurvePresets;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("CurvePresets", CurvePresets);
    }
};

} // namespace game
