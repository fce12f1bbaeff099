#pragma once
// The game's pictures by name ("CarBlue", "CityHouseBlueGrade1", "RoadLane"), as the configs name
// them. A manifest (sprites/Sprites.json in the asset folder, written by tools/spritegen) gives each
// name its PNG, its rectangle in that PNG and its pixels per unit; the pivot is the centre. The
// manifest is read on the first lookup, or by Load.
//
// A name the catalogue lacks logs an error naming it (once) and answers a grey disc, so the gap is
// seen on screen; so does a name whose PNG is missing. A manifest that cannot be read, or an entry
// with a bad field, logs an error naming the file and the field; the entries that read well stay.
// Look sprites up at set-up, not every frame. Main thread only.
#include "engine/render/Sprite.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SpriteCatalogue {
public:
    // Under the asset folder.
    static constexpr const char* kManifest = "sprites/Sprites.json";

    static std::shared_ptr<Sprite> Get(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
    // What an unknown name answers.
    static std::shared_ptr<Sprite> Placeholder();

    // Reads a manifest in place of the one loaded; its files are found beside it. False when the
    // file cannot be read at all.
    static bool Load(const std::filesystem::path& manifest);
    // Forgets the manifest and the names logged (holders keep their sprites).
    static void Clear();
};

} // namespace engine
