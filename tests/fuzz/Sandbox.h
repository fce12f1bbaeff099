#pragma once
// Runs one fuzz input in a child process of its own, under a memory and a time limit, so that a
// crash, a sanitizer report, a hang or a runaway allocation of that input is seen and named
// instead of taking the whole run down. The child starts from the parent's state at the fork and
// ends with _exit: nothing it does reaches the parent or the next input.
#include <functional>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define TESSMARK_FUZZ_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSMARK_FUZZ_SANITIZED 1
#endif
#endif

namespace game::fuzz {

#ifdef TESSMARK_FUZZ_SANITIZED
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif

struct SandboxLimits {
    // Address space in plain builds; resident memory, watched by a thread, under the sanitizers
    // (they reserve terabytes of address space for their shadow memory).
    size_t MemoryBytes = size_t{2} << 30;
    // Processor time, so a loaded machine does not make a slow input look like a hang. The
    // sanitizers run the code about three times slower than a debug build (an 8 MB file that an
    // optimised build reads in half a second takes 5 s in debug and 14 s under them).
    int CpuSeconds = kSanitizedBuild ? 30 : 10;
    // Time on the clock, for an input that waits without working (a read that never returns).
    int WallSeconds = 60;
};

struct SandboxOutcome {
    enum class Kind { Passed, CheckFailed, Crashed, Hung, OutOfMemory };
    Kind Result = Kind::Passed;
    // What the body answered (a failed check's problem, or a passing body's output), or what went wrong.
    std::string Report;
    // The child's standard error (a sanitizer's report), cut to its last 64 KiB.
    std::string Errors;
};

const char* Name(SandboxOutcome::Kind kind);

// body answers "" when the input passed, else what went wrong; with answersOutput the text is
// the body's output and the input passes whatever it is.
SandboxOutcome RunIsolated(const std::function<std::string()>& body, const SandboxLimits& limits, bool answersOutput = false);

} // namespace game::fuzz
