/*
 * Opens a window or an offscreen surface behind one SDL renderer and draws rectangles and
 * triangles into it. Submit walks a DrawList and passes its commands to DrawGeometry, while clip
 * rectangles nest on a stack whose top ApplyClip hands to SDL. Present ends the frame: it takes a
 * requested screenshot, drops leftover clips, shows the window and rolls the counters over. The
 * device opened last is the one Current returns until it closes. Each new renderer gets a fresh
 * id, passed to textures so they upload again. On a closed device the drawing calls do nothing.
 */
#include "engine/render/RenderDevice.h"

#include "engine/render/ShapeSprites.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {
constexpr LogCategory kLog{"RenderDevice"};
} // namespace


// DrawGeometry passes engine vertices to SDL by reinterpreting their memory, without converting
// them. These checks stop the build if a field is moved or resized, instead of letting SDL read
// the wrong bytes.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");
static_assert(offsetof(Vertex, Position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, Color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, Uv) == offsetof(SDL_Vertex, tex_coord));
static_assert(sizeof(Color32) == sizeof(SDL_Color));

namespace {
RenderDevice* gCurrent = nullptr;
// Counted up before use and shared by all devices, so an id is not given out twice and an opened
// device does not have id 0.
uint64_t gNextId = 0;

SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
    case BlendMode::None: return SDL_BLENDMODE_NONE;
    case BlendMode::Blend: return SDL_BLENDMODE_BLEND;
    case BlendMode::Add: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
    }
    return SDL_BLENDMODE_BLEND;
}

// Works on edges, then turns them back into a size: {0, 0, 100, 100} with {80, 50, 40, 40} gives
// {80, 50, 20, 40}. Rectangles that do not meet give a zero width or height, never a negative one.
ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// SDL calls a watch as the event arrives rather than when the queue is polled, so the size also
// follows while a platform holds up the main loop during a window drag. SDL ignores the return
// value of a watch.
int WindowEventWatch(void* userData, SDL_Event* event) {
    auto* device = static_cast<RenderDevice*>(userData);
    if (event->type == SDL_WINDOWEVENT && event->window.windowID == device->WindowId() &&
        (event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event->window.event == SDL_WINDOWEVENT_RESIZED))
        device->RefreshSize();
    return 1;
}
bool IsOpaque(const Vertex* vertices, int vertexCount) {
    for (int i = 0; i < vertexCount; ++i)
        if (vertices[i].Color.a != 255) return false;
    return true;
}

} // namespace

RenderDevice::~RenderDevice() { Close(); }

RenderDevice* RenderDevice::Current() { return gCurrent; }

bool RenderDevice::Open(const RenderDeviceOptions& options) {
    // Reopening starts from nothing, so the old window, renderer and watch are not leaked. If
    // opening then fails, the device stays closed.
    Close();
    _headless = options.Headless;
    _rasterizeOnlyScreenshots = options.Headless && options.RasterizeOnlyScreenshots;
    int width = std::max(options.Width, 1);
    int height = std::max(options.Height, 1);
    if (_headless) {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (_surface != nullptr) _renderer = SDL_CreateSoftwareRenderer(_surface);
        if (_renderer == nullptr) {
            Log::Error(kLog, fmt::format("cannot make a {}x{} offscreen renderer: {}", width, height, SDL_GetError()));
            // Frees the surface when that was made but its renderer was not.
            Close();
            return false;
        }
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(kLog, fmt::format("cannot start SDL video: {}", SDL_GetError()));
            return false;
        }
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options.Resizable ? static_cast<Uint32>(SDL_WINDOW_RESIZABLE) : 0u);
        _window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
        if (_window == nullptr) {
            Log::Error(kLog, fmt::format("cannot open a {}x{} window: {}", width, height, SDL_GetError()));
            // Balances the SDL_InitSubSystem above by hand, because Close quits the video
            // subsystem only when a window exists.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return false;
        }
        Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (options.VSync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u);
        _renderer = SDL_CreateRenderer(_window, -1, rendererFlags);
        if (_renderer == nullptr) {
            Log::Warning(kLog, fmt::format("no accelerated renderer ({}); drawing in software", SDL_GetError()));
            _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (_renderer == nullptr) {
            Log::Error(kLog, fmt::format("cannot make a renderer: {}", SDL_GetError()));
            Close();
            return false;
        }
        // Added once the renderer exists, as the callback asks it for its size. Close must remove
        // the watch, since SDL keeps the raw this pointer.
        SDL_AddEventWatch(WindowEventWatch, this);
    }
    _id = ++gNextId;
    // Must come before RefreshSize, which passes the size to Screen only for the current device.
    gCurrent = this;
    RenderPipeline::EnsureHooked();
    Screen::SetDpi(options.Dpi);
    RefreshSize();
    _clipStack.clear();
    _stats = {};
    _lastStats = {};
    // Lets a newly opened device report its first refused draw again.
    _refusalLogged = false;
    return true;
}

// Can be called repeatedly, as the handles are null afterwards. The watch goes first so that no
// resize event reaches a half-closed device, and the renderer goes before the surface or window it
// draws to.
void RenderDevice::Close() {
    // Another device may have been opened since; it then stays current.
    if (gCurrent == this) gCurrent = nullptr;
    if (_window != nullptr) SDL_DelEventWatch(WindowEventWatch, this);
    if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
    if (_surface != nullptr) SDL_FreeSurface(_surface);
    bool hadWindow = _window != nullptr;
    if (_window != nullptr) SDL_DestroyWindow(_window);
    if (hadWindow) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    _renderer = nullptr;
    _surface = nullptr;
    _window = nullptr;
    _clipStack.clear();
}

void RenderDevice::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (!IsOpen()) return;
    if (_window != nullptr) {
        SDL_SetWindowSize(_window, width, height);
        RefreshSize();
        return;
    }
    // The software renderer is bound to its surface: a new size needs both anew, and a new id so
    // textures upload again.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    // The old pair is still whole at this point, so a failed resize leaves the device working at
    // its former size.
    if (renderer == nullptr) {
        Log::Error(kLog, fmt::format("cannot resize to {}x{}: {}", width, height, SDL_GetError()));
        if (surface != nullptr) SDL_FreeSurface(surface);
        return;
    }
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
    _renderer = renderer;
    _surface = surface;
    _id = ++gNextId;
    RefreshSize();
}

// Takes the size from the renderer, not the window, because on a high-DPI display the output has
// more pixels than the window has units.
void RenderDevice::RefreshSize() {
    if (_renderer == nullptr) return;
    int width = 0, height = 0;
    // When SDL gives no usable size, the surface's own size is used, or for a window the last
    // known one.
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        width = _surface != nullptr ? _surface->w : _width;
        height = _surface != nullptr ? _surface->h : _height;
    }
    _width = width;
    _height = height;
    if (gCurrent == this) Screen::SetSize(width, height);
}

uint32_t RenderDevice::WindowId() const { return _window != nullptr ? SDL_GetWindowID(_window) : 0u; }

void RenderDevice::Clear(Color color) {
    if (!IsOpen() || !Rasterizes()) return;
    Color32 c = color.ToColor32();
    // The clip is lifted so the whole target is cleared, then ApplyClip puts the stack's top back.
    // Blending is off, so the colour's alpha is written as it is.
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(_renderer);
    ApplyClip();
}

void RenderDevice::FillRect(const Rect& rect, Color color) {
    if (!IsOpen()) return;
    Color32 c = color.ToColor32();
    ApplyClip();
    // Blending an opaque colour gives the same pixels as writing it, so the cheaper mode is used.
    // Other blend modes are kept, because they depend on what is already there even at full alpha.
    SDL_SetRenderDrawBlendMode(_renderer, ToSdl(_blend == BlendMode::Blend && c.a == 255 ? BlendMode::None : _blend));
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
    if (Rasterizes()) SDL_RenderFillRectF(_renderer, &r);
    // Counted even when nothing is rasterized, so the counters mean the same in both modes;
    // DrawGeometry does likewise.
    ++_stats.DrawCalls;
    _stats.Triangles += 2;
}

// SDL keeps the blend mode on the texture for textured geometry and on the renderer otherwise, so
// it has to be set where this draw will read it.
void RenderDevice::ApplyBlend(BlendMode blend, SDL_Texture* texture) {
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, ToSdl(blend));
    else SDL_SetRenderDrawBlendMode(_renderer, ToSdl(blend));
}

void RenderDevice::DrawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                                int indexCount) {
    if (!IsOpen() || vertices == nullptr || vertexCount <= 0) return;
    int count = indices != nullptr ? indexCount : vertexCount - vertexCount % 3;
    if (count <= 0) return;
    if (!Rasterizes()) {
        ++_stats.DrawCalls;
        _stats.Triangles += count / 3;
        return;
    }
    // SDL's software renderer makes a temporary surface for every untextured geometry call, so a
    // flat colour is drawn through the white texture: a steady frame then allocates nothing.
    if (texture == nullptr) texture = ShapeSprites::White().get();
    SDL_Texture* native = texture != nullptr ? texture->Native(_renderer, _id) : nullptr;
    // Blending an opaque colour gives the colour itself, and SDL's software renderer blends a
    // triangle through a temporary surface: opaque untextured triangles are written directly.
    BlendMode blend = _blend;
    if (native == nullptr && blend == BlendMode::Blend && IsOpaque(vertices, vertexCount)) blend = BlendMode::None;
    ApplyBlend(blend, native);
    const auto* bytes = reinterpret_cast<const unsigned char*>(vertices);
    const int stride = static_cast<int>(sizeof(Vertex));
    // The three attribute pointers lead into the same interleaved array, so each uses the size of
    // a whole Vertex as its stride.
    int result = SDL_RenderGeometryRaw(
        _renderer, native, reinterpret_cast<const float*>(bytes + offsetof(Vertex, Position)), stride,
        reinterpret_cast<const SDL_Color*>(bytes + offsetof(Vertex, Color)), stride,
        reinterpret_cast<const float*>(bytes + offsetof(Vertex, Uv)), stride, vertexCount, indices,
        indices != nullptr ? indexCount : 0, static_cast<int>(sizeof(int)));
    if (result != 0) {
        // SDL draws nothing of a refused call; say so once, not every frame.
        ++_stats.RefusedDraws;
        if (!_refusalLogged) {
            _refusalLogged = true;
            Log::Error(kLog, fmt::format("SDL refused {} triangles with texture '{}': {} (further refusals are counted, not logged)",
                                   count / 3, texture != nullptr ? texture->GetName() : std::string("none"), SDL_GetError()));
        }
        return;
    }
    ++_stats.DrawCalls;
    _stats.Triangles += count / 3;
}

void RenderDevice::Submit(const DrawList& list) {
    if (!IsOpen()) return;
    const std::vector<Vertex>& vertices = list.Vertices();
    const std::vector<int>& indices = list.Indices();
    // DrawGeometry takes its blend mode from _blend, so each command sets it; the caller's mode is
    // restored after the loop.
    BlendMode saved = _blend;
    for (const DrawCommand& command : list.Commands()) {
        if (command.IndexCount <= 0) continue;
        if (command.Clipped) PushClipRect(command.Clip);
        _blend = command.Blend;
        // The vertex pointer is advanced to the command's first vertex, so its indices count from
        // there and not from the start of the list.
        DrawGeometry(command.TextureRef, vertices.data() + command.VertexOffset, command.VertexCount,
                     indices.data() + command.IndexOffset, command.IndexCount);
        if (command.Clipped) PopClipRect();
    }
    _blend = saved;
}

// A pushed rectangle can narrow the current clip but not widen it, so nested content stays within
// its parent. Each push needs one PopClipRect, which brings the parent's rectangle back.
void RenderDevice::PushClipRect(const ClipRect& rect) {
    ClipRect clip = _clipStack.empty() ? rect : Intersect(_clipStack.back(), rect);
    clip.width = std::max(clip.width, 0);
    clip.height = std::max(clip.height, 0);
    _clipStack.push_back(clip);
    ApplyClip();
}

void RenderDevice::PopClipRect() {
    ENGINE_ASSERT(!_clipStack.empty(), "RenderDevice", "PopClipRect without a PushClipRect");
    _clipStack.pop_back();
    ApplyClip();
}

// Without a pushed clip this is the whole target.
ClipRect RenderDevice::CurrentClipRect() const {
    return _clipStack.empty() ? ClipRect{0, 0, _width, _height} : _clipStack.back();
}

void RenderDevice::ApplyClip() {
    if (_renderer == nullptr) return;
    if (_clipStack.empty()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const ClipRect& c = _clipStack.back();
    if (c.width <= 0 || c.height <= 0) {
        // SDL reads an empty rect as "no clip"; a one-pixel rect outside the target clips everything.
        SDL_Rect outside{-2, -2, 1, 1};
        SDL_RenderSetClipRect(_renderer, &outside);
        return;
    }
    SDL_Rect r{c.x, c.y, c.width, c.height};
    SDL_RenderSetClipRect(_renderer, &r);
}

void RenderDevice::Present() {
    if (!IsOpen()) return;
    if (!_pendingScreenshot.empty()) {
        // Moved out and cleared before saving, so one request gives one file even if saving fails.
        // A moved-from path is not certain to be empty, hence the explicit clear.
        std::filesystem::path file = std::move(_pendingScreenshot);
        _pendingScreenshot.clear();
        // Must happen before SDL_RenderPresent, after which the back buffer's contents are no
        // longer defined.
        SaveScreenshot(file);
    }
    if (!_clipStack.empty()) {
        Log::Error(kLog, fmt::format("{} clip rects still pushed at the end of the frame", _clipStack.size()));
        // A clip left over from this frame would otherwise cut off drawing in all later ones.
        _clipStack.clear();
        ApplyClip();
    }
    // A surface renderer has no window to show; its frame stays in the surface.
    if (_window != nullptr) SDL_RenderPresent(_renderer);
    // The finished frame's counters stay readable in _lastStats while the next frame counts from
    // zero.
    _lastStats = _stats;
    _stats = {};
}

// Only notes the path; Present writes the file once the frame is complete. A second request before
// then replaces the first.
void RenderDevice::RequestScreenshot(std::filesystem::path file) { _pendingScreenshot = std::move(file); }

// A closed device or a position outside the target gives transparent black.
Color32 RenderDevice::ReadPixel(int x, int y) {
    if (!IsOpen() || x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    Color32 pixel{0, 0, 0, 0};
    SDL_Rect r{x, y, 1, 1};
    SDL_RenderSetClipRect(_renderer, nullptr);
    // RGBA32 names the byte order in memory whatever the machine's endianness, so the pixel can be
    // read straight into a Color32.
    if (SDL_RenderReadPixels(_renderer, &r, SDL_PIXELFORMAT_RGBA32, &pixel, static_cast<int>(sizeof(Color32))) != 0)
        Log::Error(kLog, fmt::format("cannot read pixel {},{}: {}", x, y, SDL_GetError()));
    ApplyClip();
    return pixel;
}

// Fills out row by row from the top, _width pixels to a row with no padding. A vector passed in
// again keeps its storage; after a failed read its contents are not meaningful.
bool RenderDevice::ReadPixels(std::vector<Color32>& out) {
    if (!IsOpen()) return false;
    out.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height));
    SDL_RenderSetClipRect(_renderer, nullptr);
    int result = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(),
                                      _width * static_cast<int>(sizeof(Color32)));
    ApplyClip();
    if (result != 0) {
        Log::Error(kLog, fmt::format("cannot read the frame: {}", SDL_GetError()));
        return false;
    }
    return true;
}

bool RenderDevice::SaveScreenshot(const std::filesystem::path& file) {
    if (!ReadPixels(_readBuffer)) return false;
    std::error_code ec;
    // An error here is not reported on its own: if the folder is missing, writing the PNG fails
    // below and is logged there.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // The surface borrows the pixels of _readBuffer instead of copying them, so the buffer must
    // not be resized until the surface is freed. Freeing the surface leaves the buffer alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(_readBuffer.data(), _width, _height, 32,
                                                              _width * static_cast<int>(sizeof(Color32)),
                                                              SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Error(kLog, fmt::format("cannot make the screenshot of {}: {}", file.string(), SDL_GetError()));
        return false;
    }
    int result = IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        Log::Error(kLog, fmt::format("cannot write the screenshot {}: {}", file.string(), IMG_GetError()));
        return false;
    }
    Log::Info(kLog, fmt::format("screenshot written to {}", file.string()));
    return true;
}

} // namespace engine
