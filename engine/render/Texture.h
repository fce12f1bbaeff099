#pragma once
// An RGBA image in memory and, once drawn, on the render device. The pixels stay in memory
// (straight alpha, top row first), so a texture outlives any one device and tests can read it back.
// Changing the pixels bumps the version; the device uploads again the next time it draws it.
// Textures are shared: hold a std::shared_ptr, and never keep the native handle across frames.
#include "engine/math/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

enum class TextureFilter { Point, Linear };

class Texture {
public:
    // pixels must hold width * height values, or be empty for a clear image.
    Texture(std::string name, int width, int height, std::vector<Color32> pixels = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> Create(std::string name, int width, int height, std::vector<Color32> pixels = {});
    // A magenta and black checker: what a texture that failed to load shows instead.
    static std::shared_ptr<Texture> CreatePlaceholder(std::string name);

    const std::string& GetName() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsPlaceholder() const { return _placeholder; }

    const std::vector<Color32>& Pixels() const { return _pixels; }
    Color32 GetPixel(int x, int y) const;
    // Replaces the image (a label whose text changed); sizes may change.
    void SetPixels(int width, int height, std::vector<Color32> pixels);
    // The same, swapping buffers: pixels gets the old image's buffer back, so a caller that keeps it
    // and fills it again next time allocates nothing once both buffers are big enough.
    void SwapPixels(int width, int height, std::vector<Color32>& pixels);
    uint64_t Version() const { return _version; }

    TextureFilter Filter = TextureFilter::Linear;

    // The device's copy, uploaded when missing or out of date. Only the render device calls it.
    SDL_Texture* Native(SDL_Renderer* renderer, uint64_t deviceId) const;

private:
    friend class TextureCache;
    void ReleaseNative() const;

    std::string _name;
    int _width = 0;
    int _height = 0;
    std::vector<Color32> _pixels;
    uint64_t _version = 1;
    bool _placeholder = false;

    mutable SDL_Texture* _native = nullptr;
    mutable uint64_t _nativeDevice = 0;
    mutable uint64_t _nativeVersion = 0;
    mutable TextureFilter _nativeFilter = TextureFilter::Linear;
};

} // namespace engine
