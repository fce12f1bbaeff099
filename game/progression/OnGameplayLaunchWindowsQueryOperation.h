#pragma once
// The popups that may greet the player when play starts or resumes, one after the other: the
// away-income popup when income waits (until it closes), then the daily rewards popup when a reward
// waits, or when an advertisement could skip the rest of the wait and the upgrade tutorial is done.
// Does nothing outside continent gameplay; a second run may start while one is under way.
#include "framework/core/OperationBase.h"

namespace game {

class OnGameplayLaunchWindowsQueryOperation final : public tessmark::OperationBase<> {
public:
    engine::Task<void> Run() override;
};

} // namespace game
