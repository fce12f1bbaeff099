#pragma once
// Opens TrueType fonts through SDL_ttf, once per file and pixel size, and keeps them until Clear.
// A file that is missing or broken logs one error naming the file and answers nullptr from then on;
// callers draw a placeholder instead. Starts SDL_ttf on first use. Main thread only.
// Each font also has a FontFace, opened on first use, which lays out and draws its text without
// allocating; looking a font up allocates nothing once it is open.
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontFace;

class FontCache {
public:
    // DejaVu Sans from fonts-dejavu-core: the engine's default UI font, and the one a label falls
    // back to when its own font is missing or lacks a glyph of its text.
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Roboto from fonts-roboto (its files come with fonts-roboto-unhinted): Regular for body text,
    // Bold for numbers, prices and titles.
    static constexpr const char* kRobotoRegular = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf";
    static constexpr const char* kRobotoBold = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf";

    static TTF_Font* Get(const std::string& file, int pixelSize);
    static bool HasFailed(const std::string& file);
    // The FontFace of a font Get answered (nullptr for any other, or when it cannot be opened).
    static FontFace* FaceOf(TTF_Font* font);
    // Closes every font and forgets failures (tests; shutting down).
    static void Clear();
};

} // namespace engine
