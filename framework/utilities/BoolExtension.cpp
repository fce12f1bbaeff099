/*
 * Compares one random draw with the clamped probability.
 */
#include "framework/utilities/BoolExtension.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace tessmark {

bool BoolExtension::RandomBool(float probability) {
    // NaN is caught first because std::clamp would return it unchanged.
    const float clamped = std::isnan(probability) ? 0.0f : std::clamp(probability, 0.0f, 1.0f);
    return engine::Random::Value() <= clamped;
}

} // namespace tessmark
