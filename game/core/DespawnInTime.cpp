/*
 * Starts a one-shot timer on enable that hands the object back to the pool, and cancels it on
 * disable.
 */
#include "game/core/DespawnInTime.h"

#include "engine/reactive/Observable.h"
#include "framework/core/Managers.h"
#include "game/core/MPool.h"

namespace game {

void DespawnInTime::OnEnable() {
    _timer.Clear();
    engine::Observable<int64_t>::Timer(_despawnTime, engine::DelayType::Scaled)
        .Subscribe([this] {
            // Looked up when the timer fires, so the pool need not be registered yet at enable.
            MPool* pool = tessmark::Managers::Resolve<MPool>();
            if (pool == nullptr) {
                LogError("MPool is not registered; the object stays");
                return;
            }
            pool->Despawn(GetGameObject());
        })
        .AddTo(_timer);
}

void DespawnInTime::OnDisable() { _timer.Clear(); }

} // namespace game
