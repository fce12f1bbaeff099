/*
 * Holds the screen's size, density and safe area as static values, working out the safe area from
 * the current size until one is set.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

Rect Screen::SafeArea() {
    if (!_hasSafeArea) return {0.0f, 0.0f, static_cast<float>(_width), static_cast<float>(_height)};
    return _safeArea;
}

void Screen::SetSafeArea(Rect area) {
    _safeArea = area;
    _hasSafeArea = true;
}

void Screen::SetSize(int width, int height) {
    // Sizes below 1 become 1, so neither dimension is ever zero.
    _width = std::max(width, 1);
    _height = std::max(height, 1);
}

void Screen::SetDpi(float dpi) { _dpi = dpi > 0.0f ? dpi : kDefaultDpi; }

void Screen::Reset() {
    _width = kDefaultWidth;
    _height = kDefaultHeight;
    _dpi = kDefaultDpi;
    _hasSafeArea = false;
    _safeArea = {};
}

} // namespace engine
