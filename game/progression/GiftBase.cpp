#include "game/progression/GiftBase.h"

#include "engine/core/Log.h"
#include "game/progression/RewardIcons.h"

namespace game {

std::shared_ptr<engine::Sprite> GiftBase::Icon() const {
    // Looked up on first use: icons render through the font atlas, which wants the video layer up.
    if (!_iconSprite) _iconSprite = RewardIcons::Get(_icon);
    return _iconSprite;
}

void GiftBase::LogError(const std::string& kind, const std::string& message) const {
    engine::Log::Error("<b>[" + kind + "]:</b> " + _name + ": " + message);
}

} // namespace game
