#pragma once
// The full-screen block shown while the device has no network (MNoConnectionBlock shows and hides
// it). It covers the screen above every pop-up and takes every press; it has no behaviour of its own.
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIOnTopPanel.h"
#include "game/world/IWithClosingInGamePopups.h"

namespace game {

class UIPNoConnectionBlock : public tessmark::UIOnTopPanel, public IWithClosingInGamePopups {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPNoConnectionBlock";
    // A short fade, on unscaled time, so the block comes and goes while the game clock stands still.
    static constexpr float FADE_SECONDS = 0.2f;
    static tessmark::ObjectTemplate MakeTemplate();
};

} // namespace game
