#pragma once
// Base of everything a canvas draws: a colour, whether it takes raycasts, and how it turns its
// RectTransform into triangles. The canvas calls Populate during its pass with the inherited
// canvas-group alpha and clip; a Graphic must not allocate there in a frame where nothing changed.
// The drawn colour is Color x Tint x group alpha: Tint belongs to buttons' transitions, so game code
// can own Color while a button presses.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class DrawList;
class RectTransform;

struct GraphicDrawContext {
    DrawList* List = nullptr;
    float Alpha = 1.0f;
    int DeviceHeight = 0; // to flip screen y (up) into device y (down)
};

class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    Color GetTint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    bool RaycastTarget = true;

    RectTransform* GetRectTransform() const;

    virtual void Populate(const GraphicDrawContext& context) = 0;
    // Whether a screen point hits it; the raycaster has already checked masks and groups.
    virtual bool HitTest(Vector2 screen) const;
    // Natural size in canvas units for layouts (a sprite's size, a label's text); zero if none.
    virtual Vector2 PreferredSize() { return {}; }

    void Awake() override;

protected:
    // Color x Tint with the group alpha, as bytes.
    Color32 DrawColor(float alpha) const;

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    mutable Handle<RectTransform> _rectTransform;
};

} // namespace engine
