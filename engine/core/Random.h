#pragma once
// Engine random numbers. One shared generator, seedable for reproducible runs.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    // An int in [minInclusive, maxExclusive); answers minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1], both ends included.
    static float Value();
    static void InitState(uint32_t seed);
    static std::mt19937& Generator();
};

} // namespace engine
