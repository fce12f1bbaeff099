#pragma once
// What the game asks of the phone itself: the screen as read from Screen (the render device owns
// it; this only reads), quitting, and whether this is a headless run.
// Headless runs (tests, CI, --headless) open no outside program and touch no hardware: URLs are
// recorded by UrlOpener and vibrations by Haptics instead. The mode follows SDL_VIDEODRIVER
// (offscreen or dummy) or TESSMARK_HEADLESS=1, unless SetHeadless fixes it.
// Reachability, Haptics and UrlOpener are the other device services, each in its own class.
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

#include <optional>

namespace engine {

class Device {
public:
    static bool IsHeadless();
    // std::nullopt goes back to reading the environment.
    static void SetHeadless(std::optional<bool> headless);

    static Vector2Int ScreenSize();
    static float Dpi();
    static Rect SafeArea();

    static void Quit();

    // Forgets every override and recording of the device services (tests).
    static void Reset();
};

} // namespace engine
