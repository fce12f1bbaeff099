#pragma once
// The small positive emojis that rise and fade over cities: each is a pooled popup of the income
// texts' pool with a light entity (LCIncomeText) that LSIncomeText animates and releases, like the
// income popups, but without their cap and without touching their count. The pictures come from the
// scene (the colour emoji, rendered once into the icon atlas); with none there is no popup, and that
// is logged once. Scene values are set before the object starts.
#include "engine/math/Vector.h"
#include "framework/core/Manager.h"
#include "framework/core/ObjectTemplate.h"

#include <memory>
#include <vector>

namespace engine {
class Sprite;
} // namespace engine

namespace game {

class MConfig;
class MFastWorld;
class MPool;

class MEmojis : public tessmark::Manager<MEmojis> {
public:
    // Scene values.
    float TextShowDuration = 1.1f;
    float TextTravelDistance = 0.5f;
    engine::Vector2 SpawnPosOffset;
    tessmark::ObjectTemplate EmojiPrefab; // its first child holds the sprite renderer that shows the emoji
    std::vector<std::shared_ptr<engine::Sprite>> PositiveEmojisSprites;

    // The popup template the game uses: one sprite renderer over the cities.
    static tessmark::ObjectTemplate EmojiPopupTemplate();

    void SpawnPositiveEmoji(engine::Vector3 position);
    void SpawnEmojiEntity(engine::Vector3 position, std::shared_ptr<engine::Sprite> emojiSprite);

protected:
    engine::Task<void> ManagerInitialization() override;

private:
    MConfig* _mConfig = nullptr;
    MPool* _mPool = nullptr;
    MFastWorld* _mFastWorld = nullptr;
    bool _reportedEmpty = false;
};

} // namespace game
