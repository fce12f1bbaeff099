#pragma once
// Returns an effect's object to the main pool once its particles have played: after the effect's
// duration plus its longest particle lifetime, or after the fixed return time when that is set.
// The delay counts scaled frame time from each enable; disabling the object (an early return to the
// pool) ends it, so a respawned effect is never sent back by the delay of its previous use.
// The engine draws effects by code and has no particle system of its own: the effect that builds
// this object states its timing with SetParticleTiming.
#include "engine/core/Handle.h"
#include "engine/reactive/Disposable.h"
#include "framework/utilities/MBWithLog.h"

namespace game {

class MPool;

class PoolParticleReturner : public tessmark::MBWithLog {
public:
    void SetParticleTiming(float duration, float maxStartLifetime);
    void SetReturnTime(bool overrideReturnTime, float returnTime);
    // The delay from an enable to the return, in seconds.
    float ReturnDelay() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _particleDuration = 0.0f;
    float _particleMaxStartLifetime = 0.0f;
    bool _overrideReturnTime = false;
    float _returnTime = 0.0f; // s
    engine::Handle<MPool> _pool;
    engine::Disposable _delay;
};

} // namespace game
