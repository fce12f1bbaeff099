#pragma once
// A random yes or no on the engine's random source: true with the given probability (clamped to 0..1;
// NaN counts as 0). A draw of exactly 0 passes even probability 0, as the engine's draw includes 0.
namespace tessmark {

class BoolExtension {
public:
    static bool RandomBool(float probability);
};

} // namespace tessmark
