/*
 * Replaces bad operator arguments with 0 after logging them, so the stream is still built.
 */
#include "engine/reactive/Observable.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace engine::detail {
namespace {
constexpr LogCategory kLog{"Reactive"};
} // namespace


double CheckedSeconds(double seconds, const char* what) {
    // NaN fails the first comparison just as -1 does; isfinite turns away infinity.
    if (seconds >= 0.0 && std::isfinite(seconds)) return seconds;
    Log::Error(kLog, fmt::format("{} needs zero or more finite seconds, got {}; using 0", what, seconds));
    return 0.0;
}

int CheckedCount(int count, const char* what) {
    if (count >= 0) return count;
    Log::Error(kLog, fmt::format("{} needs a count of zero or more, got {}; using 0", what, count));
    return 0;
}

} // namespace engine::detail
