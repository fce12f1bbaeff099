/*
 * Evaluates keyframe curves by finding the two keys around a time and blending their values and
 * slopes. The constructor sorts the keys, but Keys is public, so code that fills or edits it
 * directly must call SortKeys before Evaluate.
 */
#include "game/config/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace game {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : Keys(std::move(keys)) { SortKeys(); }

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

// Both keys get the slope of the straight line: from (0, 0) to (2, 10) it is 5. Equal times give
// slope 0 instead of a division by zero.
AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

// Stable, so keys with equal times keep their listed order; at such a step the later listed one
// gives the value from that time on.
void AnimationCurve::SortKeys() {
    std::stable_sort(Keys.begin(), Keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

float AnimationCurve::Evaluate(float time) const {
    // NaN is answered here because it would fail both range tests below and make the search return
    // the end of the keys.
    if (Keys.empty() || std::isnan(time)) return Keys.empty() ? 0.0f : Keys.front().Value;
    if (time <= Keys.front().Time) return Keys.front().Value;
    if (time >= Keys.back().Time) return Keys.back().Value;
    // Finds the first key later than time. The two returns above rule out the first key and the
    // end, so both next and the key before it exist.
    auto next = std::upper_bound(Keys.begin(), Keys.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.Time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.Time - a.Time;
    if (span <= 0.0f) return b.Value;
    const float t = (time - a.Time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Tangents are slopes per unit of time, hence their factor span. With flat tangents from (0,
    // 0) to (1, 1), time 0.25 gives h01 = -0.03125 + 0.1875 = 0.15625.
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    return h00 * a.Value + h10 * span * a.OutTangent + h01 * b.Value + h11 * span * b.InTangent;
}

} // namespace game
