/*
 * Supplies two kinds of repeatable numbers from one bit mixer. A ContinentRandom object steps its
 * state on each draw, so the order of draws matters, while the static hash and noise functions
 * keep no state and can be called in any order.
 */
#include "tools/continentgen/ContinentRandom.h"

#include <cmath>

namespace game {

namespace {

std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Has zero slope at 0 and 1, so noise cells join without a crease; 0.75 becomes 0.84375.
double Smooth(double t) {
    return t * t * (3.0 - 2.0 * t);
}

} // namespace

ContinentRandom::ContinentRandom(std::uint64_t seed) : _state(seed) {}

std::uint64_t ContinentRandom::Next() {
    _state += 0x9e3779b97f4a7c15ULL;
    return Mix(_state);
}

double ContinentRandom::Unit() {
    // Keeps the top 53 bits, what a double holds exactly, and scales by 2^-53, so the largest
    // result stays below 1.
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

double ContinentRandom::Range(double low, double high) {
    return low + (high - low) * Unit();
}

int ContinentRandom::Below(int n) {
    // With n of 1 or less no draw is used up, so later numbers do not shift.
    return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n));
}

std::uint64_t ContinentRandom::Hash(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
    return Mix(Mix(Mix(a + 0x9e3779b97f4a7c15ULL) ^ b) ^ c);
}

double ContinentRandom::HashUnit(std::uint64_t seed, std::int64_t x, std::int64_t y) {
    const std::uint64_t h = Hash(seed, static_cast<std::uint64_t>(x), static_cast<std::uint64_t>(y));
    return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0);
}

double ContinentRandom::ValueNoise(std::uint64_t seed, double x, double y) {
    // floor, unlike a cast, rounds down below zero: x = -0.25 lies in cell -1 at offset 0.75.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    const double tx = Smooth(x - fx);
    const double ty = Smooth(y - fy);
    const double v00 = HashUnit(seed, ix, iy);
    const double v10 = HashUnit(seed, ix + 1, iy);
    const double v01 = HashUnit(seed, ix, iy + 1);
    const double v11 = HashUnit(seed, ix + 1, iy + 1);
    const double bottom = v00 + (v10 - v00) * tx;
    const double top = v01 + (v11 - v01) * tx;
    return (bottom + (top - bottom) * ty) * 2.0 - 1.0;
}

double ContinentRandom::Fractal(std::uint64_t seed, double x, double y, int octaves) {
    double sum = 0.0;
    double amplitude = 1.0;
    double total = 0.0;
    double frequency = 1.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * ValueNoise(seed + static_cast<std::uint64_t>(i) * 7919u, x * frequency, y * frequency);
        total += amplitude;
        amplitude *= 0.5;
        frequency *= 2.0;
    }
    // Dividing by the summed amplitudes keeps the range: three octaves divide by 1.75.
    return total > 0 ? sum / total : 0.0;
}

} // namespace game
