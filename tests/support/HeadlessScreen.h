#pragma once
// Opens a headless render device of a chosen size with the engine's drawing state cleared first,
// and closes it with the scenes, passes and fonts ended, so no test's pictures reach the next.
// For test programs that link the engine's ui module.
#include "engine/core/SceneManager.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/FontCache.h"

namespace engine::test {

inline bool OpenHeadlessScreen(RenderDevice& device, int width, int height) {
    Screen::Reset();
    TextureCache::Clear();
    RenderPipeline::Reset();
    RenderDeviceOptions options;
    options.Width = width;
    options.Height = height;
    options.Headless = true;
    return device.Open(options);
}

inline void CloseHeadlessScreen(RenderDevice& device) {
    SceneManager::Reset();
    RenderPipeline::Reset();
    FontCache::Clear();
    device.Close();
    Screen::Reset();
}

} // namespace engine::test
