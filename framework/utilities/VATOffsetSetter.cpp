/*
 * Turns an enable event or a direct call into one float on the object's renderer: both setters end
 * in Apply, which puts the offset in _props and passes that block on. Awake adds a missing
 * renderer, because Apply without one only updates _props.
 */
#include "framework/utilities/VATOffsetSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/utilities/VATModel.h"

namespace tessmark {

namespace {
// Offsets spread over three seconds: longer than the baked clips usually are.
constexpr float kRandomOffsetRange = 3.0f;
} // namespace

void VATOffsetSetter::Awake() {
    if (GetGameObject()->GetComponent<MeshRenderer>() == nullptr) GetGameObject()->AddComponent<MeshRenderer>();
}

void VATOffsetSetter::OnEnable() {
    switch (BehaviourOnEnabling) {
    case OnEnableBehaviour::SetRandomOffset: SetRandomOffset(); break;
    case OnEnableBehaviour::SetCurrentTime: SetCurrentTime(); break;
    case OnEnableBehaviour::None: break;
    }
}

void VATOffsetSetter::SetRandomOffset() { Apply(engine::Random::Value() * kRandomOffsetRange); }

void VATOffsetSetter::SetCurrentTime() { Apply(static_cast<float>(engine::Time::TimeSinceStart())); }

void VATOffsetSetter::Apply(float offset) {
    _props.SetFloat(OFFSET_PROPERTY, offset);
    // This replaces the renderer's whole block, so overrides set there by other code are lost.
    if (MeshRenderer* renderer = GetGameObject()->GetComponent<MeshRenderer>()) renderer->SetPropertyBlock(_props);
}

} // namespace tessmark
