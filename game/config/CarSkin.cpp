#include "game/config/CarSkin.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace game {

std::string CarSkin::GetColorSetCarSprite(SpriteSetColor setColor) const {
    if (OneForAllColors) return OneForAllSprite.Default;
    if (const CarSprites* sprites = FindConfigEntry(ColoredSprites, setColor)) return sprites->Default;
    engine::Log::Error(fmt::format("[CarSkin]: no car sprite for colour {}", static_cast<int>(setColor)));
    return {};
}

} // namespace game
