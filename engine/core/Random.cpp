/*
 * Both Range overloads and Value draw from the one generator, so each draw shifts what later calls
 * get.
 */
#include "engine/core/Random.h"

namespace engine {

std::mt19937& Random::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int64_t> dist(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
    return static_cast<int>(dist(Generator()));
}

float Random::Value() {
    // 2^24 + 1 steps so that both 0 and 1 can come out.
    constexpr uint32_t kSteps = 1u << 24;
    // A float holds every integer up to 2^24 exactly, so the division adds no rounding.
    std::uniform_int_distribution<uint32_t> dist(0, kSteps);
    return static_cast<float>(dist(Generator())) / static_cast<float>(kSteps);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

} // namespace engine
