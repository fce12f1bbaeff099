#pragma once
// Two numbers as a configuration file writes them: {"x": 1.5, "y": 4}; ConfigInt2 for whole numbers.
#include "engine/math/Vector.h"

namespace game {

struct ConfigVector2 {
    float x = 0.0f, y = 0.0f;

    engine::Vector2 ToVector2() const { return {x, y}; }

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("x", x);
        v("y", y);
    }
};

struct ConfigInt2 {
    int x = 0, y = 0;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("x", x);
        v("y", y);
    }
};

} // namespace game
