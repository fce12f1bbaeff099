#pragma once
// The economy's power function and the two number formats of the screens.
// Pow(value, power) is value^(power - 1), and 1 when power is 1 or less: Pow(2, 1) = 1, Pow(2, 3) = 4.
// The float overload first rounds value to the nearest integer (a half goes to the even neighbour:
// 2.5 -> 2, 3.5 -> 4). A value that is not finite or lies outside the 32-bit range is clamped into
// that range (NaN counts as 0), with an error, instead of wrapping to a negative number.
// FormatDoubleShort / FormatDoubleLong: "1.2k" / "1.23k" tiers from k up to vg (1e63) and "1E+68"
// from 1e68; below 1000, negatives included, the plain rounded integer. A value that is not finite
// shows as "0". Pure functions; no state.
#include <string>

namespace game {

class UtilityCalculations {
public:
    static double Pow(int value, int power);
    static double Pow(float value, int power);

    static std::string FormatDoubleShort(double value);
    static std::string FormatDoubleLong(double value);
};

} // namespace game
