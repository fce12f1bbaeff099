/*
 * Turns large amounts into short display strings and computes integer-based powers. Formatting
 * divides the value by the largest unit it reaches, rounds the result and adds the suffix; the
 * short and long forms differ only in decimals. Values past the last suffix get a one-digit
 * exponent form. The float overload of Pow first rounds its base to an int.
 */
#include "game/core/UtilityCalculations.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <array>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {
namespace {

constexpr engine::LogCategory kLog{"UtilityCalculations"};


struct Tier {
    double Unit;
    const char* Suffix;
};

// From the top down; the first tier whose unit the value reaches wins. 1e45 repeats "qa" by design.
constexpr std::array<Tier, 20> kTiers{{
    {1e60, "nv"}, {1e57, "od"}, {1e54, "sd"}, {1e51, "sx"}, {1e48, "qi"}, {1e45, "qa"}, {1e42, "td"},
    {1e39, "dd"}, {1e36, "ud"}, {1e33, "dc"}, {1e30, "nn"}, {1e27, "ot"}, {1e24, "sp"}, {1e21, "sk"},
    {1e18, "qu"}, {1e15, "qa"}, {1e12, "tr"}, {1e9, "b"},   {1e6, "m"},   {1e3, "k"},
}};

constexpr double kTopTierUnit = 1e63; // "vg", shown with decimals up to the exponent form
constexpr double kExponentFrom = 1e68;

// Rounds half away from zero to `decimals` places, as the display patterns do.
double RoundTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// "0", "0.0", "0.00" (fixed places) or "0.#" (one place, left out when it rounds to 0).
std::string Number(double value, int decimals, bool optional) {
    // Rounded before printing because fmt rounds exact ties to even: 1.25 at one place would print
    // as "1.2", while this gives 1.3.
    double rounded = RoundTo(value, decimals);
    // Negative zero compares equal to 0.0, so this assignment drops its sign.
    if (rounded == 0.0) rounded = 0.0; // no "-0"
    std::string text = fmt::format("{:.{}f}", rounded, decimals);
    if (optional && decimals > 0) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        // Once the zeros are gone the point may be left bare: "2.0" becomes "2." and then "2".
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    return text;
}

// Needs a positive, finite value, because it takes the logarithm; Format calls it from 1e68 up.
std::string Exponent(double value) {
    int exponent = static_cast<int>(std::floor(std::log10(value)));
    double mantissa = std::round(value / std::pow(10.0, exponent));
    // Rounding can push the digit to 10: 9.7e70 gives 10 with exponent 70, which is rewritten as
    // "1E+71".
    if (mantissa >= 10.0) {
        mantissa = 1.0;
        ++exponent;
    }
    return fmt::format("{}E+{}", static_cast<int>(mantissa), exponent);
}

std::string Format(double value, bool longForm) {
    if (!std::isfinite(value)) return "0";
    if (value >= kExponentFrom) return Exponent(value);
    // No cut in decimals at 100 here: 2.5e65 shows as "250vg" in short form and "250.00vg" in long
    // form.
    if (value >= kTopTierUnit) return Number(value / kTopTierUnit, longForm ? 2 : 1, !longForm) + "vg";
    for (const Tier& tier : kTiers) {
        if (value < tier.Unit) continue;
        const double shown = value / tier.Unit;
        // Three whole digits need fewer decimals: 123456 gives "123k" short and "123.5k" long,
        // while 1500 gives "1.5k" and "1.50k" on the next line.
        if (shown >= 100.0) return Number(shown, longForm ? 1 : 0, false) + tier.Suffix;
        return Number(shown, longForm ? 2 : 1, !longForm) + tier.Suffix;
    }
    // Reached below 1000 and by all negative values, which are printed whole without a suffix:
    // -1500 stays "-1500".
    return Number(value, 0, false);
}

int ToInt32(float value) {
    constexpr auto kMin = std::numeric_limits<int32_t>::min();
    constexpr auto kMax = std::numeric_limits<int32_t>::max();
    if (std::isnan(value)) {
        engine::Log::Error(kLog, "Pow of NaN; 0 is used");
        return 0;
    }
    // Widened to double, which holds both int32 limits exactly; a float cannot hold 2147483647.
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(static_cast<double>(value)); // default mode: half to even
    if (rounded < kMin || rounded > kMax) {
        engine::Log::Error(kLog, fmt::format("Pow of {} is out of range; clamped", value));
        return rounded < 0 ? kMin : kMax;
    }
    return static_cast<int>(rounded);
}

} // namespace

double UtilityCalculations::Pow(int value, int power) {
    // The exponent used is one less than power, so Pow(3, 3) is 9; a power of 1 or less gives 1
    // for any base.
    if (power <= 1) return 1.0;
    return std::pow(static_cast<double>(value), power - 1);
}

// The base loses its fraction before the power is taken: Pow(2.5f, 3) is 2 squared, so 4.
double UtilityCalculations::Pow(float value, int power) { return Pow(ToInt32(value), power); }

std::string UtilityCalculations::FormatDoubleShort(double value) { return Format(value, false); }
std::string UtilityCalculations::FormatDoubleLong(double value) { return Format(value, true); }

} // namespace game
