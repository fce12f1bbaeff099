/*
 * Picks a car's sprite name from the skin: the shared-sprite flag wins over the per-colour table,
 * even when the shared name is empty, and that case logs nothing.
 */
#include "game/config/CarSkin.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace game {
namespace {
constexpr engine::LogCategory kLog{"CarSkin"};
} // namespace


std::string CarSkin::GetColorSetCarSprite(SpriteSetColor setColor) const {
    if (OneForAllColors) return OneForAllSprite.Default;
    if (const CarSprites* sprites = FindConfigEntry(ColoredSprites, setColor)) return sprites->Default;
    engine::Log::Error(kLog, fmt::format("no car sprite for colour {}", static_cast<int>(setColor)));
    return {};
}

} // namespace game
