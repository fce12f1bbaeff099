#pragma once
// A curve of keyframes, each with a time, a value and the slopes into and out of it; between two keys
// the value follows a cubic Hermite segment, before the first key and after the last it holds the
// end value. An empty curve answers 0 (callers treat it as "no curve"). Keys are kept sorted by time.
// As a configuration value: {"Keys": [{"Time": 0, "Value": 0, "InTangent": 0, "OutTangent": 0}, ...]}.
#include <vector>

namespace game {

struct Keyframe {
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;
    float OutTangent = 0.0f;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("Time", Time);
        v("Value", Value);
        v("InTangent", InTangent);
        v("OutTangent", OutTangent);
    }
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Flat tangents at both ends: slow out of the start, slow into the end.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;
    bool IsEmpty() const { return Keys.empty(); }
    // Sorts the keys by time; Evaluate relies on it (a loaded file may list them in any order).
    void SortKeys();

    std::vector<Keyframe> Keys;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("Keys", Keys);
    }
};

} // namespace game
