#pragma once
// Shuffling a list in place (Fisher-Yates from the end) with a generator of its own, seeded once from
// the clock, so shuffles do not disturb the engine's seeded random sequence.
#include <cstddef>
#include <random>
#include <utility>

namespace tessmark {

class IListExtension {
public:
    template <class List>
    static void Shuffle(List& list) {
        size_t n = list.size();
        while (n > 1) {
            std::uniform_int_distribution<size_t> pick(0, n - 1);
            const size_t k = pick(Generator());
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }

    static std::mt19937& Generator();
};

} // namespace tessmark
