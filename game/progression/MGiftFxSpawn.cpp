#include "game/progression/MGiftFxSpawn.h"

#include "engine/tasks/Tasks.h"

namespace game {

engine::Task<void> MGiftFxSpawn::SpawnKeysFx(engine::Transform* fromT, int count) {
    (void)fromT;
    (void)count;
    co_await engine::Tasks::Delay(AnimationDuration, engine::DelayType::Unscaled, engine::Tasks::DestroyToken(this));
}

} // namespace game
