/*
 * Supplies the random numbers for Shuffle from one function-local static, built on the first call
 * and continued by later ones.
 */
#include "framework/utilities/IListExtension.h"

#include <chrono>

namespace tessmark {

std::mt19937& IListExtension::Generator() {
    static std::mt19937 generator(static_cast<std::mt19937::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

} // namespace tessmark
