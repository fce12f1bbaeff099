#pragma once
// An AnimationCurve turned into one cubic polynomial per segment, for loops that read a curve tens
// of thousands of times a frame (the cars' size). Evaluate answers what AnimationCurve::Evaluate
// answers, to float rounding: the first key's value at or before it (and for NaN), the last key's
// value at or after it, 0 for an empty curve. The segment is found without branches, so a loop over
// values spread along the curve pays no mispredictions. Curves of up to kMaxKeys keys are baked;
// a longer one is read through AnimationCurve::Evaluate. Bake again when the curve changes
// (BakedFrom tells whether it still matches). Polynomials is plain data, cheap to copy into a
// loop's locals, and valid while its BakedCurve is neither baked again nor destroyed.
#include "game/config/AnimationCurve.h"

#include <array>
#include <cstddef>

namespace game {

class BakedCurve {
public:
    static constexpr int kMaxKeys = 8;

    struct Polynomials {
        struct Segment {
            float C0 = 0.0f, C1 = 0.0f, C2 = 0.0f, C3 = 0.0f; // in the time since the segment's start
        };
        int Count = 0; // keys; 0 for an empty curve
        // The keys' times; past the last key (and for an empty curve) +infinity, so the segment
        // pick runs a fixed count of comparisons.
        std::array<float, kMaxKeys> Times{};
        std::array<Segment, kMaxKeys - 1> Segments{};
        float LastTime = 0.0f;
        float FirstValue = 0.0f;
        float LastValue = 0.0f;
        const AnimationCurve* Long = nullptr; // a curve with more keys than baked

        float Evaluate(float time) const {
            if (Long != nullptr) [[unlikely]]
                return Long->Evaluate(time);
            // The segment starts at the last key at or before time: count the inner keys passed.
            int segment = 0;
            for (size_t k = 1; k < kMaxKeys - 1; ++k) segment += time >= Times[k] ? 1 : 0;
            const Segment& s = Segments[static_cast<size_t>(segment)];
            const float u = time - Times[static_cast<size_t>(segment)];
            const float inside = ((s.C3 * u + s.C2) * u + s.C1) * u + s.C0;
            // Selects rather than branches; NaN fails both tests and takes the first value.
            const float beforeLast = time >= LastTime ? LastValue : inside;
            return time > Times[0] ? beforeLast : FirstValue;
        }
    };

    BakedCurve() = default;
    explicit BakedCurve(const AnimationCurve& curve) { Bake(curve); }
    BakedCurve(const BakedCurve&) = delete; // Polynomials of a long curve point into it
    BakedCurve& operator=(const BakedCurve&) = delete;

    void Bake(const AnimationCurve& curve);
    // True when it was baked from a curve with exactly these keys.
    bool BakedFrom(const AnimationCurve& curve) const;

    float Evaluate(float time) const { return _polynomials.Evaluate(time); }
    const Polynomials& Baked() const { return _polynomials; }

private:
    AnimationCurve _source; // what it was baked from
    Polynomials _polynomials;
};

} // namespace game
