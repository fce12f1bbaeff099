#pragma once
// A pressable control. It tints its target graphic (ColorTint) or scales its object (Scale) to show
// normal, highlighted, pressed and disabled states, and runs OnClick on a click: a press and a
// release over it without a drag in between. It is interactable when Interactable is set and every
// CanvasGroup above lets it be; a non-interactable button shows DisabledColor and ignores pointers.
// OnClick listeners may add or remove listeners (or destroy the button) while it runs.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/CallbackList.h"
#include "engine/input/EventHandlers.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class Graphic;

enum class ButtonTransition { None, ColorTint, Scale };
enum class ButtonState { Normal, Highlighted, Pressed, Disabled };

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    bool Interactable = true;
    ButtonTransition Transition = ButtonTransition::ColorTint;
    // The graphic the tint goes to; the object's own Graphic when unset.
    Handle<Graphic> TargetGraphic;
    Color NormalColor = Color::White();
    Color HighlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color PressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Local scale while pressed with the Scale transition.
    float PressedScale = 0.92f;

    CallbackList<> OnClick;

    bool IsInteractable() const;
    ButtonState GetState() const { return _state; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    void Start() override;
    // Follows Interactable and the canvas groups, which may change at any time.
    void LateUpdate() override;
    void OnDisable() override;

private:
    void ApplyState(bool force);
    Graphic* Target() const;

    ButtonState _state = ButtonState::Normal;
    ButtonState _shown = ButtonState::Normal;
    bool _applied = false;
    bool _pressed = false;
    bool _hovered = false;
    Vector3 _baseScale{1.0f, 1.0f, 1.0f};
};

} // namespace engine
