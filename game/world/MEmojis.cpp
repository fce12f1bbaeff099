/*
 * Puts a picture on a pooled popup and hands it to the light world as an LCIncomeText record.
 * Start-up waits for the managers it needs; a spawn then takes a popup, creates an entity and
 * fills its record with the path, colour and duration. A spawn that comes before start-up has
 * finished, or while there is no light world, shows nothing.
 */
#include "game/world/MEmojis.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/Managers.h"
#include "framework/utilities/IEnumerableExtension.h"
#include "game/config/MConfig.h"
#include "game/core/MPool.h"
#include "game/world/LCIncomeText.h"
#include "game/world/LightWorld.h"
#include "game/world/MFastWorld.h"

namespace game {

namespace {
// Popups start this much nearer the camera than their city, over names and buttons.
constexpr float kNearer = 7.0f;
} // namespace

engine::Task<void> MEmojis::ManagerInitialization() {
    // The manager may be destroyed during a wait, so the handle is checked before any member is
    // touched. The members are set together after the last wait; until then they are null and
    // spawns are refused.
    engine::Handle<MEmojis> self(this);
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    if (!self) co_return;
    MPool* pool = co_await tessmark::Managers::ResolveAsync<MPool>();
    if (!self) co_return;
    MFastWorld* fastWorld = co_await tessmark::Managers::ResolveAsync<MFastWorld>();
    if (!self) co_return;
    _mConfig = config;
    _mPool = pool;
    _mFastWorld = fastWorld;
}

tessmark::ObjectTemplate MEmojis::EmojiPopupTemplate() {
    return {"CityEmoji", [](engine::GameObject& root) {
                engine::GameObject* emoji = engine::GameObject::Create("Emoji", &root);
                // Half a world unit: about a city's circle, readable at the default zoom.
                emoji->GetTransform()->SetLocalScale({0.5f, 0.5f, 1.0f});
                auto* renderer = emoji->AddComponent<engine::SpriteRenderer>();
                renderer->SetColor(engine::Color::White());
                renderer->SortingOrder = 60; // over cities, names and buttons
            }};
}

void MEmojis::SpawnPositiveEmoji(engine::Vector3 position) {
    if (PositiveEmojisSprites.empty()) {
        // A popup without a picture would be a blank square over the city.
        if (!_reportedEmpty) LogError("no positive emoji pictures are set; cities show no emojis");
        _reportedEmpty = true;
        return;
    }
    SpawnEmojiEntity(position, tessmark::IEnumerableExtension::GetRandomElement(PositiveEmojisSprites));
}

void MEmojis::SpawnEmojiEntity(engine::Vector3 position, std::shared_ptr<engine::Sprite> emojiSprite) {
    if (emojiSprite == nullptr || _mPool == nullptr || _mFastWorld == nullptr || _mFastWorld->World() == nullptr) return;
    engine::Transform* popup = _mPool->Spawn(EmojiPrefab, _mPool->IncomeTextPool());
    // The popup is taken before the entity is made, so a failed spawn leaves no entity without a
    // popup.
    if (popup == nullptr) return;
    LightWorld& world = *_mFastWorld->World();
    const int entity = world.NewEntity();
    LCIncomeText& text = world.Add<LCIncomeText>(entity);
    text.TextT = popup;
    engine::SpriteRenderer* renderer = nullptr;
    engine::GameObject* object = popup->GetGameObject();
    if (object->GetChildCount() > 0) renderer = object->GetChild(0)->GetComponent<engine::SpriteRenderer>();
    if (renderer != nullptr) renderer->SetSprite(std::move(emojiSprite));
    text.SR = renderer;
    text.StartColor = renderer != nullptr ? renderer->GetColor() : engine::Color::White();
    // A smaller z is nearer the camera. With the default distance of 0.5, a popup that starts at y
    // 2 finishes at y 2.5, with x and z unchanged.
    text.StartPos = {position.x + SpawnPosOffset.x, position.y + SpawnPosOffset.y, position.z - kNearer};
    text.FinishPos = text.StartPos + engine::Vector3{0.0f, 1.0f, 0.0f} * TextTravelDistance;
    text.CurrentTravelTime = 0.0f;
    text.TravelTime = TextShowDuration;
    // Marks this popup as outside the income popups' cap, whose count was not raised here.
    text.CountsAgainstCap = false;
}

} // namespace game
