#pragma once
// Closes the popups over the map (every IInGamePopup) whenever a panel marked
// IWithClosingInGamePopups begins to show, in every game mode. The hides start inside the panel's
// show-begin notification, so they are under way before its show animation runs.
#include "framework/core/BaseSystem.h"

namespace game {

class SInGamePopupsClosing : public tessmark::BaseSystem {
protected:
    engine::Task<void> OnSystemEnable() override;
};

} // namespace game
