#pragma once
// The screen as game code sees it: size in pixels, density and the safe area.
// Screen coordinates put the origin at the bottom-left with y up, as the camera and pointer events
// use them. The render device draws in device pixels, origin top-left with y down: DeviceY flips.
// The render device writes the size; tests and the --density option write the density; the safe
// area follows the size unless a notch is simulated with SetSafeArea.
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    static float Dpi() { return _dpi; }
    static bool IsPortrait() { return _height >= _width; }

    // The area free of notches and rounded corners, in screen coordinates.
    static Rect SafeArea();
    // Simulates a notch or home bar; cleared by ClearSafeArea or Reset.
    static void SetSafeArea(Rect area);
    static void ClearSafeArea() { _hasSafeArea = false; }

    static float DeviceY(float screenY) { return static_cast<float>(_height) - screenY; }
    static Vector2 ScreenToDevice(Vector2 p) { return {p.x, DeviceY(p.y)}; }
    static Vector2 DeviceToScreen(Vector2 p) { return {p.x, DeviceY(p.y)}; }

    // Written by the render device when its output size changes.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    // Back to the default phone: 540x960 at 320 dpi, no simulated notch.
    static void Reset();

    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    // 320 dpi: an ordinary phone, so centimetre-based sizes match what players hold.
    static constexpr float kDefaultDpi = 320.0f;

private:
    static inline int _width = kDefaultWidth;
    static inline int _height = kDefaultHeight;
    static inline float _dpi = kDefaultDpi;
    static inline bool _hasSafeArea = false;
    static inline Rect _safeArea;
};

} // namespace engine
