#pragma once
// Keeps its RectTransform covering Screen::SafeArea (notches, rounded corners, home bars), as a
// fraction of the canvas's pixel rect: put window content under it. The canvas applies it when it
// lays out, so a rotation or a simulated notch takes effect on the next pass.
#include "engine/core/Component.h"
#include "engine/math/Rect.h"

namespace engine {

class SafeArea final : public Component {
public:
    // Sets the anchors from the safe area; offsets become zero.
    void Apply();
    // The safe area as anchors of a rect that covers canvasPixels.
    static Rect ToAnchors(const Rect& safeArea, const Rect& canvasPixels);
};

} // namespace engine
