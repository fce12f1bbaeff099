/*
 * Maps names to sprites read from a JSON manifest, all held in one function-local state. Get, Has
 * and Names first go through LoadDefault, which reads the default manifest unless some Load has
 * already run. Load empties the map, then passes each list item to ReadEntry, which checks the
 * fields, fetches the texture and builds the sprite. A bad entry is logged and skipped while the
 * rest go in. Nothing here takes a lock.
 */
#include "engine/render/SpriteCatalogue.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

namespace engine {
namespace {

// The std::less<> comparators let a string_view be looked up without first building a std::string.
struct Catalogue {
    bool Loaded = false;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> Sprites;
    std::set<std::string, std::less<>> Reported;
    std::shared_ptr<Sprite> Placeholder;
};

Catalogue& State() {
    static Catalogue catalogue;
    return catalogue;
}

// A grey disc with soft edges, one world unit across.
std::shared_ptr<Sprite> MakePlaceholder() {
    // The image is 64 pixels at 64 pixels per unit, so one unit wide; the disc's radius of 26.88
    // pixels leaves a clear margin around it.
    constexpr int kSize = 64;
    std::vector<Color32> pixels(kSize * kSize);
    const float centre = kSize * 0.5f, radius = kSize * 0.42f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float distance = std::hypot(static_cast<float>(x) + 0.5f - centre, static_cast<float>(y) + 0.5f - centre);
            float coverage = std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
            pixels[static_cast<size_t>(y * kSize + x)] = {154, 154, 154, static_cast<uint8_t>(std::lround(coverage * 255.0f))};
        }
    return Sprite::Create(Texture::Create("sprite:missing", kSize, kSize, std::move(pixels)), static_cast<float>(kSize));
}

// Reads one manifest entry; false (after an error naming the file and field) when it is unusable.
bool ReadEntry(const nlohmann::json& entry, size_t index, const std::filesystem::path& manifest, std::string& name,
               std::shared_ptr<Sprite>& sprite) {
    // Returns false so that each check can log and leave in a single statement.
    auto fail = [&](std::string_view field, std::string_view why) {
        Log::Error(fmt::format("SpriteCatalogue: '{}': Sprites[{}].{} {}", manifest.string(), index, field, why));
        return false;
    };
    if (!entry.is_object()) return fail("", "is not an object");
    auto nameIt = entry.find("Name");
    if (nameIt == entry.end() || !nameIt->is_string() || nameIt->get<std::string>().empty())
        return fail("Name", "is missing or not a name");
    name = nameIt->get<std::string>();
    auto fileIt = entry.find("File");
    if (fileIt == entry.end() || !fileIt->is_string()) return fail("File", "is missing or not a file name");
    float pixelsPerUnit = 100.0f;
    if (auto it = entry.find("PixelsPerUnit"); it != entry.end()) {
        // Testing the type first matters: get<float>() throws on a value such as a string.
        if (!it->is_number() || it->get<float>() <= 0.0f) return fail("PixelsPerUnit", "is not a positive number");
        pixelsPerUnit = it->get<float>();
    }
    // The path is joined to the manifest's own folder, not the working directory. The result is
    // used without a null check, so the cache is relied on to answer a placeholder texture when
    // loading fails.
    std::shared_ptr<Texture> texture = TextureCache::Load(manifest.parent_path() / fileIt->get<std::string>());
    if (texture->IsPlaceholder()) {
        // The entry still counts as read: its name goes into the map, so Has answers true and Get
        // does not report it as unknown. Load must have made the placeholder before this runs.
        sprite = State().Placeholder; // the cache has named the file
        return true;
    }
    Rect rect{0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    if (auto it = entry.find("Rect"); it != entry.end()) {
        if (!it->is_array() || it->size() != 4 || !std::all_of(it->begin(), it->end(), [](const auto& v) { return v.is_number_integer(); }))
            return fail("Rect", "is not four whole numbers");
        int x = (*it)[0], y = (*it)[1], w = (*it)[2], h = (*it)[3];
        // Touching the far edge is allowed: in a 64 pixel wide image x = 32 with w = 32 passes,
        // and x = 33 with w = 32 is refused.
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > texture->Width() || y + h > texture->Height())
            return fail("Rect", fmt::format("lies outside its {}x{} image", texture->Width(), texture->Height()));
        rect = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
    }
    sprite = std::make_shared<Sprite>(texture, rect, Vector2{0.5f, 0.5f}, pixelsPerUnit);
    return true;
}

void LoadDefault() {
    Catalogue& catalogue = State();
    if (catalogue.Loaded) return;
    SpriteCatalogue::Load(TextureCache::AssetFolder() / SpriteCatalogue::kManifest);
}

} // namespace

bool SpriteCatalogue::Load(const std::filesystem::path& manifest) {
    Catalogue& catalogue = State();
    // Set before anything can fail, so a missing or broken manifest is tried and logged once
    // rather than on every lookup.
    catalogue.Loaded = true;
    catalogue.Sprites.clear();
    // Made before the file is opened, because Get answers it even after a failed load and
    // ReadEntry hands it out.
    if (!catalogue.Placeholder) catalogue.Placeholder = MakePlaceholder();
    std::ifstream in(manifest);
    if (!in) {
        Log::Error(fmt::format("SpriteCatalogue: cannot read '{}'", manifest.string()));
        return false;
    }
    // The false turns exceptions off; a syntax error yields a discarded value instead.
    nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (root.is_discarded()) {
        Log::Error(fmt::format("SpriteCatalogue: '{}' is not valid JSON", manifest.string()));
        return false;
    }
    // A root that is not an object is treated like one without the key, so a single test covers
    // both.
    auto list = root.is_object() ? root.find("Sprites") : root.end();
    if (list == root.end() || !list->is_array()) {
        Log::Error(fmt::format("SpriteCatalogue: '{}': Sprites is missing or not a list", manifest.string()));
        return false;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        std::string name;
        std::shared_ptr<Sprite> sprite;
        if (!ReadEntry((*list)[i], i, manifest, name, sprite)) continue;
        // emplace leaves an existing name alone, which is how the first entry wins. name is copied
        // in, not moved, because the message below still needs it.
        if (!catalogue.Sprites.emplace(name, std::move(sprite)).second)
            Log::Error(fmt::format("SpriteCatalogue: '{}': Sprites[{}].Name '{}' is named twice; the first stays",
                                   manifest.string(), i, name));
    }
    // True means the list was found, even if some or all of its entries were skipped.
    return true;
}

std::shared_ptr<Sprite> SpriteCatalogue::Get(std::string_view name) {
    LoadDefault();
    Catalogue& catalogue = State();
    if (auto found = catalogue.Sprites.find(name); found != catalogue.Sprites.end()) return found->second;
    // insert reports whether the name is new, so repeated lookups of the same gap log one line.
    if (catalogue.Reported.insert(std::string(name)).second)
        Log::Error(fmt::format("SpriteCatalogue: no sprite named '{}'; showing a grey disc", name));
    return catalogue.Placeholder;
}

bool SpriteCatalogue::Has(std::string_view name) {
    LoadDefault();
    return State().Sprites.count(name) != 0;
}

std::vector<std::string> SpriteCatalogue::Names() {
    LoadDefault();
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, sprite] : State().Sprites) names.push_back(name);
    return names;
}

// Does not read the manifest; it makes the disc itself if no Load has done so.
std::shared_ptr<Sprite> SpriteCatalogue::Placeholder() {
    Catalogue& catalogue = State();
    if (!catalogue.Placeholder) catalogue.Placeholder = MakePlaceholder();
    return catalogue.Placeholder;
}

// Loaded falls back to false, so the next lookup reads the default manifest again, even if another
// one had been loaded.
void SpriteCatalogue::Clear() { State() = Catalogue{}; }

} // namespace engine
