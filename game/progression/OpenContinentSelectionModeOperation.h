#pragma once
// Leaves play for the continent selection: every continent but the played one Inactive, the
// played continent's connected cities recounted and its record saved, Events::ContinentGameplayFinished,
// the mode set, the selection window cross-faded in, the continent left in Preview, and the camera's
// 1 s snap to it started before the map's 1 s change to its selection look. Started by the top
// bar's continents button, only while a continent is played.
#include "framework/core/OperationBase.h"

namespace game {

class OpenContinentSelectionModeOperation final : public tessmark::OperationBase<> {
public:
    engine::Task<void> Run() override;
};

} // namespace game
