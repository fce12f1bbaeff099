#pragma once
// Holds the current game mode. The launch and mode-switch operations set it; game-flow code watches
// CurrentGameMode and acts only in the mode it belongs to.
#include "engine/reactive/Reactive.h"
#include "framework/core/Manager.h"
#include "game/core/GameMode.h"

namespace game {

class MGameMode : public tessmark::Manager<MGameMode> {
public:
    engine::ReactiveProperty<GameMode> CurrentGameMode{GameMode::None};
};

} // namespace game
