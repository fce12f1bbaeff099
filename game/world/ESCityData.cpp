/*
 * Binds a city's live grade to its slot in the save record, with UniqueID as the index into
 * CitiesData: the stored grade is loaded first, then a subscription that ends with the entity
 * writes changes back.
 */
#include "game/world/ESCityData.h"

#include "engine/core/GameObject.h"
#include "framework/core/Entity.h"
#include "framework/core/Managers.h"
#include "game/map/CCity.h"
#include "game/save/MData.h"

#include <fmt/format.h>

#include <memory>

namespace game {

engine::Task<void> ESCityData::OnSystemEnable() {
    engine::Handle<ESCityData> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    if (!self) co_return;
    _mData = data;
}

void ESCityData::OnEntityRegistered(tessmark::Entity* entity) {
    CCity* city = entity->EComponent<CCity>();
    if (city == nullptr || _mData == nullptr) return;
    std::shared_ptr<ContinentSaveData> record = _mData->CCData;
    const int id = city->UniqueID;
    if (record == nullptr || id < 0 || static_cast<size_t>(id) >= record->CitiesData.size()) {
        LogError(fmt::format("city \"{}\" has UniqueID {}, outside the record's {} cities (CitiesData); its grade stays unbound",
                             city->GetGameObject()->GetName(), id, record != nullptr ? record->CitiesData.size() : 0));
        return;
    }
    // Must precede the subscription below, whose first call comes at once: the other way round it
    // would write the city's starting grade over the stored one.
    city->Grade.SetValue(record->CitiesData[static_cast<size_t>(id)].Grade);
    // The record this city was read from, even if another continent's record becomes current later.
    std::weak_ptr<ContinentSaveData> weak = record;
    // The id was checked against this same record above; the write relies on CitiesData not
    // shrinking afterwards.
    AddToEntityDisposable(entity, city->Grade.Subscribe([weak, id](int grade) {
        if (std::shared_ptr<ContinentSaveData> r = weak.lock()) r->CitiesData[static_cast<size_t>(id)].Grade = grade;
    }));
}

} // namespace game
