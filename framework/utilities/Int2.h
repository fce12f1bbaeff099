#pragma once
// A pair of ints (grid cells, steps). Its text form is rich text for the log: x in red, y in green.
#include <string>

namespace tessmark {

struct Int2 {
    int x = 0;
    int y = 0;

    constexpr Int2() = default;
    constexpr Int2(int xValue, int yValue) : x(xValue), y(yValue) {}

    static constexpr Int2 zero() { return {0, 0}; }
    static constexpr Int2 left() { return {-1, 0}; }
    static constexpr Int2 right() { return {1, 0}; }
    static constexpr Int2 up() { return {0, 1}; }
    static constexpr Int2 down() { return {0, -1}; }
    static constexpr Int2 one() { return {1, 1}; }

    constexpr bool operator==(const Int2&) const = default;

    // "(<color=red><b>x</b></color>:<color=#00db03><b>y</b></color>)"
    std::string ToString() const;
};

} // namespace tessmark
