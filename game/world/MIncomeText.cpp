/*
 * Shows a pooled popup for an income as long as the count of live ones is below the cap. The
 * capped entry point checks the count and passes on to the uncapped one, which takes a popup,
 * raises the count and fills an LCIncomeText record on a new entity. Without the pool or the light
 * world nothing is shown or counted.
 */
#include "game/world/MIncomeText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/IconAtlas.h"
#include "framework/core/Managers.h"
#include "game/core/MPool.h"
#include "game/world/LCIncomeText.h"
#include "game/world/LightWorld.h"
#include "game/world/MFastWorld.h"

namespace game {

engine::Task<void> MIncomeText::ManagerInitialization() {
    // Checked after each wait, since the manager may be destroyed meanwhile; the members are set
    // only when both waits are over.
    engine::Handle<MIncomeText> self(this);
    MPool* pool = co_await tessmark::Managers::ResolveAsync<MPool>();
    if (!self) co_return;
    MFastWorld* fastWorld = co_await tessmark::Managers::ResolveAsync<MFastWorld>();
    if (!self) co_return;
    _mPool = pool;
    _mFastWorld = fastWorld;
}

tessmark::ObjectTemplate MIncomeText::CoinPopupTemplate() {
    return {"IncomeCoin", [](engine::GameObject& root) {
                engine::GameObject* coin = engine::GameObject::Create("Coin", &root);
                // Half a world unit: about a city's circle, readable at the default zoom.
                coin->GetTransform()->SetLocalScale({0.5f, 0.5f, 1.0f});
                auto* renderer = coin->AddComponent<engine::SpriteRenderer>();
                renderer->SetSprite(engine::IconAtlas::Emoji("\xF0\x9F\xAA\x99")); // coin
                renderer->SetColor(engine::Color::White());
                renderer->SortingOrder = 60; // over cities, names and buttons
            }};
}

void MIncomeText::SpawnIncomeText(engine::Vector3 position, double amount) {
    // With a cap of 3, calls at counts 0, 1 and 2 go on to spawn and a call at 3 is dropped. The
    // default cap of 0 drops them all.
    if (CurrentSpawnedTextCount < MaxSpawnedTextCount) SpawnIncomeTextEntity(position, amount);
}

void MIncomeText::SpawnIncomeTextEntity(engine::Vector3 position, double amount) {
    (void)amount;
    if (_mPool == nullptr || _mFastWorld == nullptr || _mFastWorld->World() == nullptr) return;
    engine::Transform* popup = _mPool->Spawn(TextPopupPrefab, _mPool->IncomeTextPool());
    if (popup == nullptr) return;
    // Counted only after the pool has delivered, so a failed spawn uses up no place under the cap.
    ++CurrentSpawnedTextCount;
    LightWorld& world = *_mFastWorld->World();
    const int entity = world.NewEntity();
    LCIncomeText& text = world.Add<LCIncomeText>(entity);
    text.TextT = popup;
    engine::SpriteRenderer* renderer = nullptr;
    engine::GameObject* object = popup->GetGameObject();
    if (object->GetChildCount() > 0) renderer = object->GetChild(0)->GetComponent<engine::SpriteRenderer>();
    text.SR = renderer;
    text.StartColor = renderer != nullptr ? renderer->GetColor() : engine::Color::White();
    text.StartPos = {position.x + SpawnPosOffset.x, position.y + SpawnPosOffset.y, position.z - 7.0f};
    text.FinishPos = text.StartPos + engine::Vector3{0.0f, 1.0f, 0.0f} * TextTravelDistance;
    text.CurrentTravelTime = 0.0f;
    text.TravelTime = TextShowDuration;
    // Tells this popup, which was counted above, from the emojis that share the record type.
    text.CountsAgainstCap = true;
}

} // namespace game
