/*
 * Turns each pair of neighbouring keys into the four coefficients of a cubic, so that reading the
 * curve needs no Hermite weights. Bake starts from cleared results each time, and expects keys
 * already sorted by time, as it does not sort them itself.
 */
#include "game/config/BakedCurve.h"

#include <limits>

namespace game {

namespace {
// Exact comparison without tolerance: the slightest change to a key counts as a different curve.
bool SameKey(const Keyframe& a, const Keyframe& b) {
    return a.Time == b.Time && a.Value == b.Value && a.InTangent == b.InTangent && a.OutTangent == b.OutTangent;
}
} // namespace

void BakedCurve::Bake(const AnimationCurve& curve) {
    // Copied first, because a long curve is read later through a pointer to this copy; the
    // caller's curve may change or be destroyed meanwhile.
    _source = curve;
    _polynomials = {};
    Polynomials& p = _polynomials;
    // Slots left at infinity are not counted as passed by any finite time, so the segment pick
    // stays within the real keys.
    p.Times.fill(std::numeric_limits<float>::infinity());
    p.LastTime = std::numeric_limits<float>::infinity();
    const std::vector<Keyframe>& keys = _source.Keys;
    if (keys.empty()) return;
    if (keys.size() > static_cast<size_t>(kMaxKeys)) {
        _polynomials.Long = &_source;
        return;
    }
    p.Count = static_cast<int>(keys.size());
    p.FirstValue = keys.front().Value;
    p.LastValue = keys.back().Value;
    for (size_t i = 0; i < keys.size(); ++i) p.Times[i] = keys[i].Time;
    p.LastTime = keys.back().Time;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const Keyframe& a = keys[i];
        const Keyframe& b = keys[i + 1];
        // The Hermite segment's polynomial, worked out in double and stored in float.
        const double span = static_cast<double>(b.Time) - a.Time;
        Polynomials::Segment& s = p.Segments[i];
        // Two keys at the same time make a segment of no length. It becomes the constant b.Value,
        // which avoids dividing by zero below.
        if (span <= 0.0) {
            s.C0 = b.Value;
            continue;
        }
        const double av = a.Value, bv = b.Value, ao = span * a.OutTangent, bi = span * b.InTangent;
        s.C0 = a.Value;
        s.C1 = a.OutTangent;
        // For flat tangents from (0, 0) to (2, 1): C2 = 3 / 4 = 0.75 and C3 = -2 / 8 = -0.25, so
        // one unit in the value is 0.75 - 0.25 = 0.5, the midpoint.
        s.C2 = static_cast<float>((-3.0 * av - 2.0 * ao + 3.0 * bv - bi) / (span * span));
        s.C3 = static_cast<float>((2.0 * av + ao - 2.0 * bv + bi) / (span * span * span));
    }
}

// Compares against the stored copy, key by key and in order. An object that was never baked
// matches an empty curve.
bool BakedCurve::BakedFrom(const AnimationCurve& curve) const {
    if (curve.Keys.size() != _source.Keys.size()) return false;
    for (size_t i = 0; i < curve.Keys.size(); ++i)
        if (!SameKey(curve.Keys[i], _source.Keys[i])) return false;
    return true;
}

} // namespace game
