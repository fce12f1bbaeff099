// The fuzz targets as a libFuzzer program (clang, TESSMARK_LIBFUZZER=ON). The target is named by
// TESSMARK_FUZZ_TARGET (see tessmark_fuzz --list; "prefs" when unset); libFuzzer's own -timeout and
// -rss_limit_mb stand for the sandbox's limits, and a failed check aborts so it keeps the input.
#include "tests/fuzz/FuzzTargets.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::vector<game::fuzz::FuzzTarget>& Targets() {
    static std::vector<game::fuzz::FuzzTarget> targets;
    return targets;
}

const game::fuzz::FuzzTarget* g_target = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("TESSMARK_SOURCE_DIR", TESSMARK_SOURCE_DIR, 0);
    const std::filesystem::path source = std::getenv("TESSMARK_SOURCE_DIR");
    Targets() = game::fuzz::MakeTargets(source, game::fuzz::MakePlayerFile(source));
    const char* name = std::getenv("TESSMARK_FUZZ_TARGET");
    g_target = game::fuzz::FindTarget(Targets(), name != nullptr && *name != '\0' ? name : "prefs");
    if (g_target == nullptr) {
        std::fprintf(stderr, "no fuzz target %s\n", name);
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string problem = g_target->Run(std::string(reinterpret_cast<const char*>(data), size));
    if (!problem.empty()) {
        std::fprintf(stderr, "%s: %s\n", g_target->Name.c_str(), problem.c_str());
        std::abort();
    }
    return 0;
}
