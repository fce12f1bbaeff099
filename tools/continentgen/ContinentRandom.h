#pragma once
// The generator's own random numbers and noise: SplitMix64 and hashed value noise, built from integer
// arithmetic and + - * / only, so a seed gives the same continent with every compiler and standard library
// (std::uniform_*_distribution and libm's sin/cos do not promise that). Not for gameplay randomness.
#include <cstdint>

namespace game {

class ContinentRandom {
public:
    explicit ContinentRandom(std::uint64_t seed);

    std::uint64_t Next();
    // Uniform in [0, 1).
    double Unit();
    double Range(double low, double high);
    // Uniform in [0, n); n must be above 0.
    int Below(int n);

    static std::uint64_t Hash(std::uint64_t a, std::uint64_t b, std::uint64_t c = 0);
    // Uniform in [0, 1), a pure function of its inputs.
    static double HashUnit(std::uint64_t seed, std::int64_t x, std::int64_t y);
    // Smooth value noise in [-1, 1], lattice spacing 1.
    static double ValueNoise(std::uint64_t seed, double x, double y);
    // Sum of octaves of value noise, halving amplitude and doubling frequency; stays in [-1, 1].
    static double Fractal(std::uint64_t seed, double x, double y, int octaves);

private:
    std::uint64_t _state;
};

} // namespace game
