/*
 * Paints sprites through their Draw callbacks and packs them into one atlas, with a JSON manifest
 * of where each ended up. Write makes one pass over the list, saving own-file sprites at once and
 * holding the pixels of the rest until the atlas height is known. Then it fills and saves the
 * atlas, and writes the manifest last, so a failed image save returns before the manifest is
 * touched.
 */
#include "tools/spritegen/SpriteSheetWriter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace spritegen {
namespace {

// Clear pixels between atlas cells, so smooth scaling never bleeds a neighbour in.
constexpr int kPadding = 2;

bool SavePng(const std::vector<uint8_t>& bytes, int width, int height, const std::filesystem::path& file,
             std::string& error) {
    // The surface borrows the pixels rather than copying them, so bytes must outlive it. The cast
    // is needed because SDL takes a non-const pointer; saving only reads.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bytes.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        error = file.string() + ": " + SDL_GetError();
        return false;
    }
    int result = IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        error = file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

// Positions are in pixels, at 4 bytes each. Nothing is clipped, so the caller must pass a target
// that holds the whole rectangle.
void Copy(const std::vector<uint8_t>& from, int width, int height, std::vector<uint8_t>& to, int toWidth, int x, int y) {
    for (int row = 0; row < height; ++row)
        std::copy_n(&from[static_cast<size_t>(row) * static_cast<size_t>(width) * 4], static_cast<size_t>(width) * 4,
                    &to[(static_cast<size_t>(y + row) * static_cast<size_t>(toWidth) + static_cast<size_t>(x)) * 4]);
}

} // namespace

bool SpriteSheetWriter::Write(const std::vector<SpriteArt>& sprites, const std::filesystem::path& folder,
                              std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    nlohmann::json manifest = {{"Sprites", nlohmann::json::array()}};

    // Shelf packing in the order given: cells fill a row left to right, rows stack downwards.
    struct Placed {
        // Points into the caller's list, which stays unchanged while Write runs.
        const SpriteArt* Art;
        std::vector<uint8_t> Bytes;
        int X, Y;
    };
    std::vector<Placed> placed;
    int cursorX = kPadding, cursorY = kPadding, shelf = 0;
    for (const SpriteArt& art : sprites) {
        Painter painter(art.Width, art.Height);
        art.Draw(painter);
        nlohmann::json entry = {{"Name", art.Name}, {"PixelsPerUnit", art.PixelsPerUnit}};
        if (art.OwnFile) {
            std::string file = art.Name + ".png";
            if (!SavePng(painter.ToBytes(), art.Width, art.Height, folder / file, error)) return false;
            entry["File"] = file;
        } else {
            // The right-hand padding counts too: at cursorX 900 a sprite 122 wide just fits (900 +
            // 122 + 2 = 1024), while one of 123 starts a new row below the tallest cell of this
            // one.
            if (cursorX + art.Width + kPadding > kAtlasWidth) {
                cursorX = kPadding;
                cursorY += shelf + kPadding;
                shelf = 0;
            }
            placed.push_back({&art, painter.ToBytes(), cursorX, cursorY});
            entry["File"] = kAtlasFile;
            entry["Rect"] = {cursorX, cursorY, art.Width, art.Height};
            cursorX += art.Width + kPadding;
            shelf = std::max(shelf, art.Height);
        }
        manifest["Sprites"].push_back(std::move(entry));
    }
    // The last row is still open, so its height is added here. With no atlas sprites this gives 2
    // + 0 + 2 = 4, and a clear strip is still written.
    int atlasHeight = cursorY + shelf + kPadding;
    std::vector<uint8_t> atlas(static_cast<size_t>(kAtlasWidth) * static_cast<size_t>(atlasHeight) * 4, 0);
    for (const Placed& p : placed) Copy(p.Bytes, p.Art->Width, p.Art->Height, atlas, kAtlasWidth, p.X, p.Y);
    if (!SavePng(atlas, kAtlasWidth, atlasHeight, folder / kAtlasFile, error)) return false;

    // One sprite a line, so a change to the art shows as a plain diff.
    std::ofstream out(folder / kManifestFile);
    out << "{\n  \"Sprites\": [\n";
    const auto& entries = manifest["Sprites"];
    for (size_t i = 0; i < entries.size(); ++i) out << "    " << entries[i].dump() << (i + 1 < entries.size() ? ",\n" : "\n");
    out << "  ]\n}\n";
    // A failed open also sets the stream's error state, so this check covers it too.
    if (!out) {
        error = (folder / kManifestFile).string() + ": cannot write";
        return false;
    }
    return true;
}

} // namespace spritegen
