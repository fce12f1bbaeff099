#pragma once
// The engine's one way to report a broken precondition (a caller's programming error).
// ENGINE_ASSERT(condition, category, message, safeResult) checks the condition; when it fails, the
// message is logged as an error under the category ("Tasks" gives "[Tasks]: message") and the
// enclosing function returns safeResult (leave it out in a void function). A development build also stops the program right there, so the fault is seen where it
// happens; a shipped build carries on with the safe result. Never use it for bad input from files
// or the player: those are ordinary errors with their own messages.
#include "engine/core/Log.h"

#include <string_view>

// The development flag comes from the build (cmake/Module.cmake) and must mean the same as NDEBUG,
// or the engine's checks and the standard asserts would disagree about what kind of build this is.
#if defined(TESSMARK_DEVELOPMENT_BUILD) == defined(NDEBUG)
#error "TESSMARK_DEVELOPMENT_BUILD must be defined exactly when NDEBUG is not"
#endif

namespace engine {

class Assert {
public:
    // Logs the failure and, when failures stop the program, aborts after writing it to stderr.
    static void Fail(std::string_view condition, LogCategory category, std::string_view message, const char* file, int line);

    // Whether a failure stops the program: true in a development build. The test app turns it off,
    // so a test checks the logged error and the safe result the same way in every build.
    static void SetStopOnFailure(bool stop);
    static bool StopsOnFailure();
};

} // namespace engine

#define ENGINE_ASSERT(condition, category, message, ...)                                              \
    do {                                                                                             \
        if (!(condition)) [[unlikely]] {                                                             \
            ::engine::Assert::Fail(#condition, ::engine::LogCategory{category}, (message), __FILE__, __LINE__); \
            return __VA_ARGS__;                                                                      \
        }                                                                                            \
    } while (false)
