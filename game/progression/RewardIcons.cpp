/*
 * Resolves a reward picture's name through three sources in turn: a literal emoji, the fixed icon
 * table, then the sprite catalogue.
 */
#include "game/progression/RewardIcons.h"

#include "engine/render/SpriteCatalogue.h"
#include "engine/ui/IconAtlas.h"

#include <array>
#include <utility>

namespace game {

std::string_view RewardIcons::EmojiFor(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kIcons{{
        {"IconMoney", "💰"},
        {"IconCoin", "🪙"},
        {"IconExperience", "⭐"},
        {"IconCrystal", "💎"},
        {"IconBooster", "⚡"},
        {"IconSkin", "🎨"},
        {"IconSpeedUp", "⏩"},
        {"IconKey", "🔑"},
    }};
    for (const auto& [key, emoji] : kIcons)
        if (key == name) return emoji;
    // An empty view means no match, which sends Get on to the catalogue.
    return {};
}

std::shared_ptr<engine::Sprite> RewardIcons::Get(std::string_view name) {
    if (name.empty()) return nullptr;
    // Where char is signed, a lead byte of 0xF0 reads as -16, so without the cast the test would
    // fail.
    if (static_cast<unsigned char>(name.front()) >= 0x80) return engine::IconAtlas::Emoji(name);
    if (std::string_view emoji = EmojiFor(name); !emoji.empty()) return engine::IconAtlas::Emoji(emoji);
    return engine::SpriteCatalogue::Get(name);
}

} // namespace game
