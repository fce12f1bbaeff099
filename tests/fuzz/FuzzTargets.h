#pragma once
// The fuzz targets: each feeds one input to the loading calls the game makes at start-up for one
// kind of file, and checks what came of it. A target answers "" when the input was handled: read
// back the same, or its problem logged (naming the file, key or field), or the file set aside
// byte for byte; otherwise it names what was lost. Crashes and hangs are the sandbox's to see.
// A target starts from a clean engine (its own data folder and log capture) and leaves none of its
// state behind, so the same entry points run in a forked child or in-process under libFuzzer.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace game::fuzz {

struct FuzzTarget {
    std::string Name;  // "prefs", "record/CD[0]", "config/CoreConfig", "continent/thisa", ...
    std::string Seed;  // the shipped or played file the mutations start from
    std::function<std::string(const std::string& input)> Run;
};

// Reads the shipped files under sourceDir once (the continents' ids and counts, the seeds). The
// player's file is the preference file of a played game (MakePlayerFile), the seed of the
// preference and record targets.
std::vector<FuzzTarget> MakeTargets(const std::filesystem::path& sourceDir, const std::string& playerFile);

// Plays a short game from a fresh installation (a few areas, cities and roads, a skin, the daily
// week) and answers the preference file it leaves. Runs the game's own start-up, so call it in a
// child process or before anything else.
std::string MakePlayerFile(const std::filesystem::path& sourceDir);

// A continent whose file has gone missing is not in the scene: the start-up must leave its stored
// record as it was, through a save of the run. Answers "" when it did.
std::string CheckRecordOfMissingContinentStays(const std::string& playerFile);

// The target named, or nullptr.
const FuzzTarget* FindTarget(const std::vector<FuzzTarget>& targets, const std::string& name);

} // namespace game::fuzz
