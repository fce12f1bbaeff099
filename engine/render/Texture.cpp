/*
 * Keeps an image in CPU memory and uploads it to SDL on demand. SetPixels and SwapPixels replace
 * the image and raise _version; Native compares that version, the filter and the device id with
 * those of the last upload, and refreshes the SDL texture when any differs. The CPU copy stays, so
 * the image can be uploaded again to a new device.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <fmt/format.h>

namespace engine {
namespace {
constexpr LogCategory kLog{"Texture"};
} // namespace


// Afterwards the size is at least 1x1 and _pixels holds exactly width times height entries, which
// GetPixel and the upload rely on. An empty vector asks for a clear image and logs nothing.
Texture::Texture(std::string name, int width, int height, std::vector<Color32> pixels)
    : _name(std::move(name)), _width(width > 0 ? width : 1), _height(height > 0 ? height : 1),
      _pixels(std::move(pixels)) {
    size_t expected = static_cast<size_t>(_width) * static_cast<size_t>(_height);
    if (_pixels.size() != expected) {
        if (!_pixels.empty())
            Log::Error(kLog, fmt::format("'{}' got {} pixels for {}x{}; it is left clear", _name, _pixels.size(),
                                   _width, _height));
        _pixels.assign(expected, Color32{0, 0, 0, 0});
    }
}

Texture::~Texture() { ReleaseNative(); }

std::shared_ptr<Texture> Texture::Create(std::string name, int width, int height, std::vector<Color32> pixels) {
    return std::make_shared<Texture>(std::move(name), width, height, std::move(pixels));
}

std::shared_ptr<Texture> Texture::CreatePlaceholder(std::string name) {
    constexpr int kSize = 16; // a 4x4 checker of 4-pixel squares: loud at any size
    std::vector<Color32> pixels(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            pixels[y * kSize + x] = ((x / 4 + y / 4) % 2 == 0) ? Color32{255, 0, 255, 255} : Color32{0, 0, 0, 255};
    auto texture = Create(std::move(name), kSize, kSize, std::move(pixels));
    texture->_placeholder = true;
    texture->Filter = TextureFilter::Point;
    return texture;
}

// Row 0 is the start of the pixel array; outside the image the answer is clear black.
Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    return _pixels[static_cast<size_t>(y) * _width + x];
}

void Texture::SetPixels(int width, int height, std::vector<Color32> pixels) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        Log::Error(kLog, fmt::format("'{}' cannot take {} pixels as {}x{}; kept the old image", _name,
                               pixels.size(), width, height));
        return;
    }
    _width = width;
    _height = height;
    _pixels = std::move(pixels);
    ++_version;
}

// Like SetPixels, but the caller gets the old pixels back in its vector and can reuse the memory.
// On refusal the vector is left untouched.
void Texture::SwapPixels(int width, int height, std::vector<Color32>& pixels) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        Log::Error(kLog, fmt::format("'{}' cannot take {} pixels as {}x{}; kept the old image", _name,
                               pixels.size(), width, height));
        return;
    }
    _width = width;
    _height = height;
    _pixels.swap(pixels);
    ++_version;
}

// Returns a texture that this object still owns, or nullptr without a renderer or when creation
// fails. Being const, it changes only the cached upload.
SDL_Texture* Texture::Native(SDL_Renderer* renderer, uint64_t deviceId) const {
    if (renderer == nullptr) return nullptr;
    // Filter is compared by value because it can be assigned directly, without raising _version.
    if (_native != nullptr && _nativeDevice == deviceId && _nativeVersion == _version && _nativeFilter == Filter)
        return _native;
    int oldWidth = 0, oldHeight = 0;
    if (_native != nullptr && _nativeDevice == deviceId) SDL_QueryTexture(_native, nullptr, nullptr, &oldWidth, &oldHeight);
    // An SDL texture has a fixed size, so a resized image needs a new one; with the same size the
    // old one is refilled.
    if (_native != nullptr && (_nativeDevice != deviceId || oldWidth != _width || oldHeight != _height)) {
        // A texture of a closed device was already freed with its renderer.
        if (_nativeDevice == deviceId) SDL_DestroyTexture(_native);
        _native = nullptr;
    }
    if (_native == nullptr) {
        _native = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, _width, _height);
        if (_native == nullptr) {
            Log::Error(kLog, fmt::format("cannot upload '{}': {}", _name, SDL_GetError()));
            return nullptr;
        }
        SDL_SetTextureBlendMode(_native, SDL_BLENDMODE_BLEND);
    }
    // The pitch is in bytes per row: a width of 64 gives 256 with four-byte pixels.
    SDL_UpdateTexture(_native, nullptr, _pixels.data(), _width * static_cast<int>(sizeof(Color32)));
    SDL_SetTextureScaleMode(_native, Filter == TextureFilter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // Recorded only after an upload, so a failed creation is tried again on the next call.
    _nativeDevice = deviceId;
    _nativeVersion = _version;
    _nativeFilter = Filter;
    return _native;
}

void Texture::ReleaseNative() const {
    // Only a texture of a still-open device is freed here; a closed device took its textures along.
    RenderDevice* current = RenderDevice::Current();
    if (_native != nullptr && current != nullptr && current->Id() == _nativeDevice) SDL_DestroyTexture(_native);
    _native = nullptr;
    // Clearing the handle and id makes the next Native call start afresh.
    _nativeDevice = 0;
}

} // namespace engine
