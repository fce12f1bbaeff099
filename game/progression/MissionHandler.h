#pragma once
// The live progress of one mission in one slot: Progress (0 to 1) and IsCompleted. Its
// subscriptions (ActiveDisposables) end when the mission completes or the slot lets it go.
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"

namespace game {

class MissionHandler {
public:
    engine::ReactiveProperty<float> Progress{0.0f};
    engine::ReactiveProperty<bool> IsCompleted{false};
    engine::CompositeDisposable ActiveDisposables;

    void Dispose() { ActiveDisposables.Dispose(); }
};

} // namespace game
