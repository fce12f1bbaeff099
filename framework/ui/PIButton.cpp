/*
 * Paints the button from its settings and animates its scale on a press. The pointer handlers,
 * Start and LateUpdate let the base class act first, then compare its state in FollowState, which
 * hands a change to DoStateTransition for the scale routine and the colours. LateUpdate also
 * catches state changes that come without a pointer event. The setters and OnEnable take another
 * path, UpdateView, which refreshes corners, face offset and colours but leaves the scale alone.
 */
#include "framework/ui/PIButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/utilities/ArgumentError.h"

#include <algorithm>
#include <cmath>

namespace tessmark {

namespace {
// 1e-5: the tolerance below which two colours count as the same one.
constexpr float kColorTolerance = 1e-5f;

struct Hsv {
    float h, s, v;
};

// Hue comes out as a fraction of the colour circle, 0 to 1. The default face (164, 225, 0) has
// green as its maximum: h = (2 - 164/225) / 6, about 0.212, with s = 1 and v about 0.882.
Hsv ToHsv(engine::Color c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float delta = max - min;
    Hsv out{0.0f, max > 0.0f ? delta / max : 0.0f, max};
    // Greys have no hue; leaving here with 0 also avoids dividing by a zero delta.
    if (delta <= 0.0f) return out;
    float h = 0.0f;
    if (max == c.r) h = (c.g - c.b) / delta;
    else if (max == c.g) h = 2.0f + (c.b - c.r) / delta;
    else h = 4.0f + (c.r - c.g) / delta;
    h /= 6.0f;
    // A red maximum with more blue than green gives a negative hue: (1, 0, 0.5) yields -0.083,
    // which wraps to 0.917.
    if (h < 0.0f) h += 1.0f;
    out.h = h;
    return out;
}

// No clamping: a value below 0 gives components below 0, as the darkened shadow asks.
engine::Color FromHsv(Hsv hsv) {
    if (hsv.s == 0.0f) return {hsv.v, hsv.v, hsv.v, 1.0f};
    const float sector = hsv.h * 6.0f;
    // The remainder folds a hue of exactly 1 back onto sector 0, since both mean red.
    const int i = static_cast<int>(std::floor(sector)) % 6;
    const float f = sector - std::floor(sector);
    const float p = hsv.v * (1.0f - hsv.s);
    const float q = hsv.v * (1.0f - hsv.s * f);
    const float t = hsv.v * (1.0f - hsv.s * (1.0f - f));
    switch (i) {
    case 0: return {hsv.v, t, p, 1.0f};
    case 1: return {q, hsv.v, p, 1.0f};
    case 2: return {p, hsv.v, t, 1.0f};
    case 3: return {p, q, hsv.v, 1.0f};
    case 4: return {t, p, hsv.v, 1.0f};
    default: return {hsv.v, p, q, 1.0f};
    }
}
} // namespace

PIButton::PIButton() {
    // The look is this class's own: no engine tint or scale on top of it.
    Transition = engine::ButtonTransition::None;
}

bool PIButton::SameColor(engine::Color a, engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // Comparing squares gives the same answer as comparing the distance with the tolerance,
    // without a square root.
    return dr * dr + dg * dg + db * db + da * da < kColorTolerance * kColorTolerance;
}

engine::Color PIButton::Darkened(engine::Color face, int amount) {
    Hsv hsv = ToHsv(face);
    // With amount 20 the default face drops from v 0.882 to 0.682; hue and saturation stay, so the
    // result is about (0.497, 0.682, 0).
    hsv.v -= static_cast<float>(amount) / 100.0f;
    return FromHsv(hsv);
}

// The argument same is pasted in as an expression and evaluated inside the setter, so it can refer
// to the parameter value. It must run before the assignment, or each call would look unchanged.
#define TESSMARK_PIBUTTON_SETTER(Name, field, Type, same) \
    void PIButton::Set##Name(Type value) {                \
        if (same) return;                                 \
        field = value;                                    \
        UpdateView();                                     \
    }
TESSMARK_PIBUTTON_SETTER(ButtonColor, _buttonColor, engine::Color, SameColor(_buttonColor, value))
TESSMARK_PIBUTTON_SETTER(NotInteractableColor, _notInteractableColor, engine::Color, SameColor(_notInteractableColor, value))
TESSMARK_PIBUTTON_SETTER(ShadowDarkeningAmount, _shadowDarkeningAmount, int, _shadowDarkeningAmount == value)
TESSMARK_PIBUTTON_SETTER(ShadowHeight, _shadowHeight, float, _shadowHeight == value)
TESSMARK_PIBUTTON_SETTER(ButtonRoundness, _buttonRoundness, float, _buttonRoundness == value)
TESSMARK_PIBUTTON_SETTER(ShadowType, _shadowType, TypeOfShadow, _shadowType == value)
TESSMARK_PIBUTTON_SETTER(InteractableShadowColor, _interactableShadowColor, engine::Color,
                         SameColor(_interactableShadowColor, value))
TESSMARK_PIBUTTON_SETTER(NotInteractableShadowColor, _notInteractableShadowColor, engine::Color,
                         SameColor(_notInteractableShadowColor, value))
#undef TESSMARK_PIBUTTON_SETTER

void PIButton::Awake() {
    Button::Awake();
    _scaledRT = GetComponent<engine::RectTransform>();
    // Press and release targets are multiples of this scale, taken once here; a scale given to the
    // object later is overwritten by the next press or disable.
    _defaultScale = GetTransform()->GetLocalScale();
}

void PIButton::OnEnable() {
    Button::OnEnable();
    UpdateView();
}

void PIButton::Start() {
    Button::Start();
    FollowState();
}

void PIButton::LateUpdate() {
    Button::LateUpdate();
    FollowState();
}

void PIButton::OnDisable() {
    Button::OnDisable();
    // The running movement is dropped before the scale is restored, so that it cannot write over
    // the restored value. Clearing _stateKnown makes the first check after the next enable run a
    // full transition even if the state is the same.
    _pressedAnimationsDisposable.Clear();
    _watchingRelease = false;
    _stateKnown = false;
    GetTransform()->SetLocalScale(_defaultScale);
}

void PIButton::OnPointerDown(engine::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    FollowState();
}

void PIButton::OnPointerUp(engine::PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    FollowState();
}

void PIButton::OnPointerEnter(engine::PointerEventData& eventData) {
    Button::OnPointerEnter(eventData);
    FollowState();
}

void PIButton::OnPointerExit(engine::PointerEventData& eventData) {
    Button::OnPointerExit(eventData);
    FollowState();
}

void PIButton::FollowState() {
    const engine::ButtonState state = GetState();
    if (_stateKnown && state == _currentSelectionState.Value()) return;
    _stateKnown = true;
    DoStateTransition(state, false);
}

void PIButton::DoStateTransition(engine::ButtonState state, bool instant) {
    (void)instant;
    _currentSelectionState.SetValue(state);
    if (state == engine::ButtonState::Pressed) {
        // Two routines writing the same scale would fight each other, so the earlier one goes
        // first.
        _pressedAnimationsDisposable.Clear();
        _pressedAnimationsDisposable.Add(ScaleCor(_defaultScale * _onPressScaleDown, _pressAnimationDuration).StartOn(this));
        _watchingRelease = true;
    } else if (_watchingRelease) {
        // The first state after the press that is not pressed: back from wherever the scale stands.
        _watchingRelease = false;
        _pressedAnimationsDisposable.Clear();
        _pressedAnimationsDisposable.Add(ScaleCor(_defaultScale, _pressAnimationDuration).StartOn(this));
    }
    UpdateColors();
}

Routine PIButton::ScaleCor(engine::Vector3 target, float duration) {
    // The routine can outlast the button across a frame wait, so it holds a handle and tests it
    // before each step instead of using this.
    engine::Handle<PIButton> self(this);
    return Routine([self, target, duration](engine::CancellationToken token) -> engine::Task<void> {
        if (!self) co_return;
        const engine::Vector3 start = self->GetTransform()->GetLocalScale();
        const double startTime = engine::Time::TimeSinceStart();
        const double finish = startTime + duration;
        while (self) {
            const double now = engine::Time::TimeSinceStart();
            // Frames at 0, 0.04, 0.08 and 0.12 s of a 0.1 s press from 1 to 0.95 give f = 0, 0.4
            // and 0.8, then the end: the scale rests at 0.96.
            if (now > finish) co_return;
            // A zero duration would divide by zero; it jumps to the target instead.
            const float f = duration > 0.0f ? std::clamp(static_cast<float>((now - startTime) / duration), 0.0f, 1.0f) : 1.0f;
            self->GetTransform()->SetLocalScale(start + (target - start) * f);
            co_await engine::Tasks::NextFrame(token);
        }
    });
}

void PIButton::UpdateView() {
    ++_viewUpdates;
    UpdateRoundness();
    UpdateShadowHeight();
    UpdateColors();
}

void PIButton::UpdateRoundness() {
    if (engine::Image* face = MainPartPI.Get()) face->CornerRadius = _buttonRoundness;
    if (engine::Image* shadow = ShadowPartPI.Get()) shadow->CornerRadius = _buttonRoundness;
}

void PIButton::UpdateShadowHeight() {
    engine::Image* face = MainPartPI.Get();
    if (face == nullptr) return;
    if (engine::RectTransform* rect = face->GetRectTransform()) {
        const engine::Vector2 offsetMin = rect->GetOffsetMin();
        // Only the bottom edge moves: lifting it by the shadow height uncovers that strip of the
        // shadow, while the horizontal offset is kept.
        rect->SetOffsetMin({offsetMin.x, _shadowHeight});
    }
}

void PIButton::UpdateColors() {
    // Colours depend on this flag alone, not on the pressed or hovered state.
    const bool interactable = Interactable;
    const engine::Color face = interactable ? _buttonColor : _notInteractableColor;
    engine::Color shadow;
    switch (_shadowType) {
    case TypeOfShadow::CustomColor: shadow = interactable ? _interactableShadowColor : _notInteractableShadowColor; break;
    case TypeOfShadow::Darkening: shadow = Darkened(face, _shadowDarkeningAmount); break;
    // An unknown type leaves before either image is painted, so both keep their previous colours.
    default: ArgumentError::OutOfRange("_shadowType", static_cast<long long>(_shadowType)); return;
    }
    if (engine::Image* image = MainPartPI.Get()) image->SetColor(face);
    if (engine::Image* image = ShadowPartPI.Get()) image->SetColor(shadow);
}

} // namespace tessmark
