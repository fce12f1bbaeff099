/*
 * Builds the texts for bad arguments and writes them to the engine's error log; the logging
 * functions take their wording from the text functions, so both agree.
 */
#include "framework/utilities/ArgumentError.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace tessmark {

std::string ArgumentError::NullText(std::string_view parameter) {
    return fmt::format("ArgumentNullException: Value cannot be null. Parameter name: {}", parameter);
}

std::string ArgumentError::OutOfRangeText(std::string_view parameter, long long value) {
    return fmt::format(
        "ArgumentOutOfRangeException: Specified argument was out of the range of valid values. Parameter name: {}; "
        "actual value = {}",
        parameter, value);
}

// Only logs: control returns to the caller, which must still handle the bad value itself.
void ArgumentError::Null(std::string_view parameter) { engine::Log::Error(NullText(parameter)); }

void ArgumentError::OutOfRange(std::string_view parameter, long long value) {
    engine::Log::Error(OutOfRangeText(parameter, value));
}

} // namespace tessmark
