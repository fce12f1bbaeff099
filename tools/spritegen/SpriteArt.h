#pragma once
// Every picture of the map that is neither an icon nor text, painted by code: car bodies seen from
// above (facing +x), city buildings for every city skin, grade and variation (seen from the front,
// standing on the city's circle), city circles by grade, and the road tiles. Each is named as the
// game's configs name it.
#include "tools/spritegen/Painter.h"

#include <functional>
#include <string>
#include <vector>

namespace spritegen {

struct SpriteArt {
    std::string Name;
    int Width = 0;
    int Height = 0;
    float PixelsPerUnit = 100.0f;
    // Tiles a line repeats along itself get a file of their own; the rest share the atlas.
    bool OwnFile = false;
    std::function<void(Painter&)> Draw;
};

std::vector<SpriteArt> AllSprites();

} // namespace spritegen
