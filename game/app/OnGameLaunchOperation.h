#pragma once
// The first gameplay step of a run: prepares and opens the last selected continent. Started once per
// run, without being awaited, by AppLoader (a start from the loading scene) or by AppCore (the main
// scene opened by itself), always through Operations::Run<OnGameLaunchOperation>().
// Its steps come with the continent world; until its object is on the operations object, a run
// logs that the operation is not registered and the game stays on the empty main scene.
#include "framework/core/OperationBase.h"

namespace game {

class OnGameLaunchOperation final : public tessmark::OperationBase<> {};

} // namespace game
