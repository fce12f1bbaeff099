#pragma once
// A colour as a configuration file writes it: {"r": 1, "g": 0.5, "b": 0, "a": 1}, each 0..1.
#include "engine/math/Color.h"

namespace game {

struct ConfigColor {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;

    engine::Color ToColor() const { return {r, g, b, a}; }
    bool operator==(const ConfigColor&) const = default;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
};

} // namespace game
