#pragma once
// Returns its own object to the main pool a fixed time after each enable (engine scaled time, so
// it stands still while the game is frozen). Disabling it, or returning the object early, ends the
// timer, so an object spawned again always gets its full time.
#include "engine/reactive/CompositeDisposable.h"
#include "framework/utilities/MBWithLog.h"

namespace game {

class DespawnInTime : public tessmark::MBWithLog {
public:
    void SetDespawnTime(float seconds) { _despawnTime = seconds; }
    float DespawnTime() const { return _despawnTime; }

    void OnEnable() override;
    void OnDisable() override;

private:
    float _despawnTime = 1.0f; // s
    engine::CompositeDisposable _timer;
};

} // namespace game
