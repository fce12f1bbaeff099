#pragma once
// Keeps each city's grade equal to its entry in the active continent's record: a city that
// registers takes the stored grade, and every later grade is written back (saving is the record's
// own business). It runs before every other city and area system, so they all see the stored
// grade. A city whose UniqueID has no entry in the record is logged and left unbound.
#include "framework/core/OnEntitySystem.h"
#include "framework/core/SystemAttributes.h"
#include "game/map/CCity.h"

namespace game {

class CCity;
class MData;

class ESCityData : public tessmark::OnEntitySystem,
                   tessmark::OnEntitiesWithComponents<CCity>,
                   tessmark::SystemExecutionOrder<-100> {
protected:
    engine::Task<void> OnSystemEnable() override;
    void OnEntityRegistered(tessmark::Entity* entity) override;

private:
    MData* _mData = nullptr;
};

} // namespace game
