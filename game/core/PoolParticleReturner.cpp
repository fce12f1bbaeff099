/*
 * Starts a delayed action on each enable and sends the object back to MPool when it fires. The
 * delay is worked out at that moment, so timing set later counts from the next enable.
 */
#include "game/core/PoolParticleReturner.h"

#include "framework/core/Managers.h"
#include "framework/utilities/CorCol.h"
#include "game/core/MPool.h"

namespace game {

void PoolParticleReturner::SetParticleTiming(float duration, float maxStartLifetime) {
    _particleDuration = duration;
    _particleMaxStartLifetime = maxStartLifetime;
}

void PoolParticleReturner::SetReturnTime(bool overrideReturnTime, float returnTime) {
    _overrideReturnTime = overrideReturnTime;
    _returnTime = returnTime;
}

float PoolParticleReturner::ReturnDelay() const {
    // A duration of 1.5 s and a longest lifetime of 0.5 s give 2 s; an override replaces the sum,
    // even with 0.
    return _overrideReturnTime ? _returnTime : _particleDuration + _particleMaxStartLifetime;
}

void PoolParticleReturner::Start() {
    if (!_pool) _pool = tessmark::Managers::Resolve<MPool>();
}

void PoolParticleReturner::OnEnable() {
    _delay.Dispose();
    _delay = tessmark::CorCol::DelayAction(ReturnDelay(), [this] {
                 // Tried again here, since MPool may have registered after Start ran.
                 if (!_pool) _pool = tessmark::Managers::Resolve<MPool>();
                 if (!_pool) {
                     LogError("MPool is not registered; the effect stays");
                     return;
                 }
                 _pool->Despawn(GetGameObject());
             }).StartOn(this);
}

void PoolParticleReturner::OnDisable() { _delay.Dispose(); }

} // namespace game
