/*
 * Turns pointer events, Interactable and the canvas groups into one state and shows it as a tint
 * or a scale. The pointer handlers set flags, and ApplyState works out the state from them,
 * touching the look only when it changed or when forced. LateUpdate runs it again for changes that
 * come without an event. OnDisable restores the look and clears _applied, so the next ApplyState
 * starts afresh.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Button::IsInteractable() const {
    return Interactable && CanvasGroup::Resolve(GetGameObject()).Interactable;
}

Graphic* Button::Target() const {
    if (Graphic* target = TargetGraphic.Get()) return target;
    return GetComponent<Graphic>();
}

void Button::Start() {
    _baseScale = GetTransform()->GetLocalScale();
    ApplyState(true);
}

void Button::LateUpdate() { ApplyState(false); }

void Button::OnDisable() {
    _pressed = false;
    _hovered = false;
    if (Graphic* target = Target(); target != nullptr && Transition == ButtonTransition::ColorTint)
        target->SetTint(Color::White());
    // Only when a state was applied; otherwise _baseScale may still be its default.
    if (_applied && Transition == ButtonTransition::Scale) GetTransform()->SetLocalScale(_baseScale);
    _applied = false;
}

void Button::ApplyState(bool force) {
    bool interactable = IsInteractable();
    // The press is forgotten, not hidden, so a button made interactable again while held does not
    // come back pressed.
    if (!interactable) _pressed = false;
    _state = !interactable ? ButtonState::Disabled
             : _pressed    ? ButtonState::Pressed
             : _hovered    ? ButtonState::Highlighted
                           : ButtonState::Normal;
    if (!force && _applied && _state == _shown) return;
    // Read only while no state is applied. Read during a press, it would take the shrunk scale as
    // the base, and the next press would show 0.92 * 0.92, about 0.85.
    if (!_applied) _baseScale = GetTransform()->GetLocalScale();
    _shown = _state;
    _applied = true;
    if (Transition == ButtonTransition::ColorTint) {
        Graphic* target = Target();
        if (target == nullptr) return;
        static constexpr int kStates = 4;
        // Indexed by ButtonState, so the order must match the enum: Pressed is 2 and picks
        // PressedColor.
        const Color colors[kStates] = {NormalColor, HighlightedColor, PressedColor, DisabledColor};
        target->SetTint(colors[static_cast<int>(_state)]);
    } else if (Transition == ButtonTransition::Scale) {
        float scale = _state == ButtonState::Pressed ? PressedScale : 1.0f;
        GetTransform()->SetLocalScale({_baseScale.x * scale, _baseScale.y * scale, _baseScale.z});
    }
}

void Button::OnPointerDown(PointerEventData& eventData) {
    if (eventData.Button != PointerButton::Left || !IsInteractable()) return;
    _pressed = true;
    ApplyState(false);
}

void Button::OnPointerUp(PointerEventData& eventData) {
    if (eventData.Button != PointerButton::Left) return;
    _pressed = false;
    ApplyState(false);
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button != PointerButton::Left || !IsInteractable()) return;
    OnClick.Invoke();
}

void Button::OnPointerEnter(PointerEventData&) {
    _hovered = true;
    ApplyState(false);
}

void Button::OnPointerExit(PointerEventData&) {
    _hovered = false;
    ApplyState(false);
}

} // namespace engine
