#pragma once
// The one drawing backend: an SDL window with an SDL_Renderer, or, headless, SDL's software
// renderer on a memory surface that draws the very same frames (tests, CI, screenshots).
// It owns the window, the renderer and the output surface; textures stay owned by their holders.
// Coordinates are device pixels: origin top-left, y down (Screen converts from screen points).
// Opening a device makes it Current() and keeps Screen's size in step with the output.
// Per frame: Clear, draw (DrawGeometry / Submit, inside PushClipRect / PopClipRect), Present.
// Do not call it from another thread, and do not keep SDL handles from it across a Close.
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawList.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Texture;

struct RenderDeviceOptions {
    int Width = 540;
    int Height = 960;
    float Dpi = 320.0f;
    bool Headless = false;
    bool Resizable = true;
    bool VSync = false;
    // Headless only: fill pixels only in frames with a requested screenshot. The other frames are
    // built, counted and submitted as usual, but leave the surface as it was (nobody sees them).
    bool RasterizeOnlyScreenshots = false;
    std::string Title = "Tessmark";
};

struct RenderStats {
    int DrawCalls = 0;
    int Triangles = 0;
    // Draws SDL refused (texture coordinates outside 0..1, for one); the first is logged.
    int RefusedDraws = 0;
};

class RenderDevice {
public:
    RenderDevice() = default;
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // The device the render pipeline draws with: the last one opened and not yet closed.
    static RenderDevice* Current();

    // False, with a logged error, when SDL cannot make the window or renderer.
    bool Open(const RenderDeviceOptions& options);
    void Close();
    bool IsOpen() const { return _renderer != nullptr; }
    bool IsHeadless() const { return _headless; }
    // Whether this frame's draws reach the pixels (see RasterizeOnlyScreenshots).
    bool Rasterizes() const { return !_rasterizeOnlyScreenshots || !_pendingScreenshot.empty(); }

    // Output size in pixels (may exceed the window size on high-density displays).
    int Width() const { return _width; }
    int Height() const { return _height; }
    // Headless: a new surface of that size. Windowed: asks the window to resize.
    void Resize(int width, int height);
    // Reads the output size again after the window changed (the window event watch calls it).
    void RefreshSize();

    void Clear(Color color);
    // Fills a rectangle of device pixels (a camera's viewport).
    void FillRect(const Rect& rect, Color color);
    // Triangles through SDL_RenderGeometry. indices may be null (then every three vertices are one).
    void DrawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    // Every command of the list, with its texture, blend mode and clip.
    void Submit(const DrawList& list);

    // Clip rects nest: a pushed rect is cut to the one below it.
    void PushClipRect(const ClipRect& rect);
    void PopClipRect();
    bool HasClipRect() const { return !_clipStack.empty(); }
    ClipRect CurrentClipRect() const;

    void SetBlendMode(BlendMode blend) { _blend = blend; }
    BlendMode GetBlendMode() const { return _blend; }

    // Shows the frame. A screenshot requested for this frame is written first.
    void Present();
    // Writes the next presented frame to a PNG.
    void RequestScreenshot(std::filesystem::path file);
    bool HasPendingScreenshot() const { return !_pendingScreenshot.empty(); }

    // What is drawn so far this frame. Read before Present on a window (its back buffer is then gone);
    // headless frames stay readable after Present. Out of range answers transparent black.
    Color32 ReadPixel(int x, int y);
    bool ReadPixels(std::vector<Color32>& out);
    bool SaveScreenshot(const std::filesystem::path& file);

    // Draw calls and triangles since the last Present, and of the last presented frame.
    const RenderStats& FrameStats() const { return _stats; }
    const RenderStats& LastFrameStats() const { return _lastStats; }

    // For the text and UI code that needs SDL itself (uploading glyphs), and for window events.
    SDL_Renderer* NativeRenderer() const { return _renderer; }
    SDL_Window* NativeWindow() const { return _window; }
    uint32_t WindowId() const;
    // Unique per Open: textures key their uploads on it.
    uint64_t Id() const { return _id; }

private:
    void ApplyClip();
    void ApplyBlend(BlendMode blend, SDL_Texture* texture);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;
    bool _headless = false;
    bool _rasterizeOnlyScreenshots = false;
    int _width = 0;
    int _height = 0;
    uint64_t _id = 0;
    BlendMode _blend = BlendMode::Blend;
    std::vector<ClipRect> _clipStack;
    RenderStats _stats;
    RenderStats _lastStats;
    bool _refusalLogged = false;
    std::filesystem::path _pendingScreenshot;
    std::vector<Color32> _readBuffer;
};

} // namespace engine
