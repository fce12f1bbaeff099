/*
 * Links a region to its entry in the continent's save record, with UniqueID as the index into
 * RegionsData. Registration copies the saved flag into Unlocked and wires the unlock button; a
 * click pays with keys, writes the record and then sets Unlocked, which makes the region's areas
 * refresh. Regions that register before the save data is available are left unwired.
 */
#include "game/world/ESRegionBehaviour.h"

#include "framework/core/Entity.h"
#include "framework/core/Managers.h"
#include "game/feedback/MSound.h"
#include "game/feedback/Vibrations.h"
#include "game/map/CArea.h"
#include "game/map/CAreaUnlock.h"
#include "game/map/CCountry.h"
#include "game/save/MData.h"
#include "game/world/MMeta.h"

namespace game {

engine::Task<void> ESRegionBehaviour::OnSystemEnable() {
    engine::Handle<ESRegionBehaviour> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    MSound* sound = co_await tessmark::Managers::ResolveAsync<MSound>();
    // The fields are written together after the last lookup, and only if the system still exists.
    if (!self) co_return;
    _mData = data;
    _mMeta = meta;
    _mSound = sound;
}

void ESRegionBehaviour::OnEntityRegistered(tessmark::Entity* entity) {
    CRegion* region = entity->EComponent<CRegion>();
    if (region == nullptr || _mData == nullptr || _mData->CCData == nullptr) return;
    const ContinentSaveData& record = *_mData->CCData;
    if (region->UniqueID < 0 || static_cast<size_t>(region->UniqueID) >= record.RegionsData.size()) {
        LogError("region " + std::to_string(region->UniqueID) + " has no entry in the record's RegionsData");
        return;
    }
    // Set before the subscription below, which also skips its first value, so loading a saved
    // region does not trigger the area refresh.
    region->Unlocked.SetValue(record.RegionsData[static_cast<size_t>(region->UniqueID)].Unlocked);
    engine::Handle<CRegion> handle(region);
    if (CAreaUnlock* unlock = region->UnlockButton.Get())
        if (tessmark::Triggerable* button = unlock->UnlockForMoneyButton.Get())
            button->SetTrigger(engine::PointerEventKind::PointerClick, [this, handle](engine::PointerEventData&) {
                // The click can come long after registration, so the handle is tested at that
                // moment.
                if (handle) UnlockForKeys(*handle.Get());
            });
    AddToEntityDisposable(entity, region->Unlocked.Skip(1).Subscribe([handle](const bool&) {
        if (!handle) return;
        // Areas hang two levels down, under the region's countries; empty handles at either level
        // are passed over.
        for (const auto& country : handle->ChildCountries) {
            if (!country) continue;
            for (const auto& area : country->ChildAreas)
                if (area) area->UpdateState.Execute();
        }
    }));
}

void ESRegionBehaviour::OnEntityUnregistered(tessmark::Entity* entity) {
    CRegion* region = entity->EComponent<CRegion>();
    if (region == nullptr) return;
    // The click trigger is not among the entity's disposables, so it has to be removed by hand
    // here.
    if (CAreaUnlock* unlock = region->UnlockButton.Get())
        if (tessmark::Triggerable* button = unlock->UnlockForMoneyButton.Get()) button->ResetTriggers();
}

void ESRegionBehaviour::UnlockForKeys(CRegion& cRegion) {
    if (_mData == nullptr || _mData->CCData == nullptr) return;
    ContinentSaveData& record = *_mData->CCData;
    // Having exactly the price is enough: 3 keys for a cost of 3 leave 0.
    if (record.Keys < cRegion.KeysToUnlock) return;
    // Checked before anything is spent, so a region without a record entry costs no keys.
    if (cRegion.UniqueID < 0 || static_cast<size_t>(cRegion.UniqueID) >= record.RegionsData.size()) return;
    if (_mSound != nullptr) _mSound->PlaySound(SoundTypes::RegionUnlocked);
    Vibrations::PlayVibration(VibrationsTypes::UIButtonClick);
    record.Keys -= cRegion.KeysToUnlock;
    record.RegionsData[static_cast<size_t>(cRegion.UniqueID)].Unlocked = true;
    // Comes last, so whatever reacts to Unlocked finds the keys already paid and the record
    // already marked.
    cRegion.Unlocked.SetValue(true);
}

} // namespace game
