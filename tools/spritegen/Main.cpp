// Writes the game's map sprites into the folder given on the command line (assets/sprites).
#include "tools/spritegen/SpriteArt.h"
#include "tools/spritegen/SpriteSheetWriter.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: spritegen <folder>\n");
        return 2;
    }
    std::string error;
    auto sprites = spritegen::AllSprites();
    if (!spritegen::SpriteSheetWriter::Write(sprites, argv[1], error)) {
        std::fprintf(stderr, "spritegen: %s\n", error.c_str());
        return 1;
    }
    std::printf("spritegen: %zu sprites written to %s\n", sprites.size(), argv[1]);
    return 0;
}
