#pragma once
// Where the game's content lives and how a configuration asset is read.
// The assets folder is, in this order: the override set by code, $TESSMARK_ASSETS_DIR (the one
// name the whole game reads; the executable hands the same folder to the texture cache),
// $TESSMARK_SOURCE_DIR/assets (tests run with it), and else the first folder holding "assets/config"
// found from the executable's folder upwards (an installed game keeps "assets" beside the
// executable; a build tree finds the source tree's folder above it).
// Load<T>("CoreConfig") reads assets/config/CoreConfig.json. A missing file answers nullptr (the
// asset is not there). A file that does not parse, or a field of the wrong type, is logged naming the
// file and the field, and the asset keeps the defaults of its code for what could not be read.
// Never throws. Main thread only.
#include "engine/core/Log.h"
#include "engine/prefs/JsonSerializer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace game {

class ConfigAssets {
public:
    static std::filesystem::path AssetsFolder();
    static std::filesystem::path ConfigFolder() { return AssetsFolder() / "config"; }
    // Empty puts the search back.
    static void SetAssetsFolderOverride(std::filesystem::path folder);

    template <engine::JsonRecord T>
    static std::shared_ptr<T> Load(std::string_view assetName) {
        const std::filesystem::path file = ConfigFolder() / (std::string(assetName) + ".json");
        std::string text;
        if (!ReadText(file, text)) return nullptr;
        auto asset = std::make_shared<T>();
        ReportErrors(file, engine::JsonSerializer::FromJson(text, *asset));
        return asset;
    }

    // The game's string tables (assets/localization/Strings.json) into the localization layer;
    // false, with the error logged, when they are missing or malformed (texts then show their terms).
    static bool LoadStringTables();

    // Reads a whole file; false when it is not there or cannot be read (the latter is logged, naming
    // the file: a folder or FIFO in its place, permission, too large).
    static bool ReadText(const std::filesystem::path& file, std::string& text);

private:
    static void ReportErrors(const std::filesystem::path& file, const engine::JsonResult& result);
};

} // namespace game
