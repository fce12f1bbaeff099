#pragma once
// The pictures of rewards by the names the gift files and RewardsConfig.RewardsSprites use. The
// reward icons ("IconMoney", "IconKey"...) are colour emoji of the icon atlas; a name that starts
// with a non-ASCII byte is an emoji itself ("💰"); any other name is a sprite of the catalogue (which
// logs an unknown one and draws its placeholder). An empty name answers nullptr.
// Look icons up at set-up, not every frame. Main thread only.
#include "engine/render/Sprite.h"

#include <memory>
#include <string_view>

namespace game {

class RewardIcons {
public:
    static std::shared_ptr<engine::Sprite> Get(std::string_view name);
    // The emoji a reward icon name stands for, or empty.
    static std::string_view EmojiFor(std::string_view name);
};

} // namespace game
