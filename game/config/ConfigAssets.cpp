/*
 * Finds the assets folder, reads text files from it and logs what could not be read.
 * AssetsFolder() runs through its sources on each call, so a changed override or environment
 * variable takes effect at the next load. The search from the executable is the exception: its
 * first result is kept for the whole run.
 */
#include "game/config/ConfigAssets.h"

#include "engine/prefs/ReadTextFile.h"
#include "platform/localization/Localization.h"

#include <SDL.h>

#include <cstdlib>

namespace game {
namespace {

constexpr engine::LogCategory kLog{"ConfigAssets"};


std::filesystem::path& Override() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path FromEnvironment(const char* name, const char* child) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset, so the next source gets its turn.
    if (value == nullptr || *value == '\0') return {};
    std::filesystem::path folder(value);
    return child != nullptr ? folder / child : folder;
}

// Runs the search once; a failed search is remembered too, as an empty path.
std::filesystem::path FromExecutable() {
    static const std::filesystem::path found = [] {
        char* base = SDL_GetBasePath();
        if (base == nullptr) return std::filesystem::path();
        std::filesystem::path folder(base);
        SDL_free(base);
        std::error_code ec;
        // The base path ends with a separator, so the first parent_path() only strips it:
        // "/opt/game/" gives "/opt/game", then "/opt".
        for (std::filesystem::path at = folder; !at.empty(); at = at.parent_path()) {
            // The error_code overload answers false for a folder that cannot be examined, where
            // the other overload would throw.
            if (std::filesystem::is_directory(at / "assets" / "config", ec)) return at / "assets";
            // A root is its own parent and never becomes empty, so without this the loop would not
            // end.
            if (at == at.parent_path()) break;
        }
        return std::filesystem::path();
    }();
    return found;
}

} // namespace

std::filesystem::path ConfigAssets::AssetsFolder() {
    if (!Override().empty()) return Override();
    if (auto folder = FromEnvironment("TESSMARK_ASSETS_DIR", nullptr); !folder.empty()) return folder;
    if (auto folder = FromEnvironment("TESSMARK_SOURCE_DIR", "assets"); !folder.empty()) return folder;
    if (auto folder = FromExecutable(); !folder.empty()) return folder;
    // Last resort: relative to where the game was started.
    return std::filesystem::path("assets");
}

void ConfigAssets::SetAssetsFolderOverride(std::filesystem::path folder) { Override() = std::move(folder); }

bool ConfigAssets::ReadText(const std::filesystem::path& file, std::string& text) {
    std::string error;
    const engine::TextFileStatus status = engine::ReadTextFile(file, text, error);
    // Only a failed read is logged here. Other outcomes are left to the caller: Load() answers
    // nullptr, LoadStringTables() logs its own error.
    if (status == engine::TextFileStatus::Failed)
        engine::Log::Error(kLog, error + "; the defaults stay");
    return status == engine::TextFileStatus::Ok;
}

bool ConfigAssets::LoadStringTables() {
    const std::filesystem::path file = AssetsFolder() / "localization" / "Strings.json";
    std::string text;
    if (!ReadText(file, text)) {
        engine::Log::Error(kLog, file.string() + " is missing; texts show their terms");
        return false;
    }
    return platform::Localization::LoadTables(text, file.filename().string());
}

void ConfigAssets::ReportErrors(const std::filesystem::path& file, const engine::JsonResult& result) {
    for (const std::string& error : result.Errors)
        engine::Log::Error(kLog, file.filename().string() + ": " + error + " (the default stays)");
}

} // namespace game
