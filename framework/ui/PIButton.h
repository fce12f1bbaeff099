#pragma once
// The game's standard button: the engine's button drawn as two procedurally rounded images, a face
// over a shadow, with colours for the interactable and the not-interactable look and a short
// press-scale movement (to 0.95 over 0.1 s of scaled time, and back from wherever it stands on
// release). It replaces the engine button's own tint and scale transitions: every visual state
// change goes through DoStateTransition. Setters given the current value (colours within a tiny
// tolerance) do nothing; others store the value and refresh the view. The look's defaults are the
// game's green button.
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/ui/Button.h"
#include "framework/utilities/Routine.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace tessmark {

class PIButton : public engine::Button {
public:
    enum class TypeOfShadow { Darkening = 1, CustomColor = 2 };

    PIButton();

    // The face and the shadow, both procedurally rounded images of the template.
    engine::Handle<engine::Image> MainPartPI;
    engine::Handle<engine::Image> ShadowPartPI;

    engine::Color ButtonColor() const { return _buttonColor; }
    void SetButtonColor(engine::Color value);
    engine::Color NotInteractableColor() const { return _notInteractableColor; }
    void SetNotInteractableColor(engine::Color value);
    int ShadowDarkeningAmount() const { return _shadowDarkeningAmount; }
    void SetShadowDarkeningAmount(int value);
    float ShadowHeight() const { return _shadowHeight; }
    void SetShadowHeight(float value);
    float ButtonRoundness() const { return _buttonRoundness; }
    void SetButtonRoundness(float value);
    TypeOfShadow ShadowType() const { return _shadowType; }
    void SetShadowType(TypeOfShadow value);
    engine::Color InteractableShadowColor() const { return _interactableShadowColor; }
    void SetInteractableShadowColor(engine::Color value);
    engine::Color NotInteractableShadowColor() const { return _notInteractableShadowColor; }
    void SetNotInteractableShadowColor(engine::Color value);

    void UpdateView();
    void UpdateRoundness();
    void UpdateShadowHeight();
    void UpdateColors();
    // The press movement: from the scale at its first step towards target over duration seconds of
    // scaled time; it stops at the last frame inside the duration, which need not be the target.
    Routine ScaleCor(engine::Vector3 target, float duration);

    const engine::ReactiveProperty<engine::ButtonState>& CurrentSelectionState() const { return _currentSelectionState; }
    // How many times the view was refreshed (a setter that changed nothing does not count).
    int ViewUpdates() const { return _viewUpdates; }

    // Colours closer than this (root of the summed squared component differences) count as equal.
    static bool SameColor(engine::Color a, engine::Color b);
    // The face colour with its brightness (HSV value) lowered by amount / 100, alpha 1, not clamped.
    static engine::Color Darkened(engine::Color face, int amount);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

protected:
    // Called whenever the engine button's visual state changes; instant is not used.
    virtual void DoStateTransition(engine::ButtonState state, bool instant);

private:
    void FollowState();

    engine::Color _buttonColor = engine::Color::FromBytes(164, 225, 0, 255);
    engine::Color _notInteractableColor = engine::Color::FromBytes(165, 165, 165, 255);
    float _buttonRoundness = 75.0f;
    float _shadowHeight = 18.0f;
    int _shadowDarkeningAmount = 20; // percentage points of brightness
    TypeOfShadow _shadowType = TypeOfShadow::CustomColor;
    engine::Color _interactableShadowColor = engine::Color::FromBytes(113, 184, 1, 255);
    engine::Color _notInteractableShadowColor = engine::Color::FromBytes(138, 138, 138, 255);

    engine::CompositeDisposable _pressedAnimationsDisposable;
    bool _watchingRelease = false;
    engine::ReactiveProperty<engine::ButtonState> _currentSelectionState{engine::ButtonState::Normal};
    bool _stateKnown = false;
    engine::Vector3 _defaultScale{1.0f, 1.0f, 1.0f};
    float _onPressScaleDown = 0.95f;
    float _pressAnimationDuration = 0.1f; // seconds of scaled time
    engine::Handle<engine::RectTransform> _scaledRT;
    int _viewUpdates = 0;
};

} // namespace tessmark
