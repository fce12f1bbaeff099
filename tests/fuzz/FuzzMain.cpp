// The fuzz program: the regression corpus, then mutated inputs of every shipped and stored file
// kind, each in a sandboxed child (see Sandbox.h). A failing input is saved with its report, and
// the program exits 1.
//   tessmark_fuzz [--inputs N] [--seed S] [--target NAME-PREFIX] [--out DIR] [--memory-mb M]
//                 [--seconds CPU-SECONDS] [--wall-seconds SECONDS]
//                 [--all-regressions] [--no-regressions] [--list]
//   tessmark_fuzz --target NAME --replay FILE      runs one saved input again
#include "tests/fuzz/FuzzTargets.h"
#include "tests/fuzz/Mutator.h"
#include "tests/fuzz/RegressionCorpus.h"
#include "tests/fuzz/Sandbox.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// A sanitizer report ends the child with its own code, and a child's leaks are no leaks of the game
// (it ends with _exit by design, with the engine's objects still alive).
extern "C" const char* __asan_default_options() { return "detect_leaks=0:exitcode=86:handle_abort=1"; }
#endif

namespace {

using namespace game::fuzz;

// With no arguments Inputs stays 0, so a plain run covers the regression cases and mutates
// nothing. The empty Target counts as a prefix of every name and so selects all targets.
struct Options {
    uint64_t Inputs = 0;
    uint64_t Seed = 1;
    std::string Target;
    std::filesystem::path Out = "fuzz-failures";
    std::string Replay;
    bool AllRegressions = false;
    bool NoRegressions = false;
    bool List = false;
    SandboxLimits Limits;
};

// Fills options from left to right, so a repeated option keeps its last value. An option that
// wants a value but stands last gets an empty string, which the number parsers read as 0. The
// memory limit is given in MiB and stored in bytes: 512 shifted left by 20 is 536870912. Answers
// false at the first unknown word, and main then exits with 2.
bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i onto the value it answers, so the loop's own step goes on to the next option and
        // does not take the value for one.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (arg == "--inputs") options.Inputs = std::strtoull(value().c_str(), nullptr, 10);
        else if (arg == "--seed") options.Seed = std::strtoull(value().c_str(), nullptr, 10);
        else if (arg == "--target") options.Target = value();
        else if (arg == "--out") options.Out = value();
        else if (arg == "--replay") options.Replay = value();
        else if (arg == "--seconds") options.Limits.CpuSeconds = std::atoi(value().c_str());
        else if (arg == "--wall-seconds") options.Limits.WallSeconds = std::atoi(value().c_str());
        else if (arg == "--memory-mb") options.Limits.MemoryBytes = std::strtoull(value().c_str(), nullptr, 10) << 20;
        else if (arg == "--all-regressions") options.AllRegressions = true;
        else if (arg == "--no-regressions") options.NoRegressions = true;
        else if (arg == "--list") options.List = true;
        else {
            std::fprintf(stderr, "unknown option %s\n", arg.c_str());
            return false;
        }
    }
    return true;
}

// Binary mode hands a replayed input to the target byte for byte. A file that cannot be opened
// reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Target names hold slashes and may hold brackets: "config/UIConfig" becomes "config_UIConfig".
// With the slash left in, the path would point into a subfolder that SaveFailure does not create.
std::string FileName(std::string name) {
    for (char& c : name)
        if (c == '/' || c == '[' || c == ']') c = '_';
    return name;
}

// Saves a failing input beside its report, and answers the input's path.
std::filesystem::path SaveFailure(const Options& options, const std::string& name, const std::string& input, const SandboxOutcome& outcome) {
    std::filesystem::create_directories(options.Out);
    const std::filesystem::path file = options.Out / (FileName(name) + ".input");
    // Binary again, because a replay must feed the same bytes that failed.
    std::ofstream(file, std::ios::binary) << input;
    std::ofstream(options.Out / (FileName(name) + ".txt")) << Name(outcome.Result) << ": " << outcome.Report << "\n\n" << outcome.Errors;
    return file;
}

// Counts holds one entry per outcome kind, passes included. Failures decides the exit code and
// also counts regression cases whose target does not exist, which never ran and so appear under no
// kind.
struct Tally {
    std::map<SandboxOutcome::Kind, uint64_t> Counts;
    uint64_t Failures = 0;
};

// Counts every outcome but prints failures only, with the report cut to 400 characters so one long
// report does not bury the next. The whole text goes to the file SaveFailure writes.
void Report(const std::string& what, const SandboxOutcome& outcome, Tally& tally) {
    ++tally.Counts[outcome.Result];
    if (outcome.Result == SandboxOutcome::Kind::Passed) return;
    ++tally.Failures;
    std::printf("FAIL %s: %s: %s\n", what.c_str(), Name(outcome.Result), outcome.Report.substr(0, 400).c_str());
    if (!outcome.Errors.empty()) {
        const std::string& errors = outcome.Errors;
        // A sanitizer's headline holds this word. Starting there skips log lines printed before
        // it; without it the excerpt starts at the beginning of the error text.
        const size_t at = errors.find("ERROR: ");
        std::printf("     %s\n", errors.substr(at == std::string::npos ? 0 : at, 300).c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps a value that is already set, so the caller can choose other
    // drivers or another source folder. The drivers have to be named before SDL starts in a child,
    // which inherits this environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("TESSMARK_SOURCE_DIR", TESSMARK_SOURCE_DIR, 0);
    // A line at a time, so a long run's failures show while it runs.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    const std::filesystem::path source = std::getenv("TESSMARK_SOURCE_DIR");

    // The played preference file comes from the game itself, in a child, so this process stays clean.
    const SandboxOutcome player = RunIsolated([&] { return MakePlayerFile(source); }, options.Limits, true);
    // Here the returned text is the product and not a complaint: MakePlayerFile answers the whole
    // preference file, or an empty string when the player's state did not start.
    if (player.Result != SandboxOutcome::Kind::Passed || player.Report.empty()) {
        std::fprintf(stderr, "cannot make the played preference file: %s %s\n%s\n", Name(player.Result), player.Report.c_str(),
                     player.Errors.c_str());
        return 2;
    }
    // This call also fills the source folder and the continent list that the targets' functions
    // read. The child above filled them only in its own memory, so this process has to do it
    // itself.
    std::vector<FuzzTarget> targets = MakeTargets(source, player.Report);
    if (options.List) {
        for (const FuzzTarget& target : targets) std::printf("%s\n", target.Name.c_str());
        return 0;
    }

    if (!options.Replay.empty()) {
        // A replay needs the full target name, where a fuzzing run takes a prefix.
        const FuzzTarget* target = FindTarget(targets, options.Target);
        if (target == nullptr) {
            std::fprintf(stderr, "no target %s (see --list)\n", options.Target.c_str());
            return 2;
        }
        const std::string input = ReadFile(options.Replay);
        const SandboxOutcome outcome = RunIsolated([&] { return target->Run(input); }, options.Limits);
        std::printf("%s: %s %s\n%s", options.Replay.c_str(), Name(outcome.Result), outcome.Report.c_str(), outcome.Errors.c_str());
        return outcome.Result == SandboxOutcome::Kind::Passed ? 0 : 1;
    }

    // Keeps the names that start with the option: "config/" leaves the configuration targets
    // alone.
    std::erase_if(targets, [&](const FuzzTarget& target) { return target.Name.rfind(options.Target, 0) != 0; });
    if (targets.empty()) {
        std::fprintf(stderr, "no target starts with %s (see --list)\n", options.Target.c_str());
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    Tally tally;
    uint64_t regressions = 0;
    uint64_t skipped = 0;
    if (!options.NoRegressions) {
        // The regression cases get the unfiltered list, because targets has already been cut down
        // to the prefix. The list must outlive the loop, as FindTarget answers a pointer into it.
        std::vector<FuzzTarget> all = MakeTargets(source, player.Report);
        for (const RegressionCase& c : RegressionCases(all)) {
            // A case without a target runs whatever prefix was chosen.
            if (!c.Target.empty() && c.Target.rfind(options.Target, 0) != 0) continue;
            if (!c.SkipReason.empty() && !options.AllRegressions) {
                std::printf("SKIP regression %s: %s\n", c.Name.c_str(), c.SkipReason.c_str());
                ++skipped;
                continue;
            }
            const FuzzTarget* target = c.Target.empty() ? nullptr : FindTarget(all, c.Target);
            // Counted as a failure, so that renaming a target cannot quietly switch off its
            // regression case.
            if (!c.Target.empty() && target == nullptr) {
                std::printf("FAIL regression %s: no target %s\n", c.Name.c_str(), c.Target.c_str());
                ++tally.Failures;
                continue;
            }
            // A case may have no input of its own. It then runs on an empty string, or through its
            // Check when it names no target.
            const std::string input = c.Input ? c.Input() : std::string();
            const SandboxOutcome outcome =
                RunIsolated([&] { return target != nullptr ? target->Run(input) : c.Check(); }, options.Limits);
            ++regressions;
            if (outcome.Result == SandboxOutcome::Kind::Passed) std::printf("ok   regression %s\n", c.Name.c_str());
            Report("regression " + c.Name + " (" + c.Fault + ")", outcome, tally);
            if (outcome.Result != SandboxOutcome::Kind::Passed) SaveFailure(options, "regression-" + c.Name, input, outcome);
        }
    }
    for (uint64_t i = 0; i < options.Inputs; ++i) {
        // Takes the targets in turn: with 3 targets, inputs 0 to 4 go to targets 0, 1, 2, 0, 1.
        // Fewer inputs than targets leave the last ones untried.
        const FuzzTarget& target = targets[i % targets.size()];
        // Each input's seed follows from the run's seed and its number alone, so any one replays by itself.
        FuzzRandom mix(options.Seed * 0x100000001b3ull + i);
        const uint64_t seed = mix.Next();
        std::string edits;
        const std::string input = Mutator::Mutate(target.Seed, seed, &edits);
        const SandboxOutcome outcome = RunIsolated([&] { return target.Run(input); }, options.Limits);
        const std::string what = target.Name + " seed " + std::to_string(seed) + " (" + edits + ")";
        Report(what, outcome, tally);
        if (outcome.Result != SandboxOutcome::Kind::Passed) {
            const std::filesystem::path saved = SaveFailure(options, target.Name + "-" + std::to_string(seed), input, outcome);
            // The target name is quoted because brackets in it would be a pattern to the shell.
            std::printf("     replay: %s --target '%s' --replay %s\n", argv[0], target.Name.c_str(), saved.c_str());
        }
    }
    // Covers the regression and mutation loops, but not the making of the played file.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("fuzz: %llu regression inputs (%llu skipped), %llu mutated inputs over %zu targets in %.1f s; "
                "limits per input: %d s of processor time, %d s on the clock, %zu MiB\n",
                static_cast<unsigned long long>(regressions), static_cast<unsigned long long>(skipped),
                static_cast<unsigned long long>(options.Inputs), targets.size(), seconds, options.Limits.CpuSeconds,
                options.Limits.WallSeconds, options.Limits.MemoryBytes >> 20);
    // These counts add up to the regression inputs run plus the mutated inputs.
    for (const auto& [kind, count] : tally.Counts) std::printf("  %s: %llu\n", Name(kind), static_cast<unsigned long long>(count));
    return tally.Failures == 0 ? 0 : 1;
}
