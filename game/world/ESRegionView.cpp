/*
 * Keeps a region's key button in step with the region's Unlocked value and the current key count.
 * Registration writes the needed keys on both labels, then subscribes to Unlocked, which leads
 * either to the hidden button or to the locked look. The locked look adds a second subscription,
 * on the keys, which must end once the region opens.
 */
#include "game/world/ESRegionView.h"

#include "engine/core/GameObject.h"
#include "framework/core/Entity.h"
#include "framework/core/Managers.h"
#include "game/map/CAreaUnlock.h"
#include "game/world/MMeta.h"

namespace game {

engine::Task<void> ESRegionView::OnSystemEnable() {
    engine::Handle<ESRegionView> self(this);
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    if (!self) co_return;
    _mMeta = meta;
}

void ESRegionView::OnEntityRegistered(tessmark::Entity* entity) {
    CRegion* region = entity->EComponent<CRegion>();
    if (region == nullptr) return;
    if (CAreaUnlock* unlock = region->UnlockButton.Get()) {
        const std::string keys = std::to_string(region->KeysToUnlock);
        if (WorldTextLabel* label = unlock->EnoughCostLabel.Get()) label->SetText(keys);
        if (WorldTextLabel* label = unlock->NotEnoughCostLabel.Get()) label->SetText(keys);
    }
    engine::Handle<CRegion> handle(region);
    AddToEntityDisposable(entity, region->Unlocked.Subscribe([this, entity, handle](const bool& unlocked) {
        if (!handle) return;
        if (unlocked)
            SetUnlocked(*handle.Get());
        else
            SetCanUnlock(entity, *handle.Get());
    }));
}

void ESRegionView::SetUnlocked(CRegion& cRegion) {
    // Ends the key subscription, so later key changes no longer switch the looks of an opened
    // region.
    cRegion.ButtonDisposable.Clear();
    if (CAreaUnlock* unlock = cRegion.UnlockButton.Get()) unlock->GetGameObject()->SetActive(false);
}

void ESRegionView::SetCanUnlock(tessmark::Entity* entity, CRegion& cRegion) {
    CAreaUnlock* unlock = cRegion.UnlockButton.Get();
    if (unlock == nullptr) return;
    unlock->GetGameObject()->SetActive(true);
    if (_mMeta == nullptr) return;
    engine::Handle<CAreaUnlock> button(unlock);
    // With a need of 3, key counts 1, 2, 3, 4 give false, false, true, true; DistinctUntilChanged
    // lets through only the first false and the first true.
    const int need = cRegion.KeysToUnlock;
    engine::Disposable looks =
        _mMeta->CCKeysRx.Select([need](const int& keys) { return keys >= need; }).DistinctUntilChanged().Subscribe([button](const bool& enough) {
            if (!button) return;
            if (engine::GameObject* yes = button->EnoughButtonObject.Get()) yes->SetActive(enough);
            if (engine::GameObject* no = button->NotEnoughButtonObject.Get()) no->SetActive(!enough);
        });
    // Held in two places: SetUnlocked ends it through ButtonDisposable, the entity's own
    // disposables end it otherwise.
    cRegion.ButtonDisposable.Add(looks);
    AddToEntityDisposable(entity, looks);
}

} // namespace game
