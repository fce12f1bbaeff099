#pragma once
// Enters play on a continent: it becomes the last selected one, its record current, it Active and
// every other continent Inactive; the gameplay window cross-fades in, the camera moves and zooms
// to the last opened area (3.5 s) and then takes the continent's limits, and the mode becomes
// continent gameplay, announced by Events::ContinentGameplayStarted. Started by the game's launch
// and by the selection screen's go button. A missing manager ends it with a logged error.
#include "engine/core/Handle.h"
#include "framework/core/OperationBase.h"
#include "game/map/CContinent.h"

namespace game {

struct LaunchContinentGameplayOperationArgs {
    engine::Handle<CContinent> Continent;
};

class LaunchContinentGameplayOperation final : public tessmark::OperationBase<LaunchContinentGameplayOperationArgs> {
public:
    using tessmark::OperationBase<LaunchContinentGameplayOperationArgs>::Run;
    engine::Task<void> Run(LaunchContinentGameplayOperationArgs args) override;
};

} // namespace game
