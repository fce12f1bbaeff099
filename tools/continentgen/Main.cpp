// continentgen: makes continent map files.
//   continentgen --manifest tools/continentgen/continents.json --out assets/continents   (all shipped maps)
//   continentgen --manifest ... --out ... --check      (exit 1 when a committed file differs)
//   continentgen --seed 7 --cities 120 [--id 0] [--origin X,Y] [--coming-soon] --out file.json
#include "tools/continentgen/ContinentGenerator.h"
#include "tools/continentgen/ContinentManifest.h"

#include "game/map/model/ContinentMapLoader.h"
#include "game/map/model/ContinentMapWriter.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Parses the command line and then either regenerates a whole manifest of continents with their
// index, or makes one continent from options. Both routes go through ContinentGenerator::Generate
// and write its text unchanged. In manifest mode a failed entry is reported and counted while the
// rest still run, and with --check files are only read and compared. The exit code is 0 on
// success, 1 when loading, generating, comparing or writing fails, and 2 for a bad command line,
// which is what this function returns.
int Usage() {
    std::fputs("usage: continentgen --manifest FILE --out FOLDER [--check]\n"
               "       continentgen --seed N --cities N [--id N] [--origin X,Y] [--coming-soon] --out FILE\n",
               stderr);
    return 2;
}

// Binary mode keeps line endings as stored, so the comparison is byte for byte. A file that cannot
// be opened gives an empty string, which --check then reports as a difference from any non-empty
// text.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteAll(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // A failed open or write leaves the stream in a failed state, and flushing first brings out
    // errors still held back by buffering, so this one test covers all three.
    return static_cast<bool>(out.flush());
}

int RunManifest(const std::string& manifestPath, const std::filesystem::path& out, bool check) {
    std::string error;
    const std::optional<game::ContinentManifest> manifest = game::ContinentManifest::Load(manifestPath, &error);
    if (!manifest) {
        std::fprintf(stderr, "continentgen: %s\n", error.c_str());
        return 1;
    }
    int failures = 0;
    game::ContinentIndex index;
    for (const game::ContinentManifest::Entry& entry : manifest->Entries) {
        // Added before generation, so an entry that fails below still appears in the index, in
        // manifest order.
        index.Entries.push_back({entry.Settings.Id, entry.File});
        const std::optional<game::ContinentGenerator::Result> result = game::ContinentGenerator::Generate(entry.Settings, &error);
        if (!result) {
            std::fprintf(stderr, "continentgen: %s: %s\n", entry.File.c_str(), error.c_str());
            ++failures;
            continue;
        }
        const std::filesystem::path file = out / entry.File;
        const game::ContinentMap& m = result->Map;
        const std::string summary = fmt::format("{} \"{}\": {} regions, {} countries, {} areas, {} cities", entry.File,
                                                m.Name, m.Regions.size(), m.Countries.size(), m.Areas.size(), m.Cities.size());
        if (check) {
            if (ReadAll(file) != result->Text) {
                // The cast makes the argument match %llu, since std::uint64_t is unsigned long on
                // some platforms.
                std::fprintf(stderr, "continentgen: %s differs from what seed %llu makes\n", file.generic_string().c_str(),
                             static_cast<unsigned long long>(entry.Settings.Seed));
                ++failures;
            } else {
                std::printf("same: %s\n", summary.c_str());
            }
        } else if (!WriteAll(file, result->Text)) {
            std::fprintf(stderr, "continentgen: %s: cannot be written\n", file.generic_string().c_str());
            ++failures;
        } else {
            std::printf("wrote %s\n", summary.c_str());
        }
    }
    // The index names every shipped continent, so the game can say which one has gone missing.
    const std::filesystem::path indexFile = out / game::ContinentMapLoader::kIndexFile;
    const std::string indexText = game::ContinentMapWriter::IndexToText(index);
    if (check) {
        if (ReadAll(indexFile) != indexText) {
            std::fprintf(stderr, "continentgen: %s differs from the manifest\n", indexFile.generic_string().c_str());
            ++failures;
        }
    } else if (!WriteAll(indexFile, indexText)) {
        std::fprintf(stderr, "continentgen: %s: cannot be written\n", indexFile.generic_string().c_str());
        ++failures;
    }
    // The count is reduced to 0 or 1, so the exit code does not tell how many files failed.
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::string manifest;
    std::string out;
    bool check = false;
    bool haveSeed = false;
    game::ContinentGenerator::Settings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last matches no branch that takes one, so it
        // falls through to Usage. The ++i in those branches steps over the value so it is not read
        // as an option.
        const bool hasValue = i + 1 < argc;
        if (arg == "--manifest" && hasValue) manifest = argv[++i];
        else if (arg == "--out" && hasValue) out = argv[++i];
        else if (arg == "--check") check = true;
        else if (arg == "--coming-soon") settings.ComingSoon = true;
        else if (arg == "--seed" && hasValue) {
            settings.Seed = std::strtoull(argv[++i], nullptr, 10);
            haveSeed = true;
        } else if (arg == "--cities" && hasValue) settings.Cities = std::atoi(argv[++i]);
        else if (arg == "--id" && hasValue) settings.Id = std::atoi(argv[++i]);
        else if (arg == "--origin" && hasValue) {
            float x = 0, y = 0;
            // Both numbers must be read: "12.5,-3" gives 2 and is accepted, while "12.5" gives 1
            // and ends in the usage text.
            if (std::sscanf(argv[++i], "%f,%f", &x, &y) != 2) return Usage();
            settings.Origin = {x, y};
        } else return Usage();
    }
    if (out.empty()) return Usage();
    // A manifest takes precedence: --seed, --cities and the other single-map options are then
    // ignored, and out is treated as a folder rather than a file.
    if (!manifest.empty()) return RunManifest(manifest, out, check);
    // Settings already holds a default seed of 1, so only this flag can tell that --seed was left
    // out. Leaving out --cities is accepted and gives the default of 40.
    if (!haveSeed) return Usage();
    std::string error;
    const std::optional<game::ContinentGenerator::Result> result = game::ContinentGenerator::Generate(settings, &error);
    if (!result) {
        std::fprintf(stderr, "continentgen: %s\n", error.c_str());
        return 1;
    }
    if (!WriteAll(out, result->Text)) {
        std::fprintf(stderr, "continentgen: %s: cannot be written\n", out.c_str());
        return 1;
    }
    std::printf("wrote %s \"%s\" with %zu cities in %d attempt(s)\n", out.c_str(), result->Map.Name.c_str(),
                result->Map.Cities.size(), result->Attempts);
    return 0;
}
