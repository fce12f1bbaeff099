/*
 * Answers device questions by forwarding to Screen and Application, and decides whether the
 * program runs headless, from an override or else the environment.
 */
#include "engine/device/Device.h"

#include "engine/core/Application.h"
#include "engine/device/Haptics.h"
#include "engine/device/Reachability.h"
#include "engine/device/UrlOpener.h"
#include "engine/render/Screen.h"

#include <cstdlib>
#include <string_view>

namespace engine {
namespace {
std::optional<bool> headlessOverride;

bool EnvironmentSaysHeadless() {
    // Only exactly "1" counts; with another value the video driver still decides.
    if (const char* flag = std::getenv("TESSMARK_HEADLESS"); flag != nullptr && std::string_view(flag) == "1")
        return true;
    const char* video = std::getenv("SDL_VIDEODRIVER");
    if (video == nullptr) return false;
    std::string_view driver(video);
    return driver == "offscreen" || driver == "dummy";
}
} // namespace

// Tests whether an override is present, not its value, so an override of false beats the
// environment.
bool Device::IsHeadless() { return headlessOverride ? *headlessOverride : EnvironmentSaysHeadless(); }

void Device::SetHeadless(std::optional<bool> headless) { headlessOverride = headless; }

Vector2Int Device::ScreenSize() { return {Screen::Width(), Screen::Height()}; }

float Device::Dpi() { return Screen::Dpi(); }

Rect Device::SafeArea() { return Screen::SafeArea(); }

void Device::Quit() { Application::Quit(); }

// Clears the override and the state of the device helpers; Screen is left alone.
void Device::Reset() {
    headlessOverride.reset();
    Reachability::SetOverride(std::nullopt);
    UrlOpener::ClearRecorded();
    Haptics::Reset();
}

} // namespace engine
