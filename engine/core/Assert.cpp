/*
 * Logs a failed check and, depending on a process-wide switch, aborts. With the switch off Fail
 * returns, and ENGINE_ASSERT then leaves its enclosing function with the safe result.
 */
#include "engine/core/Assert.h"

#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

#ifdef TESSMARK_DEVELOPMENT_BUILD
constexpr bool kStopByDefault = true;
#else
constexpr bool kStopByDefault = false;
#endif

bool& StopOnFailure() {
    static bool stop = kStopByDefault;
    return stop;
}

} // namespace

// The condition and message views need not end in a zero byte, so the stderr line is printed with
// explicit lengths. A failed count > 0 under "Tasks" prints misuse: [Tasks]: the message (count >
// 0 failed at file:line).
void Assert::Fail(std::string_view condition, LogCategory category, std::string_view message, const char* file, int line) {
    Log::Error(category, message);
    if (!StopOnFailure()) return;
    // The log may be switched off; the reason for stopping must still show.
    std::fprintf(stderr, "misuse: [%.*s]: %.*s (%.*s failed at %s:%d)\n", static_cast<int>(category.Name.size()),
                 category.Name.data(), static_cast<int>(message.size()), message.data(),
                 static_cast<int>(condition.size()), condition.data(), file, line);
    std::abort();
}

void Assert::SetStopOnFailure(bool stop) { StopOnFailure() = stop; }
bool Assert::StopsOnFailure() { return StopOnFailure(); }

} // namespace engine
